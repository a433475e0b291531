// SPDX-License-Identifier: GPL-3.0-or-later
// The integral and series loops under a monitor: the same results bit for bit
// as unwatched, reports of a share that only grows, and a stop that ends the
// loop at the report where it is asked.
#include "workbench/math/progress.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "workbench/engine/evaluation.h"
#include "workbench/math/calculus.h"
#include "workbench/math/series.h"

namespace {

// Runs integrals and series on the expression set last through SetCurrentExpression, which every
// test must therefore set before it calls a loop. Each case runs plain first and then with a
// RecordingMonitor, whose shares are checked after the loop has ended. For series a third run adds
// a RecordingObserver, and the test works out the sum or product again from the recorded terms to
// compare every partial value.
class RecordingMonitor : public math::ProgressMonitor {
 public:
  explicit RecordingMonitor(int stop_at_report = -1) : stopAtReport_(stop_at_report) {}
  bool Continue(double done) override {
    shares.push_back(done);
    // The size is taken after the push, so reports count from 1: with 3 the third call returns
    // false. The default of -1 never matches and lets the loop run to its end.
    return static_cast<int>(shares.size()) != stopAtReport_;
  }
  std::vector<double> shares;

 private:
  int stopAtReport_;
};

// Comparing bytes tells 0 from -0 and lets a NaN equal the same NaN, where == would do the
// opposite in both cases.
bool SameBits(const engine::ExprResult& a, const engine::ExprResult& b) {
  return a.code == b.code && std::memcmp(&a.value, &b.value, sizeof a.value) == 0;
}

// Every term the loop hands over, in order.
class RecordingObserver : public SeriesObserver {
 public:
  void Terms(const double* xs, const double* terms, const std::uint8_t* codes,
             const double* partials, std::size_t count) override {
    ++blocks;
    for (std::size_t i = 0; i < count; ++i) {
      // The parameters hide the members of the same names, so this-> is needed to reach the
      // vectors. Appending joins the blocks into one sequence.
      this->xs.push_back(xs[i]);
      this->terms.push_back(terms[i]);
      this->codes.push_back(codes[i]);
      this->partials.push_back(partials[i]);
    }
  }
  int blocks = 0;
  std::vector<double> xs, terms, partials;
  std::vector<std::uint8_t> codes;
};

// An empty list passes, so a loop that ends before its first report is accepted. Two equal shares
// in a row are not.
void ExpectGrowingShares(const std::vector<double>& shares) {
  for (std::size_t i = 0; i < shares.size(); ++i) {
    EXPECT_GE(shares[i], 0.0);
    EXPECT_LE(shares[i], 1.0);
    if (i > 0) {
      EXPECT_GT(shares[i], shares[i - 1]);
    }
  }
}

TEST(ProgressTest, WatchedIntegralsAreTheUnwatchedOnes) {
  struct Case {
    const char* integrand;
    double lower, upper, precision;
    int depth;
  };
  // The pole of 1/x falls on the first midpoint from -1 to 1 and on a midpoint of the next row
  // from -1 to 3, so the codes have to agree there as well.
  const Case cases[] = {
      {"x^2", 0, 1, 1e-4, 10},  {"4/(1+x^2)", 0, 1, 1e-12, 16}, {"sin(x)", -2, 5, 1e-300, 15},
      {"1/x", -1, 3, 1e-4, 14}, {"1/x", -1, 1, 1e-4, 14},       {"x", 3, 1, 1e-4, 2},
  };
  for (const Case& c : cases) {
    engine::SetCurrentExpression(c.integrand);
    engine::ExprResult plain = DefiniteIntegral(c.lower, c.upper, c.precision, c.depth);
    RecordingMonitor monitor;
    std::optional<engine::ExprResult> watched =
        DefiniteIntegral(c.lower, c.upper, c.precision, c.depth, monitor);
    ASSERT_TRUE(watched.has_value()) << c.integrand;
    EXPECT_TRUE(SameBits(plain, *watched)) << c.integrand << ", depth " << c.depth;
    ExpectGrowingShares(monitor.shares);
  }
}

TEST(ProgressTest, TheIntegralReportsItsShareOfTheEvaluationsUpToTheDepth) {
  engine::SetCurrentExpression("4/(1+x^2)");
  RecordingMonitor monitor;
  ASSERT_TRUE(DefiniteIntegral(0, 1, 1e-12, 14, monitor).has_value());
  // Rows 12 to 14 have 1024, 2048 and 4096 midpoints: one, two and four
  // reports; of the 2^13 + 1 evaluations the last comes after all of them.
  ASSERT_EQ(monitor.shares.size(), 7u);
  // Rows 1 to 11 take 1025 evaluations, the two ends and 1 + 2 + ... + 512 midpoints, and the
  // first report comes after the 1024 of row 12.
  EXPECT_DOUBLE_EQ(monitor.shares[0], (1024.0 + 1 + 1024) / 8193);
  EXPECT_DOUBLE_EQ(monitor.shares.back(), 1.0);
}

TEST(ProgressTest, AStopEndsTheLoopWithoutAResult) {
  engine::SetCurrentExpression("4/(1+x^2)");
  RecordingMonitor integral_monitor(3);
  // Row 12 reports once and row 13 twice, so the third report ends the integral in row 13, far
  // from depth 40.
  EXPECT_FALSE(DefiniteIntegral(0, 1, 1e-12, 40, integral_monitor).has_value());
  EXPECT_EQ(integral_monitor.shares.size(), 3u);
  engine::SetCurrentExpression("x");
  RecordingMonitor series_monitor(2);
  EXPECT_FALSE(AccumulateSeries(0, 9e15, 1, '+', series_monitor).has_value());
  EXPECT_EQ(series_monitor.shares.size(), 2u);
}

TEST(ProgressTest, WatchedSeriesAreTheUnwatchedOnes) {
  struct Case {
    const char* term;
    double start, end, step;
    char operation;
  };
  // Some cases sit on an edge: 1/x meets x = 0 at its second term, the product up to 171 exceeds
  // the largest double, which 170 factorial does not, and the series from 5 to 1 has no terms.
  const Case cases[] = {
      {"x", 0, 1, 0.1, '+'},         {"1/x", -1, 1, 1, '+'}, {"1+1/x^2", 1, 5000, 1, '*'},
      {"sin(x)", 0, 3000, 0.5, '+'}, {"x", 1, 171, 1, '*'},  {"x", 5, 1, 1, '+'},
  };
  for (const Case& c : cases) {
    engine::SetCurrentExpression(c.term);
    engine::ExprResult plain = AccumulateSeries(c.start, c.end, c.step, c.operation);
    RecordingMonitor monitor;
    std::optional<engine::ExprResult> watched =
        AccumulateSeries(c.start, c.end, c.step, c.operation, monitor);
    ASSERT_TRUE(watched.has_value()) << c.term;
    EXPECT_TRUE(SameBits(plain, *watched)) << c.term;
    ExpectGrowingShares(monitor.shares);

    // Observed as well: the same result, and every term met once, in order,
    // with the partial value the loop itself combined.
    RecordingMonitor observed_monitor;
    RecordingObserver observer;
    std::optional<engine::ExprResult> observed =
        AccumulateSeries(c.start, c.end, c.step, c.operation, observed_monitor, &observer);
    ASSERT_TRUE(observed.has_value()) << c.term;
    EXPECT_TRUE(SameBits(plain, *observed)) << c.term;
    // The replay starts from the value that changes nothing, 0 for a sum and 1 for a product.
    double x = c.start, partial = c.operation == '+' ? 0 : 1;
    for (std::size_t i = 0; i < observer.xs.size(); ++i) {
      ASSERT_EQ(observer.xs[i], x) << c.term << " term " << i;
      partial = c.operation == '+' ? observer.terms[i] + partial : observer.terms[i] * partial;
      ASSERT_EQ(observer.partials[i], partial) << c.term << " term " << i;
      if (observer.codes[i] != engine::EvalOk) {
        EXPECT_EQ(i + 1, observer.xs.size()) << c.term << ": a failed term ends the series";
        EXPECT_EQ(observer.codes[i], plain.code) << c.term;
      }
      // x has to grow by repeated addition to match the loop exactly: ten steps of 0.1 give
      // 0.9999999999999999, while 10 * 0.1 gives 1.
      x += c.step;
    }
    if (c.start > c.end) {
      EXPECT_TRUE(observer.xs.empty());
    } else if (plain.code == engine::EvalOk) {
      // x now stands one step past the last term, so stepping back must not lie beyond the end,
      // while x itself must.
      EXPECT_FALSE(x - c.step > c.end) << c.term << ": terms beyond the end";
      EXPECT_TRUE(x > c.end) << c.term << ": terms missing at the end";
      EXPECT_EQ(std::memcmp(&observer.partials.back(), &plain.value, sizeof plain.value), 0)
          << c.term;
    }
  }
  // The share is how far x has come: term 1024 of x = 0, 0.5, ... is at 511.5.
  engine::SetCurrentExpression("sin(x)");
  RecordingMonitor monitor;
  ASSERT_TRUE(AccumulateSeries(0, 3000, 0.5, '+', monitor).has_value());
  // The 6001 terms hold five full blocks of 1024; the 881 left over bring no report.
  ASSERT_EQ(monitor.shares.size(), 5u);
  EXPECT_DOUBLE_EQ(monitor.shares[0], 511.5 / 3000);
}

}  // namespace
