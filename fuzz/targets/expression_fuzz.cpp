// Any bytes as an expression: the evaluator in all three angle modes and with
// an out-of-range mode, the calculator's line, the substitution of x at a few
// abscissas, the result texts, and the parameter splitter with the
// user-expression evaluation (the input is split at its first line break into
// the expression and the parameter text). EvaluateAtX, which reads each "x"
// in place, is checked against evaluating the substituted text.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/crt/number_format.h"
#include "workbench/actions/calculator.h"
#include "workbench/actions/custom_expressions.h"
#include "workbench/engine/evaluation.h"
#include "workbench/engine/expression.h"
#include "workbench/math/parameter_text.h"

namespace {

void CheckResult(ExprResult result) {
  switch (result.code) {
    case EvalOk:
      if (!std::isfinite(result.value)) __builtin_trap();  // non-finite values are code 4
      break;
    case EvalBadInput:
    case EvalDivideByZero:
    case EvalMeaningless:
    case EvalParenMismatch:
      break;
    default:
      __builtin_trap();
  }
  FormatExprResult(result);
}

// The plain path of EvaluateAtX: the text with every "x" written as "(%g)".
ExprResult EvaluateSubstituted(std::string_view expression, double x) {
  std::string text;
  for (char c : expression) {
    if (c != 'x') {
      text += c;
      continue;
    }
    text += '(';
    crt::AppendG(text, x, 6);
    text += ')';
  }
  return EvaluateExpression(text, AngleRadians);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t split = input.find('\n');
  std::string_view expression = input.substr(0, split);
  std::string_view parameters = split == std::string_view::npos ? "" : input.substr(split + 1);

  for (int mode : {0, 1, 2, 7})  // radians, degrees, hundredths, and no mode at all
    CheckResult(EvaluateExpression(expression, mode));
  std::string text(expression);  // also as a zero-terminated text
  CheckResult(EvaluateExpression(text.c_str(), AngleDegrees));
  std::string line(expression);
  CheckResult(actions::CalculateLine(line, AngleRadians).payload);

  SetCurrentExpression(expression);
  for (double x : {0.0, -1.5, 1e-5, 123456789.0, 1e300, std::numeric_limits<double>::infinity()}) {
    EvalErrorFlag = 0;
    double value = EvaluateAtX(x);
    if (EvalErrorFlag && value != 0.0) __builtin_trap();
    // reading each "x" in place must give what the substituted text gives
    ExprResult plain = EvaluateSubstituted(expression, x);
    if (EvalErrorFlag != (plain.code != EvalOk)) __builtin_trap();
    if (EvalErrorFlag && EvalErrorCode != plain.code) __builtin_trap();
    if (!EvalErrorFlag && !(value == plain.value)) __builtin_trap();
  }

  ParameterValues values;
  SplitParameterText(parameters, values);
  if (values.count > kMaxParameterValues) __builtin_trap();
  CheckResult(EvaluateWithParameters(std::span<const double>(values.values.data(), values.count)));
  actions::ComputeWithParameterText(expression, parameters);
  return 0;
}
