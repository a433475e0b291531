// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/cli/calculation.h"

#include <unistd.h>

#include <iostream>

#include "workbench/actions/calculator.h"
#include "workbench/cli/cli_io.h"
#include "workbench/cli/strict_reading.h"

namespace cli {

LineOutcome CalculateLine(std::string gbk_line, int angle_mode) {
  if (ReadingAsPage()) {
    const actions::ActionResult<engine::ExprResult> result =
        actions::calculator::Calculate(gbk_line, angle_mode, nullptr);
    return {result.payload.code != engine::EvalOk, result.text};
  }
  // White space around the expression is no part of it, as the page's trim
  // says; what is quoted stands where it stands in the line as given.
  const GivenText line = StrictlyTrimmed(std::move(gbk_line));
  if (line.read.length == 0) return {true, EmptyInputMessage("表达式", "nothing to evaluate")};
  std::string expression = line.Read();
  engine::UnusedPart unused;
  const actions::ActionResult<engine::ExprResult> result =
      actions::calculator::Calculate(expression, angle_mode, &unused);
  // Whatever a text read only in part gives, a value or a failure, is not the
  // text's.
  std::string message = UnusedExpressionMessage(line, unused);
  if (!message.empty()) return {true, std::move(message)};
  return {result.payload.code != engine::EvalOk, result.text};
}

void ComputeEachLine(std::string_view per_line, const std::string& empty_message,
                     const std::function<LineOutcome(const std::string& gbk)>& compute) {
  if (isatty(STDIN_FILENO))
    std::cerr << "mathloom-cli: type one " << per_line
              << " per line; Ctrl-D at the start of a line ends.\n";
  LineReader reader;
  std::string utf8;
  bool refused = false;
  bool any = false;
  for (long long number = 1; reader.Next(utf8); ++number) {
    if (IsBlank(utf8)) continue;
    any = true;
    const LineOutcome outcome = compute(ArgumentText(utf8));
    if (outcome.refused) {
      refused = true;
      PrintMessage("第 " + std::to_string(number) + " 行：" + outcome.text);
    } else {
      PrintResult(outcome.text);
    }
  }
  if (refused) throw Exit{kExitRefused};
  if (!any && !ReadingAsPage()) Refuse(empty_message);
}

}  // namespace cli
