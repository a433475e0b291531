// Ten statistics of a list of numbers.
#ifndef WORKBENCH_MATH_STATISTICS_H
#define WORKBENCH_MATH_STATISTICS_H

#include <string>
#include <string_view>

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

inline constexpr const char* kStatisticsNoDataMessage = "请输入要统计的数据。";

// The statistic of the n values; any kind outside 0 to 9 (none chosen is -1),
// and an empty list, give 0. Division by zero and pow of a negative number give what the
// arithmetic gives: infinities and values that are not numbers.
double ComputeStatistic(int kind, int n, const double* values);

// The statistics page's computation without the window: refuses an empty text
// or one without numbers with the page's message (and leaves *result alone),
// otherwise reads every number and returns "" with the statistic in *result.
std::string ComputeStatisticText(int kind, std::string_view data, double* result);

}  // namespace math

#endif  // WORKBENCH_MATH_STATISTICS_H
