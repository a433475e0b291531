// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/actions/calculus.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>

#include "workbench/engine/evaluation.h"
#include "workbench/math/calculus.h"
#include "workbench/math/tests/stop_after.h"

namespace {

const char* const kIntegralMessage = "所求的定积分在指定精度和深度下无意义";
const char* const kDerivativeMessage = "所求的微分在指定精度和深度下无意义";

// The loops reset the flag themselves; a failure left over from an earlier
// computation must not leak into the next one.
class CalculusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::EvalErrorFlag = 1;
    engine::EvalErrorCode = engine::EvalMeaningless;
  }
};

struct IntegralCase {
  const char* integrand;
  double lower, upper, precision;
  int depth;
  const char* text;
};

TEST_F(CalculusTest, IntegrateShowsTheRombergResultOrWhyThereIsNone) {
  const IntegralCase cases[] = {
      {"x^2", 0, 1, 1e-4, 10, "0.333333333333333"},  // met at the third row
      {"x^4", 0, 1, 1e-4, 3, kIntegralMessage},
      {"x^4", 0, 1, 1e-4, 4, "0.2"},
      {"1", 0, 1, 1e-4, 1, kIntegralMessage},  // one trapezoid is never accepted
      {"x", 0, 1, 1e-4, 2, "0.5"},
      {"x^2", 0, 1, 1e-4, 2, kIntegralMessage},
      {"1", 1, 0, 1e-4, 10, "-1"},
      {"sin(x)", 2, 2, 1e-4, 10, "0"},
      {"1/x", 0, 1, 1e-4, 10, "除数为零错误"},  // at the lower end
      // The midpoint 0 fails in the first refinement row, which also meets the
      // precision: the evaluator's code. From -1 to 3 it fails in the third
      // row, which does not: the integral message at the start of the next.
      {"1/x", -1, 1, 1e-4, 10, "除数为零错误"},
      {"1/x", -1, 3, 1e-4, 10, kIntegralMessage},
      {"", 0, 1, 1e-4, 10, "表达式输入错误"},
      {"1e308*x*10", 0, 1, 1e-4, 10, "运算结果无意义"},
      {"4/(1+x^2)", 0, 1, 1e-12, 10, kIntegralMessage},  // six-digit abscissas
  };
  for (const IntegralCase& c : cases) {
    actions::ActionResult<> outcome =
        actions::calculus::Integrate(c.integrand, c.lower, c.upper, c.precision, c.depth);
    EXPECT_FALSE(outcome.refused) << c.integrand;
    EXPECT_EQ(outcome.text, c.text)
        << c.integrand << " from " << c.lower << " to " << c.upper << " depth " << c.depth;
  }
}

TEST_F(CalculusTest, IntegralOfFourOverOnePlusXSquaredComesWithinItsPrecisionOfPi) {
  engine::SetCurrentExpression("4/(1+x^2)");
  engine::ExprResult result = DefiniteIntegral(0, 1, 1e-9, 10);
  ASSERT_EQ(result.code, engine::EvalOk);
  EXPECT_NEAR(result.value, std::numbers::pi, 1e-10);
}

TEST_F(CalculusTest, ActionsRefuseAPrecisionOrDepthThatIsNotPositivePrecisionFirst) {
  const char* const precision_message = "精度值必须为正数";
  const char* const depth_message = "深度值必须为正整数";
  EXPECT_EQ(actions::calculus::Integrate("x", 0, 1, 0, 0).text, precision_message);
  EXPECT_EQ(actions::calculus::Integrate("x", 0, 1, -1e-4, 10).text, precision_message);
  EXPECT_EQ(actions::calculus::Integrate("x", 0, 1, 1e-4, 0).text, depth_message);
  EXPECT_EQ(actions::calculus::Differentiate("x", 0, 0.01, 0, 10).text, precision_message);
  EXPECT_EQ(actions::calculus::Differentiate("x", 0, 0.01, 1e-4, -2).text, depth_message);
  EXPECT_TRUE(actions::calculus::Integrate("x", 0, 1, 0, 10).refused);
  EXPECT_TRUE(actions::calculus::Differentiate("x", 0, 0.01, 1e-4, 0).refused);
}

TEST_F(CalculusTest, DifferentiateShowsTheAcceptedQuotientOrWhyThereIsNone) {
  struct Case {
    const char* expression;
    double point, step;
    int depth;
    const char* text;
  } cases[] = {
      {"abs(x)", 0, 0.01, 10, "0"},                // the first quotient is 0, compared with 0
      {"x", 1, 0, 10, kDerivativeMessage},         // step 0: 0/0 every time
      {"1/x", 0, 0, 10, "除数为零错误"},           // the second round reports the failure
      {"1/x", 0, 0, 1, kDerivativeMessage},        // ... when there is one
      {"sqrt(x)", 0, 0.01, 10, "运算结果无意义"},  // x - h fails in the first round
      {"x^0.5", 2, 0.01, 1, kDerivativeMessage},   // one quotient, not below the precision
      {"X", 0, 0.01, 10, "表达式输入错误"},
  };
  for (const Case& c : cases) {
    actions::ActionResult<> outcome =
        actions::calculus::Differentiate(c.expression, c.point, c.step, 1e-4, c.depth);
    EXPECT_FALSE(outcome.refused);
    EXPECT_EQ(outcome.text, c.text) << c.expression << " at " << c.point;
  }
}

TEST_F(CalculusTest, DerivativeIsTheLastQuotientWithoutExtrapolation) {
  engine::SetCurrentExpression("sin(x)");
  engine::ExprResult result = DerivativeAt(0, 0.01, 1e-4, 10);
  ASSERT_EQ(result.code, engine::EvalOk);
  EXPECT_DOUBLE_EQ(result.value, std::sin(0.005) / 0.005);  // the second quotient, not 1
  EXPECT_NE(result.value, 1);
  // (x+h)^3 - (x-h)^3 over 2h is 3 + h^2 at 1: accepted at h = 0.005.
  engine::SetCurrentExpression("x^3");
  result = DerivativeAt(1, 0.01, 1e-4, 10);
  ASSERT_EQ(result.code, engine::EvalOk);
  EXPECT_NEAR(result.value, 3.000025, 1e-12);
}

TEST_F(CalculusTest, DerivativeWithAHugeDepthEndsOnceTheStepIsHalvedToZero) {
  // 1/h grows without bound, so no two quotients agree; after about 1080
  // halvings the step is 0 and 0/abs(0) fails.
  engine::SetCurrentExpression("x/abs(x)");
  EXPECT_EQ(DerivativeAt(0, 0.01, 1e-4, INT_MAX).code, engine::EvalDivideByZero);
  engine::SetCurrentExpression("1");  // a precision below 0 is never met
  EXPECT_EQ(DerivativeAt(0, 0.01, -1, INT_MAX).code, engine::EvalDerivativeMeaningless);
}

// The page runs the watched integral: the same refusals and texts, and no
// result at all once the monitor stops it.

TEST_F(CalculusTest, TheWatchedIntegralRefusesAndComputesAsThePlainOne) {
  StopAfter never(1000000);
  for (auto [integrand, precision, depth] :
       {std::tuple{"x^2", 0.0, 10}, {"x^2", 1e-4, 0}, {"4/(1+x^2)", 1e-12, 14}}) {
    std::optional<actions::ActionResult<>> watched =
        actions::calculus::Integrate(integrand, 0, 1, precision, depth, never);
    ASSERT_TRUE(watched.has_value()) << integrand;
    actions::ActionResult<> plain = actions::calculus::Integrate(integrand, 0, 1, precision, depth);
    EXPECT_EQ(watched->refused, plain.refused) << integrand;
    EXPECT_EQ(watched->text, plain.text) << integrand;
  }
  StopAfter stop(2);
  EXPECT_FALSE(actions::calculus::Integrate("4/(1+x^2)", 0, 1, 1e-12, 40, stop).has_value());
}

}  // namespace
