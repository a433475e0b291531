// SPDX-License-Identifier: GPL-3.0-or-later
// Honest curves: a function sampled at least once per pixel column and more
// where it bends, with a gap wherever the evaluator fails or the curve jumps
// (1/x over [-1, 1] is two branches, never a vertical line), and the y range
// a reader should see, which leaves out isolated huge values.
#ifndef WORKBENCH_PICTURES_SAMPLING_H
#define WORKBENCH_PICTURES_SAMPLING_H

#include <vector>

#include "workbench/pictures/picture.h"
#include "workbench/pictures/x_function.h"

namespace pictures {

struct SampledCurve {
  std::vector<std::vector<Point>> pieces;  // each piece is drawn joined, pieces never
  int evaluations = 0;
  int failures = 0;  // samples where the evaluator failed
  Range y;           // the range shown: robust, see RobustRange
};

// Samples f on [low, high] for a picture `columns` pixels wide and about
// `rows` pixels high.
SampledCurve SampleFunction(const XFunction& f, double low, double high, int columns = 600,
                            int rows = 400);

// The range of the values a reader should see: all of them when they lie
// close together; otherwise the bulk of them (the values between the 2nd and
// 98th percentile, widened by the spread of the middle half) so that a few
// huge values do not flatten the rest. Never empty; always holds `include`
// when given (0 for an area under a curve).
Range RobustRange(std::vector<double> values, const double* include = nullptr);

}  // namespace pictures

#endif  // WORKBENCH_PICTURES_SAMPLING_H
