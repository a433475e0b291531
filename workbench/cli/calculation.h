// SPDX-License-Identifier: GPL-3.0-or-later
// One line of the calculator as calc, calc's lines and the prompt evaluate it:
// lower-cased and evaluated as the calculator's "=" does, then, unless reading
// as the page does, refused when the evaluator left part of it unused.
#ifndef WORKBENCH_CLI_CALCULATION_H
#define WORKBENCH_CLI_CALCULATION_H

#include <string>

namespace cli {

// The text printed for a line: its result, or (refused) the message for
// standard error. Texts are GBK.
struct LineOutcome {
  bool refused = false;
  std::string text;
};

LineOutcome CalculateLine(std::string gbk_line, int angle_mode);

}  // namespace cli

#endif  // WORKBENCH_CLI_CALCULATION_H
