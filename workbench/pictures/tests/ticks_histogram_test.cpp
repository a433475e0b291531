// SPDX-License-Identifier: GPL-3.0-or-later
// Ticks at 1, 2 or 5 × 10^k with labels as the program writes numbers, and
// histogram bins by the Freedman–Diaconis rule within 1 to 100 bins.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "workbench/pictures/histogram.h"
#include "workbench/pictures/ticks.h"

namespace pictures {
namespace {

TEST(Ticks, StepsAreOneTwoOrFiveTimesAPowerOfTen) {
  const struct {
    double span;
    double step;
  } cases[] = {{1, 0.2}, {10, 2}, {7, 1}, {0.003, 0.0005}, {3.14159, 0.5}, {1e6, 200000}, {12, 2}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(NiceStep(c.span, 7), c.step) << c.span;
}

TEST(Ticks, LabelsAreInTheProgramsNumberFormatAndZeroIsExact) {
  const std::vector<Tick> ticks = NiceTicks({-0.3, 0.7}, 7);
  ASSERT_FALSE(ticks.empty());
  std::vector<std::string> labels;
  for (const Tick& t : ticks) labels.push_back(t.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"-0.2", "0", "0.2", "0.4", "0.6"}));
  const std::vector<Tick> big = NiceTicks({0, 3e20}, 4);
  EXPECT_EQ(big.back().label, "3e+020");
  for (const Tick& t : NiceTicks({1, 2}, 5)) {
    EXPECT_GE(t.value, 1);
    EXPECT_LE(t.value, 2);
  }
}

TEST(Histogram, FreedmanDiaconisBinsCountEveryValueOnce) {
  std::vector<double> values(1000);
  for (int i = 0; i < 1000; ++i) values[static_cast<size_t>(i)] = i / 10.0;  // uniform on [0, 99.9]
  const Histogram h = FreedmanDiaconis(values);
  // IQR 49.95, n^(1/3) = 10: width 9.99, so 10 bins.
  EXPECT_EQ(h.counts.size(), 10u);
  EXPECT_NEAR(h.width, 9.99, 1e-9);
  EXPECT_EQ(std::accumulate(h.counts.begin(), h.counts.end(), 0), 1000);
  EXPECT_EQ(h.counts.back(), 100);  // the greatest value closes the last bin
}

TEST(Histogram, StaysWithinOneAndAHundredBins) {
  EXPECT_EQ(FreedmanDiaconis({4}).counts, std::vector<int>{1});
  EXPECT_EQ(FreedmanDiaconis({2, 2, 2}).counts, std::vector<int>{3});
  EXPECT_TRUE(FreedmanDiaconis({}).counts.empty());
  // A tight middle half with far outliers would ask for thousands of bins.
  std::vector<double> values(200, 5.0);
  for (int i = 0; i < 100; ++i) values[static_cast<size_t>(i)] = 5 + i * 1e-6;
  values.push_back(1e9);
  EXPECT_EQ(FreedmanDiaconis(values).counts.size(), 100u);
  // A middle half of one value: Sturges' count, ceil(log2 9) + 1.
  EXPECT_EQ(FreedmanDiaconis({1, 3, 3, 3, 3, 3, 3, 3, 9}).counts.size(), 5u);
}

}  // namespace
}  // namespace pictures
