// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/calculus.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "workbench/engine/evaluation.h"

namespace {

// Row k of the table costs 2^(k-2) evaluations, so no computation ever gets
// near this many rows; a greater depth is the same as this one.
constexpr int kRombergRowCapacity = 64;

engine::ExprResult Failure(int code) {
  return {0.0, static_cast<std::uint8_t>(code)};
}

// What EvaluateAtX stores when it fails, for a value of a block taken in turn.
void NoteFailure(std::uint8_t code) {
  if (code == engine::EvalOk) return;
  engine::EvalErrorFlag = 1;
  engine::EvalErrorCode = code;
}

// The Romberg table, watched by the monitor when there is one: nullopt when
// it stopped the computation.
std::optional<engine::ExprResult> Romberg(double lower, double upper, double precision, int depth,
                                          math::ProgressMonitor* monitor) {
  engine::EvalErrorFlag = 0;
  double row[kRombergRowCapacity + 1];  // row[1 ... k]: the current row, updated in place
  double h = upper - lower;
  double at_lower = engine::EvaluateAtX(lower);
  double at_upper = engine::EvaluateAtX(upper);
  row[1] = (at_lower + at_upper) * h * 0.5;
  if (engine::EvalErrorFlag == 1) return Failure(engine::EvalErrorCode);
  if (depth <= 1) return Failure(engine::EvalIntegralMeaningless);  // one trapezoid is never enough
  int rows = std::min(depth, kRombergRowCapacity);
  // The evaluations of all rows up to the depth: the ends, then 2^(k-2) in row k.
  double most_evaluations = std::ldexp(1.0, rows - 1) + 1;
  for (int k = 2; k <= rows; ++k) {
    if (engine::EvalErrorFlag == 1) return Failure(engine::EvalIntegralMeaningless);
    h *= 0.5;
    // The new midpoints, each computed from the lower end and its odd multiple
    // of h rather than accumulated.
    // They are evaluated a block at a time and then summed one by one in
    // their order, so the sum is the same as from one evaluation at a time.
    double sum = 0;
    std::uint64_t midpoints = std::uint64_t{1} << (k - 2);
    double evaluations_before = static_cast<double>(midpoints) + 1;  // the ends and rows 2 to k-1
    for (std::uint64_t first = 1; first <= midpoints; first += engine::kMaxXBlock) {
      const std::size_t count = static_cast<std::size_t>(
          std::min<std::uint64_t>(engine::kMaxXBlock, midpoints - first + 1));
      double xs[engine::kMaxXBlock];
      double values[engine::kMaxXBlock];
      std::uint8_t codes[engine::kMaxXBlock];
      for (std::size_t i = 0; i < count; ++i)
        xs[i] = lower + static_cast<double>(2 * (first + i) - 1) * h;
      engine::EvaluateAtXBlock(xs, count, values, codes);
      for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t c = first + i;
        NoteFailure(codes[i]);
        sum = values[i] + sum;
        if (monitor && c % math::kEvaluationsPerReport == 0 &&
            !monitor->Continue((evaluations_before + static_cast<double>(c)) / most_evaluations))
          return std::nullopt;
      }
    }
    double previous = row[1];
    row[1] = row[1] * 0.5 + sum * h;
    double divisor = 4.0;
    for (int j = 2; j <= k; ++j) {
      double old = j < k ? row[j] : 0.0;
      row[j] = row[j - 1] + (row[j - 1] - previous) / (divisor - 1);
      if (j < k) previous = old;
      divisor *= 4.0;
    }
    // previous now holds the last entry of the row before.
    if (std::fabs(row[k] - previous) < precision) {
      if (engine::EvalErrorFlag == 1) return Failure(engine::EvalErrorCode);
      if (!std::isfinite(row[k])) return Failure(engine::EvalIntegralMeaningless);
      return engine::ExprResult{row[k], engine::EvalOk};
    }
  }
  return Failure(engine::EvalIntegralMeaningless);
}

}  // namespace

engine::ExprResult DefiniteIntegral(double lower, double upper, double precision, int depth) {
  return *Romberg(lower, upper, precision, depth, nullptr);
}

std::optional<engine::ExprResult> DefiniteIntegral(double lower, double upper, double precision,
                                                   int depth, math::ProgressMonitor& monitor) {
  return Romberg(lower, upper, precision, depth, &monitor);
}

engine::ExprResult DerivativeAt(double point, double step, double precision, int depth) {
  engine::EvalErrorFlag = 0;
  engine::EvalErrorCode = 0;
  double previous = 0;
  // The rounds' two abscissas are evaluated for a few rounds ahead at once;
  // the rounds then go on one by one with those values.
  constexpr int kRoundsAhead = static_cast<int>(engine::kMaxXBlock / 16);
  double values[2 * kRoundsAhead];
  std::uint8_t codes[2 * kRoundsAhead];
  int evaluated_from = 0, evaluated_to = 0;  // the rounds in values
  for (int i = 0; i < depth; ++i) {
    if (engine::EvalErrorFlag == 1) return Failure(engine::EvalErrorCode);
    if (i == evaluated_to) {
      double xs[2 * kRoundsAhead];
      double ahead_step = step;
      evaluated_from = i;
      evaluated_to = std::min(depth, i + kRoundsAhead);
      for (int r = 0; r < evaluated_to - i; ++r) {
        xs[2 * r] = point + ahead_step;
        xs[2 * r + 1] = point - ahead_step;
        ahead_step *= 0.5;
      }
      engine::EvaluateAtXBlock(xs, static_cast<std::size_t>(2 * (evaluated_to - i)), values, codes);
    }
    const int r = i - evaluated_from;
    double ahead = values[2 * r];
    NoteFailure(codes[2 * r]);
    double behind = values[2 * r + 1];
    NoteFailure(codes[2 * r + 1]);
    double quotient = (ahead - behind) / (step + step);
    if (std::fabs(quotient - previous) < precision) {
      if (engine::EvalErrorFlag == 1) return Failure(engine::EvalErrorCode);
      if (!std::isfinite(quotient)) return Failure(engine::EvalDerivativeMeaningless);
      return {quotient, engine::EvalOk};
    }
    if (step == 0) {
      // Halved to zero (or zero from the start): every later round repeats
      // this 0/0, which is never accepted, so the answer is known now; a large
      // depth would otherwise only burn time.
      bool another_round = i + 1 < depth;
      if (engine::EvalErrorFlag == 1 && another_round) return Failure(engine::EvalErrorCode);
      return Failure(engine::EvalDerivativeMeaningless);
    }
    previous = quotient;
    step *= 0.5;
  }
  return Failure(engine::EvalDerivativeMeaningless);
}
