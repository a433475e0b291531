// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/engine/expression_functions.h"

#include <cmath>

#include "workbench/engine/expression.h"

namespace engine {

namespace expression_functions {
namespace {

// Names in the order that fixes their codes: "sin" is 'a', "arccot" is 'r'.
constexpr std::string_view kFunctionNames[] = {
    "sin",    "cos",    "tan", "cot", "log", "lg",    "ln",   "abs",  "arcsin",
    "arccos", "arctan", "gcd", "lcm", "ci",  "floor", "ceil", "sqrt", "arccot",
};

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kFiveThirds = 1.6666666666666667;
constexpr double kOneThirtySixth = 0.027777777777777776;
// arccot of a negative number adds this ten-digit π, not the full-precision one.
constexpr double kArccotPi = 3.141592654;

double ToRadians(double x, int angle_mode) {
  if (angle_mode == AngleDegrees) return x * kRadiansPerDegree;
  if (angle_mode == AngleHundredths) {
    double whole = std::floor(x);
    double hundredths = 100.0 * x;
    return (whole + (x - whole) * kFiveThirds +
            (hundredths - std::floor(hundredths)) * kOneThirtySixth) *
           kRadiansPerDegree;
  }
  return x;
}

// Euclid's algorithm on doubles with the floating-point remainder, so that
// non-whole arguments have a divisor too: gcd(2.5, 1) is 0.5. A remainder that
// is not a number (an infinite or NaN argument) can never reach 0; it is
// returned at once and makes the result meaningless instead of looping for ever.
double GreatestCommonDivisor(double first, double second) {
  double larger = first > second ? first : second;
  double smaller = first > second ? second : first;
  for (;;) {
    double remainder = std::fmod(larger, smaller);
    if (remainder == 0) return smaller;
    if (std::isnan(remainder)) return remainder;
    larger = smaller;
    smaller = remainder;
  }
}

// Shared by "gcd" and "lcm": both arguments must be positive.
std::uint8_t CheckDivisorArguments(double first, double second) {
  if (second <= 0) return EvalMeaningless;
  if (first <= 0) return EvalMeaningless;
  return EvalOk;
}

}  // namespace

char FunctionCode(std::string_view word) {
  // The length and the first letter rule out most names before any comparison
  // of the whole word.
  for (std::size_t i = 0; i < std::size(kFunctionNames); ++i) {
    std::string_view name = kFunctionNames[i];
    if (name.size() == word.size() && name[0] == word[0] && name == word)
      return static_cast<char>('a' + i);
  }
  return 0;
}

std::uint8_t ApplyFunction(char code, double* values, std::size_t& depth, int angle_mode) {
  double& top = values[depth - 1];
  switch (code) {
    case 'a':
      top = std::sin(ToRadians(top, angle_mode));
      return EvalOk;
    case 'b':
      top = std::cos(ToRadians(top, angle_mode));
      return EvalOk;
    case 'c':
      top = std::tan(ToRadians(top, angle_mode));
      return EvalOk;
    case 'd': {
      double radians = ToRadians(top, angle_mode);
      if (radians == 0) return EvalMeaningless;
      top = 1 / std::tan(radians);
      return EvalOk;
    }
    case 'f':
      if (top <= 0) return EvalMeaningless;
      top = std::log(top) / std::log(10.0);
      return EvalOk;
    case 'g':
      if (top <= 0) return EvalMeaningless;
      top = std::log(top);
      return EvalOk;
    case 'h':
      top = std::fabs(top);
      return EvalOk;
    case 'i':
      top = std::asin(top);
      return EvalOk;
    case 'j':
      top = std::acos(top);
      return EvalOk;
    case 'k':
      top = std::atan(top);
      return EvalOk;
    case 'o':
      top = std::floor(top);
      return EvalOk;
    case 'p':
      top = std::ceil(top);
      return EvalOk;
    case 'q':
      if (top < 0) return EvalMeaningless;
      top = std::sqrt(top);
      return EvalOk;
    case 'r':
      if (top == 0) return EvalMeaningless;
      top = top > 0 ? std::atan(1 / top) : kArccotPi + std::atan(1 / top);
      return EvalOk;
    case 'n': {  // ci(a, b, c): a grown at the rate b over c whole periods
      double periods = top;
      if (periods <= 0) return EvalMeaningless;
      if (std::floor(periods) != periods) return EvalMeaningless;
      if (depth < 3) return EvalBadInput;
      double base = values[depth - 3];
      double rate = values[depth - 2];
      depth -= 2;
      values[depth - 1] = base * std::pow(1 + rate, periods);
      return EvalOk;
    }
    default:
      break;
  }
  // The two-argument functions: the second value from the top is the first
  // argument, the top the second.
  if (depth < 2) return EvalBadInput;
  double first = values[depth - 2];
  double second = values[depth - 1];
  double result = 0;
  switch (code) {
    case 'e':  // log(base, number)
      if (second <= 0) return EvalMeaningless;
      if (first <= 0) return EvalMeaningless;
      result = std::log(second) / std::log(first);
      break;
    case 'l':
      if (std::uint8_t check = CheckDivisorArguments(first, second)) return check;
      result = GreatestCommonDivisor(first, second);
      break;
    case 'm':
      if (std::uint8_t check = CheckDivisorArguments(first, second)) return check;
      result = first * second / GreatestCommonDivisor(first, second);
      break;
    default:
      return EvalOk;  // not a function code: nothing to apply
  }
  depth -= 1;
  values[depth - 1] = result;
  return EvalOk;
}

}  // namespace expression_functions

}  // namespace engine
