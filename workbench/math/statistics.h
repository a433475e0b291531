// SPDX-License-Identifier: GPL-3.0-or-later
// Ten statistics of a list of numbers.
#ifndef WORKBENCH_MATH_STATISTICS_H
#define WORKBENCH_MATH_STATISTICS_H

namespace math {

// The items of the page's statistic list, in their order.
enum StatisticKind {
  StatisticMaximum = 0,
  StatisticMinimum = 1,
  StatisticSum = 2,
  StatisticProduct = 3,
  StatisticArithmeticMean = 4,
  StatisticGeometricMean = 5,
  StatisticQuadraticMean = 6,
  StatisticSampleDeviation = 7,    // divisor n − 1
  StatisticRelativeDeviation = 8,  // the kind 7 value over the mean, a plain ratio
  StatisticDeviation = 9,          // divisor n
};
inline constexpr int kStatisticKindCount = 10;

// The statistic of the n values; any kind outside 0 to 9 (none chosen is -1),
// and an empty list, give 0. Division by zero and pow of a negative number give what the
// arithmetic gives: infinities and values that are not numbers.
double ComputeStatistic(int kind, int n, const double* values);

}  // namespace math

#endif  // WORKBENCH_MATH_STATISTICS_H
