// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/series.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "workbench/engine/evaluation.h"

namespace {

engine::ExprResult Failure(int code) {
  return {0.0, static_cast<std::uint8_t>(code)};
}

}  // namespace

SeriesStep CheckSeriesStep(double start, double end, double step) {
  if (start > end) return SeriesStep::kReachesEnd;
  if (!(step > 0)) return SeriesStep::kNotPositive;
  // x stays within [start, end], where the spacing of doubles is widest at the
  // larger magnitude; a step lost there (or an infinite end) stalls x.
  double widest = std::max(std::fabs(start), std::fabs(end));
  if (widest + step == widest) return SeriesStep::kTooSmall;
  return SeriesStep::kReachesEnd;
}

namespace {

// The loop of the series, watched by the monitor when there is one: nullopt
// when it stopped the computation.
std::optional<engine::ExprResult> Accumulate(double start, double end, double step, char operation,
                                             math::ProgressMonitor* monitor,
                                             SeriesObserver* observer) {
  bool sum = operation == '+';
  double accumulated = sum ? 0 : 1;
  double x = start;
  engine::EvalErrorFlag = 0;
  if (!(start > end)) {
    if (CheckSeriesStep(start, end, step) != SeriesStep::kReachesEnd)
      return Failure(engine::EvalMeaningless);
    double range = end - start;
    // The terms are evaluated a block at a time, at the abscissas the loop
    // goes on to reach, and then taken one by one in their order.
    double xs[engine::kMaxXBlock];
    double values[engine::kMaxXBlock];
    std::uint8_t codes[engine::kMaxXBlock];
    // Filled only for an observer, which gets each block once it is combined.
    double partials[engine::kMaxXBlock];
    std::size_t in_block = 0, taken = 0;
    auto hand_over = [&] {
      if (observer && taken > 0) observer->Terms(xs, values, codes, partials, taken);
    };
    for (std::uint64_t terms = 1;; ++terms) {
      if (engine::EvalErrorFlag == 1) {
        hand_over();
        return Failure(engine::EvalErrorCode);
      }
      if (taken == in_block) {
        hand_over();
        in_block = 0;
        taken = 0;
        for (double ahead = x; in_block < engine::kMaxXBlock;) {
          xs[in_block++] = ahead;
          const double after = ahead + step;
          if (after == ahead || !(after <= end)) break;
          ahead = after;
        }
        engine::EvaluateAtXBlock(xs, in_block, values, codes);
      }
      double term = values[taken];
      if (codes[taken] != engine::EvalOk) {
        engine::EvalErrorFlag = 1;
        engine::EvalErrorCode = codes[taken];
      }
      accumulated = sum ? term + accumulated : term * accumulated;
      if (observer) partials[taken] = accumulated;
      ++taken;
      if (monitor && terms % math::kEvaluationsPerReport == 0 &&
          !monitor->Continue((x - start) / range))
        return std::nullopt;
      double next = x + step;
      // Rounding can still swallow the step at one abscissa inside the range;
      // x would then never move again.
      if (next == x) {
        hand_over();
        return Failure(engine::EvalErrorFlag == 1 ? engine::EvalErrorCode
                                                  : engine::EvalMeaningless);
      }
      x = next;
      if (!(x <= end)) break;
    }
    hand_over();
    if (engine::EvalErrorFlag == 1) return Failure(engine::EvalErrorCode);
  }
  if (!std::isfinite(accumulated)) return Failure(engine::EvalMeaningless);
  return engine::ExprResult{accumulated, engine::EvalOk};
}

}  // namespace

engine::ExprResult AccumulateSeries(double start, double end, double step, char operation) {
  return *Accumulate(start, end, step, operation, nullptr, nullptr);
}

std::optional<engine::ExprResult> AccumulateSeries(double start, double end, double step,
                                                   char operation, math::ProgressMonitor& monitor,
                                                   SeriesObserver* observer) {
  return Accumulate(start, end, step, operation, &monitor, observer);
}
