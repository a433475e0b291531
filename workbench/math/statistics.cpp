// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/statistics.h"

#include <cmath>

namespace math {
namespace {

// Computes one statistic of a list per call. ComputeStatistic returns early for an empty list and
// picks the formula by kind, and the helpers above it make the passes over the values. Those
// helpers divide by n or n - 1 without looking at n, so they rely on that early return. Nothing is
// kept between calls, and the values are only read.
double Sum(int n, const double* x) {
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += x[i];
  return sum;
}

double Product(int n, const double* x) {
  double product = 1.0;
  for (int i = 0; i < n; ++i) product *= x[i];
  return product;
}

// The mean first, in a pass of its own; then the squared deviations from it.
double SquaredDeviations(int n, const double* x) {
  const double mean = Sum(n, x) / n;
  double q = 0.0;
  for (int i = 0; i < n; ++i) q += (x[i] - mean) * (x[i] - mean);
  return q;
}

// For 1 and 3 the mean is 2, the squared deviations add up to 2, and the result is sqrt(2 / 1). A
// single finite value makes this 0 / 0.
double SampleDeviation(int n, const double* x) {
  return std::sqrt(SquaredDeviations(n, x) / (n - 1));
}

}  // namespace

double ComputeStatistic(int kind, int n, const double* x) {
  if (n <= 0) return 0.0;
  switch (kind) {
    case StatisticMaximum: {
      // Starting from the first element instead of 0 gives the right answer when all values are
      // negative; n is at least 1 here.
      double best = x[0];
      for (int i = 1; i < n; ++i)
        if (x[i] > best) best = x[i];
      return best;
    }
    case StatisticMinimum: {
      double best = x[0];
      for (int i = 1; i < n; ++i)
        if (x[i] < best) best = x[i];
      return best;
    }
    case StatisticSum:
      return Sum(n, x);
    case StatisticProduct:
      return Product(n, x);
    case StatisticArithmeticMean:
      return Sum(n, x) / n;
    case StatisticGeometricMean:
      // For 2 and 8 this is pow(16, 1 / 2) = 4.
      return std::pow(Product(n, x), 1.0 / n);
    case StatisticQuadraticMean: {
      double squares = 0.0;
      for (int i = 0; i < n; ++i) squares += x[i] * x[i];
      return std::sqrt(squares / n);
    }
    case StatisticSampleDeviation:
      return SampleDeviation(n, x);
    case StatisticRelativeDeviation:
      return SampleDeviation(n, x) / (Sum(n, x) / n);
    case StatisticDeviation:
      return std::sqrt(SquaredDeviations(n, x) / n);
    default:
      return 0.0;
  }
}

}  // namespace math
