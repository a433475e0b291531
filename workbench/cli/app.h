// SPDX-License-Identifier: GPL-3.0-or-later
// The whole command line of mathloom-cli: every command with its options and
// help. main parses with it; the manual page is written from it.
#ifndef WORKBENCH_CLI_APP_H
#define WORKBENCH_CLI_APP_H

#include <CLI/CLI.hpp>
#include <memory>
#include <string>

namespace cli {

std::unique_ptr<CLI::App> BuildApp();

// Parses argv and runs the command; returns the exit status. Usage errors are
// written as CLI11 writes them, with an unknown command named.
int Run(CLI::App& app, int argc, char** argv);

}  // namespace cli

#endif  // WORKBENCH_CLI_APP_H
