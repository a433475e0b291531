// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/engine/evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/crt/number_format.h"

namespace engine {
namespace {

// The services keep process-wide state; every test starts from a clean one.
class EvaluationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCurrentExpression("");
    // The flag and the code outlive a call, since a successful EvaluateAtX does not clear them.
    // Without this reset, a failure provoked in one test would show up in the checks of the next.
    EvalErrorFlag = 0;
    EvalErrorCode = 0;
  }
};

TEST_F(EvaluationTest, EvaluateAtXSubstitutesTheSixDigitParenthesizedValue) {
  struct Case {
    const char* expression;
    double x;
    double value;
  } cases[] = {
      {"x^2", -3, 9},                // "(-3)^2": the minus stays unary
      {"x^2", 1000000, 1e12},        // "(1e+006)^2"
      {"x", 0.333333333, 0.333333},  // six significant digits
      {"x", 1e-5, 1e-5},             // "(1e-005)"
      {"x", -1.5e-7, -1.5e-7},       // "(-1.5e-007)"
      {"x*x-x", 0.5, -0.25},         // every x
      {"3x", 2, 3},                  // "3(2)": no implicit product, the bottom value counts
  };
  for (const Case& c : cases) {
    SetCurrentExpression(c.expression);
    EXPECT_EQ(EvaluateAtX(c.x), c.value) << c.expression << " at " << c.x;
  }
  // One check after the loop covers all the cases, because a failure in an earlier case would
  // still be visible here.
  EXPECT_EQ(EvalErrorFlag, 0);
}

TEST_F(EvaluationTest, EvaluateAtXReportsAFailureThroughTheFlagAndKeepsIt) {
  SetCurrentExpression("1/x");
  EXPECT_EQ(EvaluateAtX(0), 0.0);
  EXPECT_EQ(EvalErrorFlag, 1);
  EXPECT_EQ(EvalErrorCode, EvalDivideByZero);
  EXPECT_EQ(EvaluateAtX(4), 0.25);
  EXPECT_EQ(EvalErrorFlag, 1);  // a success never clears them
  EXPECT_EQ(EvalErrorCode, EvalDivideByZero);

  // The flag is already 1 from the division by zero, so only the code can show this new failure:
  // it must change from EvalDivideByZero to EvalBadInput. A later failure therefore replaces the
  // code of an earlier one.
  SetCurrentExpression("X+1");  // only the lower-case x is replaced
  EvaluateAtX(1);
  EXPECT_EQ(EvalErrorCode, EvalBadInput);
}

TEST_F(EvaluationTest, EvaluateAtXRefusesASubstitutedTextThatOutgrowsTheBuffer) {
  std::string sum = "x";
  for (int i = 1; i < 201; ++i) sum += "+x";  // 401 characters, 1205 once "(0.5)" is put in
  SetCurrentExpression(sum);
  EXPECT_EQ(EvaluateAtX(0.5), 0.0);
  EXPECT_EQ(EvalErrorFlag, 1);
  EXPECT_EQ(EvalErrorCode, EvalBadInput);
  // Reset by hand, as the success that follows would leave the 1 in place and the last check would
  // fail.
  EvalErrorFlag = 0;
  EXPECT_EQ(EvaluateAtX(1), 201);  // "(1)" keeps it at 803
  EXPECT_EQ(EvalErrorFlag, 0);
}

// The text EvaluateAtX stands for: every "x" replaced by "(%g)" of the value.
ExprResult EvaluateSubstitutedText(const std::string& expression, double x) {
  char number[crt::kFormatGBufferSize];
  std::string value = "(";
  // FormatG fills number and returns the length that append takes as its count. Both arguments are
  // evaluated before append copies, so the text is already there when it is read.
  value.append(number, crt::FormatG(x, 6, number));
  value += ')';
  std::string text;
  // Each "x" is replaced wherever it stands, even inside a word: at 2, "xx" becomes "(2)(2)" and
  // "ex" becomes "e(2)". A capital "X" is left as it is.
  for (char c : expression) text += c == 'x' ? value : std::string(1, c);
  if (text.size() > kMaxExpressionLength) return {0.0, EvalBadInput};
  return EvaluateExpression(text, AngleRadians);
}

TEST_F(EvaluationTest, EvaluateAtXGivesWhatTheSubstitutedTextGives) {
  // Ends at 301 characters, 151 of them "x". "(0.5)" makes that 150 + 151·5 = 905, which fits into
  // 1023, while "(1e+006)" makes it 1358, which does not, so the values below fall on both sides
  // of the limit.
  std::string near_the_limit = "x";
  while (near_the_limit.size() < 300) near_the_limit += "+x";
  const std::string expressions[] = {
      "x",
      "x^2",
      "4/(1+x^2)",
      "-x",
      "2^-x",
      "3x",
      "x3",
      "xx",
      "x^x",
      "sinx",
      "arccotx",
      "gcd(x,2)",
      "x,x",
      "(x)",
      "x)+(x",
      "(x",
      "x+",
      "1/x",
      "ln(x)",
      "sqrt(x)",
      "X+x",
      "ex",
      "1ex",
      "1e-x",
      "e+x",
      "xe-5",
      "x e",
      "x-1",
      "x+1e-5",
      near_the_limit,
      // a bad word and a "(" too many: every x still counts for the length
      "q(" + near_the_limit,
  };
  const double values[] = {
      0,           -0.0,      1,     -1,      0.5,    -3,     2.5,      1e6,       1e-5, -1.5e-7,
      0.333333333, 123456789, 1e300, -1e-300, 1e-310, 5e-324, INFINITY, -INFINITY, NAN,
  };
  for (const std::string& expression : expressions) {
    SetCurrentExpression(expression);
    for (double x : values) {
      // Both are reset for each pair, so that what is read after EvaluateAtX belongs to this value
      // alone. On success the code stays 0, which has to equal EvalOk.
      EvalErrorFlag = 0;
      EvalErrorCode = 0;
      ExprResult expected = EvaluateSubstitutedText(expression, x);
      double value = EvaluateAtX(x);
      EXPECT_EQ(EvalErrorCode, expected.code) << expression << " at " << x;
      EXPECT_EQ(EvalErrorFlag, expected.code != EvalOk) << expression << " at " << x;
      if (expected.code == EvalOk) {
        // This comparison takes 0 and -0 as equal; the block test below is stricter and compares
        // bytes.
        EXPECT_EQ(value, expected.value) << expression << " at " << x;
      }
    }
  }
}

TEST_F(EvaluationTest, EvaluateAtXBlockGivesWhatEvaluateAtXGivesForEachAbscissa) {
  std::string near_the_limit = "x";
  while (near_the_limit.size() < 300) near_the_limit += "+x";
  std::string deep = "x";
  // Each turn wraps the last text: "(1+x*(x-0))", then "(1+(1+x*(x-0))*(x-1))". The result has 431
  // characters and 41 "x", so even the longest number, 13 characters such as "-1.23457e-005",
  // gives 431 + 41·14 = 1005. The length limit never cuts in, and the nesting itself is tested.
  for (int i = 0; i < 40; ++i) deep = "(1+" + deep + "*(x-" + std::to_string(i) + "))";
  const std::string expressions[] = {
      "4/(1+x^2)",
      "1/x^2",
      "x^2",
      "-x^2",
      "x^3",
      "x^0.5",
      "x^x",
      "2^x",
      "(x-1)^2",
      "1/x",
      "1/(x-1)",
      "x/0",
      "x-x",
      "x*x*x-2*x",
      "3x",
      "x,x",
      "(x",
      "x+",
      "q(x)",
      "sin(x)+cos(x)*tan(x)",
      "cot(x)",
      "ln(x)",
      "lg(x)",
      "log(2,x)",
      "log(x,8)",
      "sqrt(x)",
      "abs(x)",
      "arcsin(x)",
      "arccos(x)",
      "arctan(x)",
      "arccot(x)",
      "floor(x)+ceil(x)",
      "gcd(x,4)",
      "lcm(x,6)",
      "ci(100,0.05,x)",
      "ci(x,2)",
      "ci(x)",
      "ln(x)+1/(x-2)",
      "sqrt(x-1)/(x-3)",
      deep,
      near_the_limit,
  };
  // 1234565 scales to 123456.5, an exact tie that SixDigitValue declines and leaves to the text.
  std::vector<double> abscissas = {
      0,       -0.0,   1,      -1,       0.5,         2,       3,         -3,
      2.5,     1e6,    1e-5,   -1.5e-7,  0.333333333, 1234565, 123456789, 1e300,
      -1e-300, 1e-310, 5e-324, INFINITY, -INFINITY,   NAN,     4,         12,
  };
  std::mt19937_64 random(11);
  // The powers reach past 1e-15 and 1e21, the bounds of SixDigitValue, so magnitudes on both sides
  // of each are drawn.
  std::uniform_real_distribution<double> exponent(-20, 25);
  for (int i = 0; i < 500; ++i) {
    double x = std::pow(10.0, exponent(random)) * (i % 3 == 0 ? -1 : 1);
    // 12.34567 becomes 12.346, and magnitudes below 0.0005 become 0, or -0 where the sign was
    // negative.
    if (i % 5 == 0) x = std::nearbyint(x * 1e3) / 1e3;  // short decimals and whole numbers
    abscissas.push_back(x);
  }
  for (const std::string& expression : expressions) {
    SetCurrentExpression(expression);
    for (std::size_t first = 0; first < abscissas.size(); first += kMaxXBlock) {
      // The last block is usually shorter than kMaxXBlock; count keeps the reading inside
      // abscissas.
      const std::size_t count = std::min(kMaxXBlock, abscissas.size() - first);
      double values[kMaxXBlock];
      std::uint8_t codes[kMaxXBlock];
      EvaluateAtXBlock(abscissas.data() + first, count, values, codes);
      // The block call reports failures through codes and must leave the flag alone, even when
      // some abscissas fail.
      EXPECT_EQ(EvalErrorFlag, 0);
      for (std::size_t i = 0; i < count; ++i) {
        const double x = abscissas[first + i];
        EvalErrorFlag = 0;
        EvalErrorCode = EvalOk;
        const double value = EvaluateAtX(x);
        ASSERT_EQ(codes[i], EvalErrorCode) << expression << " at " << x;
        // Comparing bytes tells 0 from -0 and lets a NaN match itself. It runs for failed
        // abscissas too, so the value stored beside an error code must also be the one EvaluateAtX
        // returns.
        ASSERT_EQ(std::memcmp(&values[i], &value, sizeof value), 0)
            << expression << " at " << x << ": " << values[i] << " against " << value;
      }
      // The single calls above may have left the flag at 1, which the check after the next block
      // would take for its own.
      EvalErrorFlag = 0;
    }
  }
}

TEST_F(EvaluationTest, EvaluateWithParametersNumbersTheStandaloneLettersAlphabetically) {
  struct Case {
    const char* expression;
    std::vector<double> values;
    double value;
  } cases[] = {
      {"a^2", {-3}, 9},
      {"2*a", {-3}, -6},
      {"b*x+a", {1, 2, 10}, 21},  // a, b, x in that order
      {"x^2+y", {3, 4}, 13},
      {"sin(a)+A", {0, 99}, 0},   // one parameter, whatever the case
      {"a*b", {3, 4, 5}, 12},     // values beyond the letters are not read
      {"a+b", {5}, 5},            // a letter without a value reads 0
      {"a", {1234567}, 1234570},  // "%lg": six significant digits
      // The e of "1e-5" stands alone and is the second parameter: the text
      // becomes "1(3)-5*(2)", whose bottom value is 1.
      {"1e-5*a", {2, 3}, 1},
  };
  for (const Case& c : cases) {
    SetCurrentExpression(c.expression);
    // The values go in by position: for "b*x+a", {1, 2, 10} gives a = 1, b = 2 and x = 10, hence
    // 2·10 + 1 = 21. In "sin(a)+A" the 99 would show if "A" were counted as a second parameter.
    ExprResult result = EvaluateWithParameters(c.values);
    EXPECT_EQ(result.code, EvalOk) << c.expression;
    EXPECT_EQ(result.value, c.value) << c.expression;
  }
}

TEST_F(EvaluationTest, EvaluateWithParametersReturnsTheEvaluatorsCodeAndLeavesTheFlagAlone) {
  SetCurrentExpression("pi*r^2");  // letters inside a word are no parameters
  EXPECT_EQ(EvaluateWithParameters(std::vector<double>{2}).code, EvalBadInput);
  SetCurrentExpression("a/b");
  EXPECT_EQ(EvaluateWithParameters(std::vector<double>{1, 0}).code, EvalDivideByZero);
  // Two failures have come back in the results by now, yet flag and code still hold the zeros from
  // SetUp, unlike after EvaluateAtX.
  EXPECT_EQ(EvalErrorFlag, 0);
  EXPECT_EQ(EvalErrorCode, 0);
}

TEST(FormatExprResult, ShowsTheMessageOfEachCodeOrTheValueWithFifteenDigits) {
  struct Case {
    ExprResult result;
    const char* text;
  } cases[] = {
      {{0.5, EvalOk}, "0.5"},
      {{0.49999999999999994, EvalOk}, "0.5"},
      {{1.0 / 3, EvalOk}, "0.333333333333333"},
      {{1e20, EvalOk}, "1e+020"},
      {{-1.5e-7, EvalOk}, "-1.5e-007"},
      {{7, 3}, "7"},  // code 3 carries no message
      {{7, EvalBadInput}, "表达式输入错误"},
      {{7, EvalDivideByZero}, "除数为零错误"},
      {{7, EvalMeaningless}, "运算结果无意义"},
      {{7, EvalParenMismatch}, "左右括号不匹配"},
      {{7, EvalIntegralMeaningless}, "所求的定积分在指定精度和深度下无意义"},
      {{7, EvalDerivativeMeaningless}, "所求的微分在指定精度和深度下无意义"},
  };
  // The value 7 in the failing cases shows that a message replaces the value altogether. The code
  // is printed as an int to identify the case.
  for (const Case& c : cases) EXPECT_EQ(FormatExprResult(c.result), c.text) << int(c.result.code);
}

}  // namespace
}  // namespace engine
