// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/cli/calculation.h"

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

}  // namespace cli
