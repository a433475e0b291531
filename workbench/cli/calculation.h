// SPDX-License-Identifier: GPL-3.0-or-later
// One line of the calculator as calc, calc's lines and the prompt evaluate it:
// lower-cased and evaluated as the calculator's "=" does, then, unless reading
// as the page does, refused when the evaluator left part of it unused.
#ifndef WORKBENCH_CLI_CALCULATION_H
#define WORKBENCH_CLI_CALCULATION_H

#include <functional>
#include <string>
#include <string_view>

namespace cli {

// The text printed for a line: its result, or (refused) the message for
// standard error. Texts are GBK.
struct LineOutcome {
  bool refused = false;
  std::string text;
};

LineOutcome CalculateLine(std::string gbk_line, int angle_mode);

// Standard input line by line, as bc reads it: each line that is not blank
// gives compute's outcome, in order, a refused one its message on standard
// error after its number and the status 1 at the end. On a terminal a first
// line says what to type (one "per_line" per line); reading strictly, an input
// without any line is refused with empty_message.
void ComputeEachLine(std::string_view per_line, const std::string& empty_message,
                     const std::function<LineOutcome(const std::string& gbk)>& compute);

}  // namespace cli

#endif  // WORKBENCH_CLI_CALCULATION_H
