// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pictures/x_function.h"

#include "platform/crt/number_format.h"
#include "workbench/engine/six_digits.h"

namespace pictures {
namespace {

// "%g" writes at most 13 characters ("-1.23456e-123").
constexpr std::size_t kLongestWrittenNumber = 13;

}  // namespace

XFunction::XFunction(std::string_view text) : text_(text) {
  engine::CompileExpression(text_, engine::SlotRule::kX, program_);
  // Tries the longest number in every place of x; if even that fits, At need not measure the text
  // for each value.
  may_outgrow_limit_ =
      program_.occurrences[0] > 0 &&
      engine::WrittenInLength(program_, &kLongestWrittenNumber) > engine::kMaxExpressionLength;
}

// Has to take the same two routes to the value as At, or the abscissa given here would differ from
// the one evaluated.
double XFunction::Seen(double x) const {
  double value = 0;
  if (engine::SixDigitValue(x, value)) return value;
  char text[crt::kFormatGBufferSize];
  const std::size_t length = crt::FormatG(x, 6, text);
  return engine::ReadWrittenNumber(text, length);
}

engine::ExprResult XFunction::At(double x) const {
  double value = 0;
  if (!may_outgrow_limit_ && engine::SixDigitValue(x, value))
    return engine::RunProgram(program_, &value, engine::AngleRadians);
  char text[crt::kFormatGBufferSize];
  std::size_t length = crt::FormatG(x, 6, text);
  value = engine::ReadWrittenNumber(text, length);
  // The length depends on x: a long formula may fit with 2 in it and be refused with
  // -1.23456e-123, 13 characters instead of 1.
  if (engine::WrittenInLength(program_, &length) > engine::kMaxExpressionLength)
    return {0.0, engine::EvalBadInput};
  return engine::RunProgram(program_, &value, engine::AngleRadians);
}

}  // namespace pictures
