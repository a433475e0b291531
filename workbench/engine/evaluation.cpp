// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/engine/evaluation.h"

#include <vector>

#include "platform/crt/number_format.h"
#include "workbench/engine/expression_program.h"
#include "workbench/engine/six_digits.h"

namespace engine {

std::string CurrentExpression;
int EvalErrorFlag = 0;
int EvalErrorCode = 0;

namespace {

// The formula compiled with a slot for x and with one slot per parameter
// letter, both at every SetCurrentExpression.
engine::ExpressionProgram xProgram;
engine::ExpressionProgram parameterProgram;
// Whether the text with x written in could pass the evaluator's limit.
bool xTextMayOutgrowTheLimit = false;
// The value stack of EvaluateAtXBlock: one level of kMaxXBlock values for
// every value the formula stacks up.
std::vector<double> xBlockStack;

// Texts no longer than this stay within the evaluator's limit whatever number
// is written in: "%g" writes at most 13 characters ("-1.23456e-123").
constexpr std::size_t kLongestWrittenNumber = 13;

bool MayOutgrowTheLimit(const engine::ExpressionProgram& program) {
  return program.occurrences[0] > 0 &&
         engine::WrittenInLength(program, &kLongestWrittenNumber) > kMaxExpressionLength;
}

// The number "(%g)" of x reads as, and the length of the text with it written
// in for every x. Only when the length could matter, or the rounding cannot be
// told without it, is the text written.
struct WrittenX {
  double value;
  std::size_t text_length;
};

// Out of line, so the usual case needs no text buffer.
[[gnu::noinline]] WrittenX WriteXAsText(double x) {
  char text[crt::kFormatGBufferSize];
  std::size_t length = crt::FormatG(x, 6, text);
  return {engine::ReadWrittenNumber(text, length), engine::WrittenInLength(xProgram, &length)};
}

WrittenX WriteX(double x) {
  WrittenX written{0.0, xProgram.text_length};
  if (!xTextMayOutgrowTheLimit && engine::SixDigitValue(x, written.value)) return written;
  return WriteXAsText(x);
}

}  // namespace

void SetCurrentExpression(std::string_view text) {
  CurrentExpression.assign(text);
  engine::CompileExpression(CurrentExpression, engine::SlotRule::kX, xProgram);
  engine::CompileExpression(CurrentExpression, engine::SlotRule::kLetters, parameterProgram);
  xTextMayOutgrowTheLimit = MayOutgrowTheLimit(xProgram);
  xBlockStack.assign((xProgram.max_depth + 1) * engine::kMaxBlockValues, 0.0);
}

void EvaluateAtXBlock(const double* xs, std::size_t count, double* values, std::uint8_t* codes) {
  static_assert(kMaxXBlock <= engine::kMaxBlockValues);
  double written[kMaxXBlock];
  unsigned char certain[kMaxXBlock];
  engine::SixDigitValues(xs, count, written, certain);
  for (std::size_t i = 0; i < count; ++i) {
    codes[i] = EvalOk;
    if (certain[i] && !xTextMayOutgrowTheLimit) continue;
    const WrittenX text = WriteX(xs[i]);
    written[i] = text.value;
    if (text.text_length > kMaxExpressionLength) codes[i] = EvalBadInput;
  }
  // Before the first SetCurrentExpression the program fails as it stands and
  // no stack is needed.
  engine::RunProgramBlock(xProgram, written, count, AngleRadians, xBlockStack.data(), values,
                          codes);
}

UnusedPart UnusedInXReading() {
  return xProgram.unused;
}

UnusedPart UnusedInParameterReading() {
  return parameterProgram.unused;
}

std::size_t ParameterLetterCount() {
  return parameterProgram.slot_count;
}

double EvaluateAtX(double x) {
  WrittenX written = WriteX(x);
  ExprResult result = written.text_length > kMaxExpressionLength
                          ? ExprResult{0.0, EvalBadInput}
                          : engine::RunProgram(xProgram, written.value, AngleRadians);
  if (result.code != EvalOk) {
    EvalErrorFlag = 1;
    EvalErrorCode = result.code;
    return 0.0;
  }
  return result.value;
}

ExprResult EvaluateWithParameters(std::span<const double> values) {
  // One text per present letter, as "%lg" writes it; a letter past the end of
  // values reads 0.
  const engine::ExpressionProgram& program = parameterProgram;
  double slots[engine::kMaxSlots];
  std::size_t lengths[engine::kMaxSlots];
  for (std::size_t slot = 0; slot < program.slot_count; ++slot) {
    char text[crt::kFormatGBufferSize];
    lengths[slot] = crt::FormatG(slot < values.size() ? values[slot] : 0.0, 6, text);
    slots[slot] = engine::ReadWrittenNumber(text, lengths[slot]);
  }
  if (engine::WrittenInLength(program, lengths) > kMaxExpressionLength) return {0.0, EvalBadInput};
  return engine::RunProgram(program, slots, AngleRadians);
}

std::string FormatExprResult(ExprResult result) {
  switch (result.code) {
    case EvalBadInput:
      return "表达式输入错误";
    case EvalDivideByZero:
      return "除数为零错误";
    case EvalMeaningless:
      return "运算结果无意义";
    case EvalParenMismatch:
      return "左右括号不匹配";
    case EvalIntegralMeaningless:
      return "所求的定积分在指定精度和深度下无意义";
    case EvalDerivativeMeaningless:
      return "所求的微分在指定精度和深度下无意义";
    default: {
      char buffer[crt::kFormatGBufferSize];
      return std::string(buffer, crt::FormatG(result.value, 15, buffer));
    }
  }
}

}  // namespace engine
