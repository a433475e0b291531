// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/actions/calculator.h"

#include "workbench/engine/evaluation.h"

namespace actions::calculator {
namespace {

// Prepares the calculator's line and evaluates it. The lead byte test lets the lower-casing step
// over double-byte characters whole, since a trail byte may have the value of a letter from A to
// Z.
bool IsGbkLeadByte(unsigned char c) {
  return c >= 0x81 && c <= 0xFE;
}

}  // namespace

void LowerCaseGbk(std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (IsGbkLeadByte(c)) {
      ++i;  // skip the trail byte
    } else if (c >= 'A' && c <= 'Z') {
      text[i] = static_cast<char>(c - 'A' + 'a');
    }
  }
}

ActionResult<engine::ExprResult> Calculate(std::string& line, int angle_mode,
                                           engine::UnusedPart* unused) {
  LowerCaseGbk(line);
  // Stands in when the caller passes no unused, so the evaluator gets a valid pointer either way.
  engine::UnusedPart ignored;
  engine::ExprResult result =
      engine::EvaluateExpression(line.c_str(), angle_mode, unused ? unused : &ignored);
  return ActionResult<engine::ExprResult>::Shown(engine::FormatExprResult(result), result);
}

}  // namespace actions::calculator
