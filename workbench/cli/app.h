// SPDX-License-Identifier: GPL-3.0-or-later
// The whole command line of mathloom-cli: every command with its options and
// help. main runs it; the manual page is written from the parser it builds.
#ifndef WORKBENCH_CLI_APP_H
#define WORKBENCH_CLI_APP_H

#include <memory>

namespace CLI {
class App;
}  // namespace CLI

namespace cli {

// The parser with every command (the manual page includes CLI/CLI.hpp to read it).
std::unique_ptr<CLI::App> BuildApp();

// Parses argv and runs the command; returns the exit status. Usage errors are
// written as CLI11 writes them, with an unknown command named.
int Run(int argc, char** argv);

}  // namespace cli

#endif  // WORKBENCH_CLI_APP_H
