// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/cli/calculation.h"

#include "workbench/actions/calculator.h"
#include "workbench/cli/cli_io.h"
#include "workbench/cli/strict_reading.h"

namespace cli {

LineOutcome CalculateLine(std::string gbk_line, int angle_mode) {
  if (gbk_line.empty() && !ReadingAsPage())
    return {true, EmptyInputMessage("表达式", "nothing to evaluate")};
  engine::UnusedPart unused;
  const actions::ActionResult<engine::ExprResult> result =
      actions::calculator::Calculate(gbk_line, angle_mode, &unused);
  // Whatever a text read only in part gives, a value or a failure, is not the
  // text's.
  if (!ReadingAsPage()) {
    std::string message = UnusedExpressionMessage(gbk_line, unused);
    if (!message.empty()) return {true, std::move(message)};
  }
  return {result.payload.code != engine::EvalOk, result.text};
}

}  // namespace cli
