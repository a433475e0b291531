// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of mathloom-cli, one file per page. Each declares its commands
// through command_line.h, runs its page's action and ends through cli_io.h:
// PrintResult for a result, Refuse or Accepted for the page's refusal,
// PrintEvaluationOrRefuse for an evaluation, whose failure is a refusal too
// (status 1, the page's message on standard error).
#ifndef WORKBENCH_CLI_COMMANDS_H
#define WORKBENCH_CLI_COMMANDS_H

#include "workbench/cli/command_line.h"

namespace cli {

// Each adds its commands to the program, in the order of the command list.
void AddCalculatorCommands(Command program);        // calc
void AddCalculusCommands(Command program);          // integral, derivative
void AddSeriesCommands(Command program);            // sum, product
void AddCustomExpressionCommands(Command program);  // custom, expressions
void AddDeterminantCommands(Command program);       // det
void AddLinearSystemCommands(Command program);      // solve
void AddMatrixCommands(Command program);            // matrix
void AddStatisticsCommands(Command program);        // stats
void AddGraphCommands(Command program);             // graph
void AddPolynomialCommands(Command program);        // poly
void AddLogicCommands(Command program);             // logic

}  // namespace cli

#endif  // WORKBENCH_CLI_COMMANDS_H
