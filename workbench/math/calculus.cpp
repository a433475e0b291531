#include "workbench/math/calculus.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "workbench/engine/evaluation.h"

namespace {

// Row k of the table costs 2^(k-2) evaluations, so no computation ever gets
// near this many rows; a greater depth is the same as this one.
constexpr int kRombergRowCapacity = 64;

ExprResult Failure(int code) {
  return {0.0, static_cast<std::uint8_t>(code)};
}

}  // namespace

ExprResult DefiniteIntegral(double lower, double upper, double precision, int depth) {
  EvalErrorFlag = 0;
  double row[kRombergRowCapacity + 1];  // row[1 ... k]: the current row, updated in place
  double h = upper - lower;
  double atLower = EvaluateAtX(lower);
  double atUpper = EvaluateAtX(upper);
  row[1] = (atLower + atUpper) * h * 0.5;
  if (EvalErrorFlag == 1) return Failure(EvalErrorCode);
  if (depth <= 1) return Failure(EvalIntegralMeaningless);  // one trapezoid is never enough
  int rows = std::min(depth, kRombergRowCapacity);
  for (int k = 2; k <= rows; ++k) {
    if (EvalErrorFlag == 1) return Failure(EvalIntegralMeaningless);
    h *= 0.5;
    // The new midpoints, each computed from the lower end and its odd multiple
    // of h rather than accumulated.
    double sum = 0;
    std::uint64_t midpoints = std::uint64_t{1} << (k - 2);
    for (std::uint64_t c = 1; c <= midpoints; ++c)
      sum = EvaluateAtX(lower + static_cast<double>(2 * c - 1) * h) + sum;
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
      if (EvalErrorFlag == 1) return Failure(EvalErrorCode);
      if (!std::isfinite(row[k])) return Failure(EvalIntegralMeaningless);
      return {row[k], EvalOk};
    }
  }
  return Failure(EvalIntegralMeaningless);
}

ExprResult DerivativeAt(double point, double step, double precision, int depth) {
  EvalErrorFlag = 0;
  EvalErrorCode = 0;
  double previous = 0;
  for (int i = 0; i < depth; ++i) {
    if (EvalErrorFlag == 1) return Failure(EvalErrorCode);
    double ahead = EvaluateAtX(point + step);
    double behind = EvaluateAtX(point - step);
    double quotient = (ahead - behind) / (step + step);
    if (std::fabs(quotient - previous) < precision) {
      if (EvalErrorFlag == 1) return Failure(EvalErrorCode);
      if (!std::isfinite(quotient)) return Failure(EvalDerivativeMeaningless);
      return {quotient, EvalOk};
    }
    if (step == 0) {
      // Halved to zero (or zero from the start): every later round repeats
      // this 0/0, which is never accepted, so the answer is known now; a large
      // depth would otherwise only burn time.
      bool anotherRound = i + 1 < depth;
      if (EvalErrorFlag == 1 && anotherRound) return Failure(EvalErrorCode);
      return Failure(EvalDerivativeMeaningless);
    }
    previous = quotient;
    step *= 0.5;
  }
  return Failure(EvalDerivativeMeaningless);
}
