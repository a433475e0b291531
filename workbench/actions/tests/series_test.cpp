// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/actions/series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <tuple>

#include "workbench/engine/evaluation.h"
#include "workbench/math/series.h"
#include "workbench/math/tests/stop_after.h"

namespace {

class SeriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::EvalErrorFlag = 1;  // left over from an earlier loop: the series clears it
    engine::EvalErrorCode = engine::EvalMeaningless;
  }
};

TEST_F(SeriesTest, SumsAndProductsOverTheAccumulatedAbscissa) {
  struct Case {
    const char* term;
    double start, end, step;
    char operation;
    const char* text;
  } cases[] = {
      {"x", 1, 10, 1, '+', "55"},
      {"x", 1, 5, 1, '*', "120"},
      {"1+", 2, 1, 1, '+', "0"},  // start above end: no term, even a malformed one
      {"1+", 2, 1, 1, '*', "1"},
      {"x", 3, 3, 1, '+', "3"},  // start equal to end: one term
      // The fourth accumulated abscissa lies just above 0.3, the eleventh just
      // below 1.
      {"x", 0, 0.3, 0.1, '+', "0.3"},
      {"x", 0, 1, 0.1, '+', "5.5"},
      {"x", 1, 2, 0.5, '+', "4.5"},  // 1, 1.5 and 2
      {"x", 1, 171, 1, '*', "运算结果无意义"},
      // Fails at 0 with code 2; at 1 it would fail with code 4 (ln 0), so the
      // message shows that the loop stopped before that term.
      {"1/x+ln(1-x)", -1, 1, 1, '+', "除数为零错误"},
      {"X", 1, 3, 1, '+', "表达式输入错误"},
  };
  for (const Case& c : cases) {
    actions::ActionResult<> outcome =
        actions::series::Compute(c.term, c.start, c.end, c.step, c.operation);
    EXPECT_FALSE(outcome.refused) << c.term;
    EXPECT_EQ(outcome.text, c.text)
        << c.term << " from " << c.start << " to " << c.end << " " << c.operation;
  }
}

TEST_F(SeriesTest, ProductUpTo170IsFinite) {
  engine::SetCurrentExpression("x");
  engine::ExprResult result = AccumulateSeries(1, 170, 1, '*');
  ASSERT_EQ(result.code, engine::EvalOk);
  EXPECT_NEAR(result.value / 7.257415615307994e306, 1, 1e-12);
}

TEST_F(SeriesTest, ActionRefusesAnEmptyTermFirstThenAStepThatNeverReachesTheEnd) {
  const char* const not_positive = "步长值必须为正数";
  const char* const too_small = "步长值太小，x无法到达终值";
  struct Case {
    const char* term;
    double start, end, step;
    const char* message;
  } cases[] = {
      {"", 1, 10, 0, "请输入表达式"},
      {"x", 1, 10, 0, not_positive},
      {"x", 1, 10, -1, not_positive},
      {"x", 1, 1, 0, not_positive},  // one term, then x stays on the end for ever
      {"x", 1e20, 1e20 + 1e5, 1, too_small},
      {"x", -1e20, 0, 1, too_small},
      {"x", 0, INFINITY, 1e300, too_small},
  };
  for (const Case& c : cases) {
    actions::ActionResult<> outcome = actions::series::Compute(c.term, c.start, c.end, c.step, '+');
    EXPECT_TRUE(outcome.refused) << c.term << " step " << c.step;
    EXPECT_EQ(outcome.text, c.message) << c.term << " step " << c.step;
  }
  // With start above end no term is computed, so no step is wrong.
  EXPECT_EQ(actions::series::Compute("x", 10, 1, 0, '+').text, "0");
}

TEST_F(SeriesTest, AccumulateEndsWhateverTheStep) {
  engine::SetCurrentExpression("1");
  EXPECT_EQ(AccumulateSeries(1, 10, 0, '+').code, engine::EvalMeaningless);
  EXPECT_EQ(AccumulateSeries(1, 10, -1, '*').code, engine::EvalMeaningless);
  EXPECT_EQ(AccumulateSeries(0, 1, 1e-320, '+').code, engine::EvalMeaningless);
  // 2^52 + 0.5 rounds back to 2^52 (ties to even) while the end, 2^52 + 1, is
  // odd and does move: x stalls at its very first abscissa.
  EXPECT_EQ(AccumulateSeries(4503599627370496.0, 4503599627370497.0, 0.5, '+').code,
            engine::EvalMeaningless);
  engine::SetCurrentExpression("1/(x-x)");  // a failure at the stalled abscissa is reported as such
  EXPECT_EQ(AccumulateSeries(4503599627370496.0, 4503599627370497.0, 0.5, '+').code,
            engine::EvalDivideByZero);
}

// The page runs the watched action: the same refusals and texts, and no
// result at all once the monitor stops it.

TEST_F(SeriesTest, TheWatchedActionRefusesAndComputesAsThePlainOne) {
  StopAfter never(1000000);
  for (auto [term, start, end, step] :
       {std::tuple{"", 1.0, 10.0, 1.0}, {"x", 1.0, 10.0, 0.0}, {"1/x^2", 1.0, 5000.0, 1.0}}) {
    std::optional<actions::ActionResult<>> watched =
        actions::series::Compute(term, start, end, step, '+', never);
    ASSERT_TRUE(watched.has_value()) << term;
    actions::ActionResult<> plain = actions::series::Compute(term, start, end, step, '+');
    EXPECT_EQ(watched->refused, plain.refused) << term;
    EXPECT_EQ(watched->text, plain.text) << term;
  }
  EXPECT_EQ(never.asked, 4);  // 5000 terms: reports at 1024, 2048, 3072 and 4096
  StopAfter stop(1);
  EXPECT_FALSE(actions::series::Compute("x", 0, 9e15, 1, '*', stop).has_value());
  EXPECT_EQ(stop.asked, 2);
}

}  // namespace
