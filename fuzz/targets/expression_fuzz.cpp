// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an expression: the evaluator in all three angle modes and with
// an out-of-range mode, the calculator's line, the evaluation at x, the result
// texts, and the parameter splitter with the user-expression evaluation (the
// input is split at its first line break into the expression and the parameter
// text). The compiled formula of EvaluateAtX and EvaluateWithParameters is
// checked against evaluating the text with the numbers written in: x at a few
// fixed abscissas and at every value of the parameter text (one at a time and
// all in one block), the parameters at those values.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "platform/crt/number_format.h"
#include "workbench/actions/calculator.h"
#include "workbench/actions/custom_expressions.h"
#include "workbench/engine/evaluation.h"
#include "workbench/engine/expression.h"
#include "workbench/math/parameter_text.h"

namespace {

void CheckResult(engine::ExprResult result) {
  switch (result.code) {
    case engine::EvalOk:
      if (!std::isfinite(result.value)) __builtin_trap();  // non-finite values are code 4
      break;
    case engine::EvalBadInput:
    case engine::EvalDivideByZero:
    case engine::EvalMeaningless:
    case engine::EvalParenMismatch:
      break;
    default:
      __builtin_trap();
  }
  engine::FormatExprResult(result);
}

// The number written in for x or a parameter: "(%g)".
std::string Written(double value) {
  std::string text = "(";
  crt::AppendG(text, value, 6);
  return text + ")";
}

// EvaluateAtX by the text: every "x" written in.
engine::ExprResult EvaluateWrittenX(std::string_view expression, double x) {
  std::string text;
  for (char c : expression) text += c == 'x' ? Written(x) : std::string(1, c);
  return engine::EvaluateExpression(text, engine::AngleRadians);
}

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// EvaluateWithParameters by the text: every standalone letter written in, the
// k-th present letter of the alphabet with values[k] (0 past the end).
engine::ExprResult EvaluateWrittenParameters(std::string_view expression,
                                             std::span<const double> values) {
  auto standalone = [&](std::size_t i) {
    return IsLetter(expression[i]) && (i == 0 || !IsLetter(expression[i - 1])) &&
           (i + 1 == expression.size() || !IsLetter(expression[i + 1]));
  };
  bool present[26] = {};
  for (std::size_t i = 0; i < expression.size(); ++i)
    if (standalone(i)) present[(expression[i] | 0x20) - 'a'] = true;
  std::string text;
  for (std::size_t i = 0; i < expression.size(); ++i) {
    if (!standalone(i)) {
      text += expression[i];
      continue;
    }
    int letter = (expression[i] | 0x20) - 'a';
    std::size_t index = 0;
    for (int before = 0; before < letter; ++before) index += present[before];
    text += Written(index < values.size() ? values[index] : 0.0);
  }
  return engine::EvaluateExpression(text, engine::AngleRadians);
}

void CheckSame(engine::ExprResult compiled, engine::ExprResult written) {
  if (compiled.code != written.code) __builtin_trap();
  if (compiled.code == engine::EvalOk &&
      std::memcmp(&compiled.value, &written.value, sizeof(double)) != 0)
    __builtin_trap();
}

void CheckEvaluateAtX(std::string_view expression, double x) {
  engine::EvalErrorFlag = 0;
  engine::EvalErrorCode = 0;
  double value = engine::EvaluateAtX(x);
  if (engine::EvalErrorFlag && value != 0.0) __builtin_trap();
  CheckSame({value, static_cast<std::uint8_t>(engine::EvalErrorCode)},
            EvaluateWrittenX(expression, x));
}

// The block evaluation of the integral, derivative and series loops: every
// abscissa at once, each checked against its own written-in text.
void CheckEvaluateAtXBlock(std::string_view expression, std::span<const double> xs) {
  for (std::size_t first = 0; first < xs.size(); first += engine::kMaxXBlock) {
    const std::size_t count = std::min(engine::kMaxXBlock, xs.size() - first);
    double values[engine::kMaxXBlock];
    std::uint8_t codes[engine::kMaxXBlock];
    engine::EvaluateAtXBlock(xs.data() + first, count, values, codes);
    for (std::size_t i = 0; i < count; ++i) {
      if (codes[i] != engine::EvalOk && values[i] != 0.0) __builtin_trap();
      CheckSame({values[i], codes[i]}, EvaluateWrittenX(expression, xs[first + i]));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t split = input.find('\n');
  std::string_view expression = input.substr(0, split);
  std::string_view parameters = split == std::string_view::npos ? "" : input.substr(split + 1);

  for (int mode : {0, 1, 2, 7})  // radians, degrees, hundredths, and no mode at all
    CheckResult(engine::EvaluateExpression(expression, mode));
  std::string text(expression);  // also as a zero-terminated text
  CheckResult(engine::EvaluateExpression(text.c_str(), engine::AngleDegrees));
  std::string line(expression);
  CheckResult(actions::calculator::Calculate(line, engine::AngleRadians).payload);

  ParameterValues values;
  SplitParameterText(parameters, values);
  if (values.count > kMaxParameterValues) __builtin_trap();
  std::span<const double> given(values.values.data(), values.count);

  engine::SetCurrentExpression(expression);
  const double fixed[] = {0.0,
                          -0.0,
                          -1.5,
                          1e-5,
                          123456789.0,
                          1234565.0,
                          1e300,
                          -1e-310,
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
  for (double x : fixed) CheckEvaluateAtX(expression, x);
  for (double x : given) CheckEvaluateAtX(expression, x);
  std::vector<double> abscissas(std::begin(fixed), std::end(fixed));
  abscissas.insert(abscissas.end(), given.begin(), given.end());
  CheckEvaluateAtXBlock(expression, abscissas);

  engine::ExprResult withParameters = engine::EvaluateWithParameters(given);
  CheckResult(withParameters);
  CheckSame(withParameters, EvaluateWrittenParameters(expression, given));
  actions::custom_expressions::ComputeWithParameterText(expression, parameters);
  return 0;
}
