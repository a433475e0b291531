// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pictures/histogram.h"

#include <algorithm>
#include <cmath>

namespace pictures {
namespace {

double Quantile(const std::vector<double>& sorted, double q) {
  const double at = q * static_cast<double>(sorted.size() - 1);
  const size_t i = static_cast<size_t>(at);
  if (i + 1 >= sorted.size()) return sorted.back();
  return sorted[i] + (at - static_cast<double>(i)) * (sorted[i + 1] - sorted[i]);
}

}  // namespace

Histogram FreedmanDiaconis(std::vector<double> values) {
  values.erase(
      std::remove_if(values.begin(), values.end(), [](double v) { return !std::isfinite(v); }),
      values.end());
  Histogram h;
  if (values.empty()) return h;
  std::sort(values.begin(), values.end());
  const double low = values.front(), high = values.back();
  const double span = high - low;
  if (!(span > 0) || !std::isfinite(span)) {
    // One value: one bin around it.
    h.width = low == 0 ? 1 : std::fabs(low) * 0.1;
    h.low = low - h.width / 2;
    h.counts.assign(1, static_cast<int>(values.size()));
    return h;
  }
  const double n = static_cast<double>(values.size());
  const double iqr = Quantile(values, 0.75) - Quantile(values, 0.25);
  // A little slack, so that rounding does not add a bin to a count that comes out whole.
  double bins =
      iqr > 0 ? std::ceil(span / (2 * iqr / std::cbrt(n)) - 1e-9) : std::ceil(std::log2(n)) + 1;
  bins = std::clamp(bins, 1.0, static_cast<double>(kMostBins));
  const int count = static_cast<int>(bins);
  h.low = low;
  h.width = span / count;
  h.counts.assign(static_cast<size_t>(count), 0);
  for (double v : values) {
    int bin = static_cast<int>((v - low) / h.width);
    bin = std::clamp(bin, 0, count - 1);  // the largest value closes the last bin
    ++h.counts[static_cast<size_t>(bin)];
  }
  return h;
}

}  // namespace pictures
