// SPDX-License-Identifier: GPL-3.0-or-later
// Curves as a reader should trust them: branches never joined across a pole
// or a failure, samples gathered where the curve bends, failing stretches
// left as gaps, and a range that a single spike does not flatten.
#include "workbench/pictures/sampling.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pictures {
namespace {

double LeastX(const SampledCurve& c) {
  double x = INFINITY;
  for (const auto& piece : c.pieces) x = std::min(x, piece.front().x);
  return x;
}

// How many pieces have points on either side of x0 with no gap between.
int PiecesAcross(const SampledCurve& c, double x0) {
  int across = 0;
  for (const auto& piece : c.pieces)
    if (piece.front().x < x0 && piece.back().x > x0) ++across;
  return across;
}

TEST(Sampling, OneOverXIsTwoBranchesThatRunOffToInfinity) {
  for (auto [low, high] : {std::pair{-1.0, 1.0}, std::pair{-1.0, 1.3}}) {  // 0 sampled, and not
    const XFunction f("1/x");
    const SampledCurve c = SampleFunction(f, low, high, 600, 400);
    ASSERT_EQ(c.pieces.size(), 2u) << high;
    EXPECT_EQ(PiecesAcross(c, 0), 0);
    // Each branch reaches close to the pole, far beyond the range shown.
    EXPECT_LT(c.pieces[0].back().y, 100 * c.y.low);
    EXPECT_GT(c.pieces[1].front().y, 100 * c.y.high);
    // The range shows the bulk of the branches, not the values at the pole.
    EXPECT_LT(c.y.high, 200);
    EXPECT_GT(c.y.high, 2);
  }
}

TEST(Sampling, TanBreaksAtEachPoleAndNowhereElse) {
  const XFunction f("tan(x)");
  const SampledCurve c = SampleFunction(f, -4, 4, 600, 400);
  // Poles at ±π/2 and ±3π/2 (just outside ±4: no); three branches.
  ASSERT_EQ(c.pieces.size(), 3u);
  for (double pole : {-M_PI / 2, M_PI / 2}) EXPECT_EQ(PiecesAcross(c, pole), 0) << pole;
  EXPECT_NEAR(c.pieces[0].back().x, -M_PI / 2, 1e-4);
  EXPECT_NEAR(c.pieces[1].front().x, -M_PI / 2, 1e-4);
}

TEST(Sampling, SqrtStartsAtZeroWithTheBendRefinedAndFailuresLeftOut) {
  const XFunction f("sqrt(x)");
  const SampledCurve c = SampleFunction(f, -1, 1, 400, 300);
  ASSERT_EQ(c.pieces.size(), 1u);
  EXPECT_GT(c.failures, 0);
  EXPECT_NEAR(LeastX(c), 0, 1e-5);  // the edge of the failing stretch, found
  // Where the curve bends most (near 0) there are more samples than one per column.
  const auto& p = c.pieces[0];
  int near_zero = 0, near_one = 0;
  for (const Point& q : p) {
    if (q.x < 0.0025) ++near_zero;  // the first column of the working half
    if (q.x > 0.9975) ++near_one;
  }
  EXPECT_GT(near_zero, 4);
  EXPECT_LE(near_one, 3);
  // At least one sample per pixel column over the working half.
  EXPECT_GE(p.size(), 200u);
}

TEST(Sampling, AConstantIsOneFlatPieceWithARangeAroundIt) {
  const XFunction f("3");
  const SampledCurve c = SampleFunction(f, 0, 10, 500, 300);
  ASSERT_EQ(c.pieces.size(), 1u);
  EXPECT_GE(c.pieces[0].size(), 501u);
  EXPECT_LE(c.evaluations, 2 * 500 + 1);  // one look between columns finds no bend
  EXPECT_LT(c.y.low, 3);
  EXPECT_GT(c.y.high, 3);
}

TEST(Sampling, AFunctionThatFailsEverywhereHasNoPieces) {
  const XFunction f("1/0");
  const SampledCurve c = SampleFunction(f, 0, 1, 100, 100);
  EXPECT_TRUE(c.pieces.empty());
  EXPECT_EQ(c.failures, c.evaluations);
}

TEST(Sampling, AHugeSpikeIsClippedNotAllowedToFlattenTheCurve) {
  // sin(x) with a spike of 1e6 near x = 0.5.
  const XFunction f("sin(x)+1000000/(1+10000000000*(x-0.5)^2)");
  const SampledCurve c = SampleFunction(f, 0, 6, 600, 400);
  EXPECT_LT(c.y.high, 10);
  EXPECT_GT(c.y.low, -10);
  double highest = -INFINITY;
  for (const auto& piece : c.pieces)
    for (const Point& p : piece) highest = std::max(highest, p.y);
  EXPECT_GT(highest, 1000);  // the spike is still in the samples, to be marked clipped
}

TEST(RobustRange, KeepsCloseValuesWholeAndHoldsWhatItIsAskedTo) {
  const double zero = 0;
  const Range r = RobustRange({5, 6, 7, 8}, &zero);
  EXPECT_LE(r.low, 0);
  EXPECT_GE(r.high, 8);
  const Range flat = RobustRange({2, 2, 2});
  EXPECT_LT(flat.low, 2);
  EXPECT_GT(flat.high, 2);
}

}  // namespace
}  // namespace pictures
