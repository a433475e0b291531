// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/actions/statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "workbench/math/number_text.h"
#include "workbench/math/statistics.h"

namespace math {
namespace {

// Each call also checks that the shown text is the formatted payload. It uses EXPECT because
// gtest's fatal ASSERT macros cannot be used in a function that returns a value.
double Statistic(int kind, const std::string& data) {
  actions::ActionResult<double> result = actions::statistics::Compute(kind, data);
  EXPECT_FALSE(result.refused) << data;
  EXPECT_EQ(result.text, FormatResultNumber(result.payload)) << data;
  return result.payload;
}

TEST(Statistics, TheTenStatisticsOfOneTwoThreeFour) {
  // The values stand in the order of the kind numbers. The relative deviation, for example, is
  // 1.29099 / 2.5 = 0.516398. They are rounded to about six digits, hence the tolerance of 5e-6.
  const double expected[kStatisticKindCount] = {4,       1,       10,      24,       2.5,
                                                2.21336, 2.73861, 1.29099, 0.516398, 1.11803};
  for (int kind = 0; kind < kStatisticKindCount; ++kind)
    EXPECT_NEAR(Statistic(kind, "1 2 3 4"), expected[kind], 5e-6) << kind;
  // With negative numbers only, a maximum that started from 0 would show up here. The list also
  // mixes a full-width comma with a space.
  EXPECT_EQ(Statistic(StatisticMaximum, "-3，-1 -2"), -1);
  EXPECT_EQ(Statistic(StatisticMinimum, "3 1 2"), 1);
}

// One number leaves n - 1 = 0, so the sample deviation is 0/0. For -1 and 1 the mean is 0 and the
// relative deviation divides by it; for -2 and 8 the geometric mean is the square root of -16.
TEST(Statistics, DegenerateListsGiveWhatTheArithmeticGives) {
  EXPECT_TRUE(std::isnan(Statistic(StatisticSampleDeviation, "-7")));
  EXPECT_TRUE(std::isnan(Statistic(StatisticRelativeDeviation, "-7")));
  EXPECT_EQ(Statistic(StatisticDeviation, "-7"), 0);
  EXPECT_EQ(Statistic(StatisticArithmeticMean, "-7"), -7);
  EXPECT_EQ(Statistic(StatisticGeometricMean, "-8"), -8);  // the exponent is exactly 1
  EXPECT_EQ(Statistic(StatisticQuadraticMean, "-7"), 7);
  EXPECT_TRUE(std::isinf(Statistic(StatisticRelativeDeviation, "-1 1")));
  EXPECT_TRUE(std::isnan(Statistic(StatisticGeometricMean, "-2 8")));
}

// Kinds outside 0 to 9 are not refused; they compute as 0.
TEST(Statistics, NoChosenStatisticGivesZero) {
  EXPECT_EQ(Statistic(-1, "1 2 3"), 0);
  EXPECT_EQ(Statistic(10, "1 2 3"), 0);
}

TEST(Statistics, TextsWithoutNumbersAreRefused) {
  for (const char* data : {"", ",", " \r\n，"}) {
    actions::ActionResult<double> result = actions::statistics::Compute(StatisticSum, data);
    EXPECT_TRUE(result.refused);
    EXPECT_EQ(result.text, "请输入要统计的数据。");
  }
  EXPECT_EQ(
      actions::statistics::Compute(StatisticSum, std::string(kMaxNumberTextBytes + 1, '1')).text,
      "输入的文本太长，不能超过4MB。");
}

TEST(Statistics, EveryNumberOfALongListCounts) {
  std::string data;
  for (int i = 1; i <= 20000; ++i) data += std::to_string(i) + " ";
  EXPECT_EQ(Statistic(StatisticSum, data), 20000.0 * 20001 / 2);
  EXPECT_EQ(Statistic(StatisticMaximum, data), 20000);
}

}  // namespace
}  // namespace math
