// SPDX-License-Identifier: GPL-3.0-or-later
// Sums and products of a term in x over x = start, start + step, ... up to the
// end value, through EvaluateAtX.
#ifndef WORKBENCH_MATH_SERIES_H
#define WORKBENCH_MATH_SERIES_H

#include <cstddef>
#include <cstdint>
#include <optional>

#include "workbench/engine/expression.h"
#include "workbench/math/progress.h"

// Whether x = start, start + step, ... can ever pass the end value. With start
// above end there is no term and any step will do.
enum class SeriesStep {
  kReachesEnd,
  kNotPositive,  // zero or negative: x never grows
  kTooSmall,     // too small for x to change somewhere between start and end
};
SeriesStep CheckSeriesStep(double start, double end, double step);

// Watches a series term by term, in the same loop that accumulates it: the
// picture of a long series is gathered without a second pass. The loop hands
// over each block of terms once it has combined them, in their order: the
// abscissas, the terms, their evaluation codes and the partial sum (or
// product) after each. A term whose code is not EvalOk ends the series and is
// the last one handed over; its partial value is whatever the loop combined.
class SeriesObserver {
 public:
  virtual void Terms(const double* xs, const double* terms, const std::uint8_t* codes,
                     const double* partials, std::size_t count) = 0;

 protected:
  ~SeriesObserver() = default;
};

// Adds up (operation '+') or multiplies (any other operation) the values of
// CurrentExpression at x = start, x + step, ... while x <= end, x accumulated
// in double precision. An evaluation failure gives the evaluator's code; a
// non-finite result, or a step with which x can never pass the end, gives
// EvalMeaningless.
engine::ExprResult AccumulateSeries(double start, double end, double step, char operation);
// The same, telling the monitor how far x has come from start to end; nullopt
// when the monitor stopped it. The observer, when there is one, sees every
// term the loop combined (see SeriesObserver); the result does not depend on
// it.
std::optional<engine::ExprResult> AccumulateSeries(double start, double end, double step,
                                                   char operation, math::ProgressMonitor& monitor,
                                                   SeriesObserver* observer = nullptr);

#endif  // WORKBENCH_MATH_SERIES_H
