// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/engine/expression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace engine {
namespace {

struct ValueCase {
  const char* text;
  double value;
  int mode = AngleRadians;
};

// Exact comparisons: every one of these is computed the same way every time.
const ValueCase kExactValues[] = {
    {"2^3^2", 64},  // "^" is left-associative
    {"-2^2", -4},   // unary minus binds more loosely than "^"
    {"-(2+3)", -5},
    {"2*(-3)", -6},
    {"1 +2", 3},  // the space belongs to the word "1 "
    {"arcsin(1)", 1.5707963267948966, AngleRadians},
    {"arcsin(1)", 1.5707963267948966, AngleDegrees},
    {"arcsin(1)", 1.5707963267948966, AngleHundredths},
    {"log(2,8)", 3},
    {"gcd(12,18)", 6},
    {"lcm(4,6)", 12},
    {"gcd(2.5,1)", 0.5},
    {"ci(100,0.05,2)", 100 * 1.05 * 1.05},
    {"1e-3*1000", 1},
    {"1e+3", 1000},
    {"1e+006", 1e6},
    {"1E-5", -4},  // only a lower-case "e" keeps its sign: "1E" - 5
    {"2pi", 2},    // the decimal prefix counts
    {"1.5.3", 1.5},
    {"arccot(1)", 0.7853981633974483},
    {"arccot(-1)", 2.356194490602552},  // 3.141592654 + arctan(-1)
    {"1e308*10/10", 1e308},             // "/" binds more tightly than "*"
    {"1e-300", 1e-300},
    {"8/2*2", 8},
    {"5-3+1", 3},
    {"2-3-4", -5},
    {"1/log(1,5)", 0},  // an infinite intermediate is not caught by itself
    {"(1)(2)", 1},      // the bottom of the value stack is the result
    {"3,4", 3},         // the first value pushed
    {"sin(1,2)", 1},
    {"1)+(2", 3},  // parentheses out of order, counts equal
    {"floor(-2.5)+ceil(2.1)", 0},
    {"abs(-3)*sqrt(16)", 12},
    {"-0", 0},
    {"sin(cos(0)-1)", 0},
    {"2^sin(0)", 1},
    // Constant left operands, taken into the operator's step.
    {"10-2*3", 4},
    {"1-2^3", -7},
    {"12/(1+2)", 4},
    {"2^(1+2)", 8},
    {"100-log(2,8)", 97},
    {"2-3-(4-6)", 1},
};

TEST(EvaluateExpression, ComputesTheseValuesExactly) {
  for (const ValueCase& c : kExactValues) {
    ExprResult result = EvaluateExpression(c.text, c.mode);
    EXPECT_EQ(result.code, EvalOk) << c.text;
    EXPECT_EQ(result.value, c.value) << c.text;
  }
}

const ValueCase kRoundedValues[] = {
    {"sin(30)", 0.5, AngleDegrees},
    {"sin(30)", -0.98803162409286183, AngleRadians},
    {"sin(30)", -0.98803162409286183, 7},  // an unknown mode reads radians
    {"cos(60)", 0.5, AngleDegrees},
    {"tan(45)", 1, AngleDegrees},
    {"cot(45)", 1, AngleDegrees},
    {"lg(1000)", 3},
    {"ln(2.718281828459045)", 1},
    // Hundredths: 30.3 is 30 + 0.3·5/3 + (3030 - floor(3030))/36 degrees.
    {"sin(30.3)", std::sin(30.5 * 0.017453292519943295), AngleHundredths},
    {"sin(30.45)", std::sin(30.75 * 0.017453292519943295), AngleHundredths},
    {"sin(30.4567)", std::sin((30 + 0.4567 * 5 / 3 + 0.67 / 36) * 0.017453292519943295),
     AngleHundredths},
};

TEST(EvaluateExpression, ComputesTheseValuesWithinRounding) {
  for (const ValueCase& c : kRoundedValues) {
    ExprResult result = EvaluateExpression(c.text, c.mode);
    EXPECT_EQ(result.code, EvalOk) << c.text;
    EXPECT_NEAR(result.value, c.value, 1e-12) << c.text << " mode " << c.mode;
  }
}

struct CodeCase {
  const char* text;
  int code;
};

const CodeCase kFailures[] = {
    // Operators without operands: a "-" after an operator or "," is binary.
    {"2*-3", EvalBadInput},
    {"2^-1", EvalBadInput},
    {"+5", EvalBadInput},
    {"gcd(4,-2)", EvalBadInput},
    {"ci(100,2)", EvalBadInput},
    {"log(8)", EvalBadInput},
    {"3+log(8)", EvalBadInput},  // "log" takes the 3 as its base: "+" lacks an operand
    // Words that are neither functions nor numbers.
    {"1 + 2", EvalBadInput},
    {" 1+2", EvalBadInput},
    {"sin 30", EvalBadInput},
    {"sin30", EvalBadInput},
    {"SIN(1)", EvalBadInput},
    {"x", EvalBadInput},
    {"pi", EvalBadInput},
    {"1+sin", EvalBadInput},  // a function name is one only before an operator
    {"e-5", EvalBadInput},
    {"", EvalBadInput},
    {"()", EvalBadInput},
    // Division by zero, parentheses.
    {"1/0", EvalDivideByZero},
    {"1/(2-2)", EvalDivideByZero},
    {"1/-0", EvalBadInput},  // the binary minus lacks an operand before "/" is reached
    {"((2)", EvalParenMismatch},
    {"1/0+(", EvalParenMismatch},  // the count comes before everything
    // Domain checks and the classification of the result.
    {"ln(0)", EvalMeaningless},
    {"sqrt(-1)", EvalMeaningless},
    {"cot(0)", EvalMeaningless},
    {"arccot(0)", EvalMeaningless},
    {"arcsin(2)", EvalMeaningless},
    {"lg(-1)", EvalMeaningless},
    {"log(0,8)", EvalMeaningless},
    {"log(2,0)", EvalMeaningless},
    {"log(1,5)", EvalMeaningless},  // ln 5 / ln 1 is infinite
    {"gcd(0,5)", EvalMeaningless},
    {"lcm(4,0)", EvalMeaningless},
    {"ci(100,0.05,2.5)", EvalMeaningless},
    {"ci(100,0.05,0)", EvalMeaningless},
    {"ci(2.5)", EvalMeaningless},  // the period is checked before the count of values
    {"(-8)^(1/3)", EvalMeaningless},
    {"1e308*10", EvalMeaningless},
    {"1e-310", EvalMeaningless},  // subnormal
    // An infinite or NaN argument gives gcd no remainder that reaches 0.
    {"gcd(1e308*10,2)", EvalMeaningless},
    {"lcm(arcsin(2),1)", EvalMeaningless},
    // The first failing operation in postfix order decides.
    {"1/0+sqrt(-1)", EvalDivideByZero},
    {"sqrt(-1)+1/0", EvalMeaningless},
};

TEST(EvaluateExpression, EndsWithTheseCodes) {
  for (const CodeCase& c : kFailures)
    EXPECT_EQ(EvaluateExpression(c.text, AngleRadians).code, c.code) << '"' << c.text << '"';
}

TEST(EvaluateExpression, RefusesATextLongerThanItsWorkAreasInsteadOfCuttingIt) {
  std::string longest = "1";
  while (longest.size() + 2 <= kMaxExpressionLength) longest += "+1";
  ASSERT_EQ(longest.size(), kMaxExpressionLength);
  ExprResult fits = EvaluateExpression(longest.c_str(), AngleRadians);
  EXPECT_EQ(fits.code, EvalOk);
  EXPECT_EQ(fits.value, 512);
  // Cut at 1023 characters this would read as 1+1+...+1 and give a value.
  EXPECT_EQ(EvaluateExpression((longest + "+").c_str(), AngleRadians).code, EvalBadInput);
  EXPECT_EQ(EvaluateExpression((longest + "1").c_str(), AngleRadians).code, EvalBadInput);
}

TEST(EvaluateExpression, StaysInsideItsWorkAreasOnDeepOrDegenerateTexts) {
  const std::string deep = std::string(511, '(') + "1" + std::string(511, ')');
  EXPECT_EQ(EvaluateExpression(deep.c_str(), AngleRadians).value, 1);
  std::string minuses(1023, '-');
  EXPECT_EQ(EvaluateExpression(minuses.c_str(), AngleRadians).code, EvalBadInput);
  std::string strays;
  while (strays.size() + 4 <= kMaxExpressionLength) strays += "1)+(";
  strays += "1";
  EXPECT_EQ(EvaluateExpression(strays.c_str(), AngleRadians).code, EvalOk);
  std::string commas(1023, ',');
  EXPECT_EQ(EvaluateExpression(commas.c_str(), AngleRadians).code, EvalBadInput);
  EXPECT_EQ(EvaluateExpression(".", AngleRadians).value, 0);  // no number can be read
  std::string functions;
  for (int i = 0; i < 170; ++i) functions += "sqrt(";
  functions += "4" + std::string(170, ')');
  ASSERT_LE(functions.size(), kMaxExpressionLength);
  EXPECT_EQ(EvaluateExpression(functions.c_str(), AngleRadians).code, EvalOk);
}

// The reading reports the first part of the text it did not use, while the
// value stays the one the page shows.
TEST(EvaluateExpression, ReportsThePartOfTheTextItDidNotUse) {
  struct Case {
    const char* text;
    const char* unused;  // nullptr when everything counted
    std::size_t start;
  };
  const Case cases[] = {
      {"5!", "!", 1},
      {"2x", "x", 1},
      {"50%*2", "%", 2},
      {"2 3", "3", 2},
      {"1E-5", "E", 1},
      {"2(3+4)", "(3+4)", 1},
      {"2(3+4)*5", "(3+4)*5", 1},
      {"(1)(2)", "(2)", 3},
      {"3,4", "4", 2},
      {"1,5+1", "5+1", 2},
      {"1,2+", "+", 3},  // the "+" found no operand after it and took 1 and 2
      {"(1,2*)-3", "*", 4},
      {"sin(1,2)", "2)", 6},
      {"2-sin(3)(4)", "sin(3)(4)", 2},  // the "-" took sin(3) and (4)
      {"1)+(2", ")", 1},
      {".+1", ".", 0},
      {"2pi*1(3)", "pi", 1},  // the earliest part decides
      {"1 +2", nullptr, 0},
      {"2 ", nullptr, 0},
      {"1e-3*1000", nullptr, 0},
      {"-(2+3)*sin(-1)", nullptr, 0},
      {"log(2,8)+ci(1,2,3)", nullptr, 0},
      {"((1))", nullptr, 0},
  };
  for (const Case& c : cases) {
    UnusedPart unused;
    const ExprResult with_report = EvaluateExpression(c.text, AngleRadians, &unused);
    const ExprResult plain = EvaluateExpression(c.text, AngleRadians);
    EXPECT_EQ(with_report.code, plain.code) << c.text;
    EXPECT_EQ(with_report.value, plain.value) << c.text;
    if (!c.unused) {
      EXPECT_FALSE(unused) << c.text << " at " << unused.start;
      continue;
    }
    ASSERT_TRUE(unused) << c.text;
    EXPECT_EQ(std::string(c.text).substr(unused.start, unused.length), c.unused) << c.text;
    EXPECT_EQ(unused.start, c.start) << c.text;
  }
  // A text refused as a whole reports nothing: its failure says enough.
  for (const char* refused : {"2x+pi", "2x(3", "5!)"}) {
    UnusedPart unused;
    EXPECT_NE(EvaluateExpression(refused, AngleRadians, &unused).code, EvalOk) << refused;
    EXPECT_FALSE(unused) << refused;
  }
}

// pow returns a square that is a double exactly, as the power operator
// assumes when it squares without pow: checked for every whole number up to
// 2^26.
TEST(EvaluateExpression, SquaresWholeNumbersAsPowDoes) {
  volatile double two = 2;  // keeps the compiler from turning pow into a product
  for (std::int64_t base = -(std::int64_t{1} << 26); base <= (std::int64_t{1} << 26); ++base) {
    double b = static_cast<double>(base);
    if (std::pow(b, two) != b * b) FAIL() << base;
  }
  EXPECT_EQ(EvaluateExpression("3^2", AngleRadians).value, 9);
  EXPECT_EQ(EvaluateExpression("(-67108864)^2", AngleRadians).value, 4503599627370496.0);
}

}  // namespace
}  // namespace engine
