// SPDX-License-Identifier: GPL-3.0-or-later
// The command groups of mathloom-cli, one per core, and what every command's
// definition shares. A command is added with AddCommand under the name of its
// help topic (workbench/cli/help/help_texts.cpp: its summary, input language
// and examples, which the help test runs as shown); its texts come in with
// AddTextArgument ("-" reads standard input); it ends through cli_io.h:
// PrintResult for a result, Refuse or Accepted for the page's refusal,
// PrintEvaluationOrRefuse for an evaluation, whose failure is a refusal too
// (status 1, the page's message on standard error).
#ifndef WORKBENCH_CLI_COMMANDS_H
#define WORKBENCH_CLI_COMMANDS_H

#include <CLI/CLI.hpp>
#include <string>
#include <string_view>

namespace cli {

// Each adds its commands to app; a command's callback does the work.
void AddPolyLogicCommands(CLI::App& app);         // poly, logic
void AddLinalgCommands(CLI::App& app);            // det, solve, matrix, stats, graph
void AddEngineCommands(CLI::App& app);            // calc, integral, derivative, sum, product
void AddCustomExpressionCommands(CLI::App& app);  // custom, expressions

// A command named as the help names it ("graph path"), with that help's
// summary and, after its options, its input language, examples and exit statuses.
CLI::App* AddCommand(CLI::App& parent, std::string_view path);

// A text argument that "-" (or leaving it out, when it is not required) reads
// from standard input.
CLI::Option* AddTextArgument(CLI::App& command, const char* name, std::string& text,
                             const std::string& help, bool required = false);

// A number option, read later the way the page's field reads it.
CLI::Option* AddNumberOption(CLI::App& command, const char* name, std::string& text,
                             const std::string& help);

}  // namespace cli

#endif  // WORKBENCH_CLI_COMMANDS_H
