// SPDX-License-Identifier: GPL-3.0-or-later
// The bins of a histogram by the Freedman–Diaconis rule: width twice the
// interquartile range over the cube root of the count, at least 1 and at most
// 100 bins; a list whose middle half is one value falls back to Sturges' count.
#ifndef WORKBENCH_PICTURES_HISTOGRAM_H
#define WORKBENCH_PICTURES_HISTOGRAM_H

#include <vector>

namespace pictures {

inline constexpr int kMostBins = 100;

struct Histogram {
  double low = 0;    // left edge of the first bin
  double width = 1;  // every bin is this wide
  std::vector<int> counts;
};

// The values' bins; non-finite values are left out. An empty list gives no bins.
Histogram FreedmanDiaconis(std::vector<double> values);

}  // namespace pictures

#endif  // WORKBENCH_PICTURES_HISTOGRAM_H
