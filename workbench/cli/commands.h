// The subcommand groups of mathloom-cli, one per core.
#ifndef WORKBENCH_CLI_COMMANDS_H
#define WORKBENCH_CLI_COMMANDS_H

#include <CLI/CLI.hpp>

namespace cli {

// Each adds its subcommands to app; a subcommand's callback does the work.
void AddPolyLogicCommands(CLI::App& app);         // poly, logic
void AddLinalgCommands(CLI::App& app);            // det, solve, matrix, stats, graph
void AddEngineCommands(CLI::App& app);            // calc, integral, derivative, sum, product
void AddCustomExpressionCommands(CLI::App& app);  // custom, expressions
}  // namespace cli

#endif  // WORKBENCH_CLI_COMMANDS_H
