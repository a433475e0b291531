// SPDX-License-Identifier: GPL-3.0-or-later
// The power operator: the C library's pow, bit for bit, with squares mostly
// found without calling it.
#ifndef WORKBENCH_ENGINE_POWER_H
#define WORKBENCH_ENGINE_POWER_H

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace engine {

// Where the rounding error is a normal double: the square lies between 2^-800
// and 2^800.
inline constexpr double kSmallestBase = 0x1p-400;
inline constexpr double kLargestBase = 0x1p400;
inline constexpr std::uint64_t kExponentBits = 0x7FF0000000000000;
inline constexpr std::uint64_t kFractionBits = 0x000FFFFFFFFFFFFF;
// How far, in units of the last place, the exact square may lie from hi for
// pow to be certain to return hi.
inline constexpr double kCloseEnough = 0.45;

// The square of base, or NaN when pow must answer. Inline, so that a caller
// built for processors with a fused multiply-add computes lo in one
// instruction.
inline double SquareWithoutPow(double base) {
  constexpr double kAskPow = std::numeric_limits<double>::quiet_NaN();
  const double magnitude = std::fabs(base);
  if (!(magnitude >= kSmallestBase && magnitude <= kLargestBase)) return kAskPow;
  const double hi = base * base;
  const double lo = std::fma(base, base, -hi);  // exact
  if (lo == 0) return hi;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(hi);
  // Below a power of two the doubles lie twice as close: left to pow.
  if ((bits & kFractionBits) == 0) return kAskPow;
  const double unit = std::bit_cast<double>(bits & kExponentBits) * 0x1p-52;
  return std::fabs(lo) <= kCloseEnough * unit ? hi : kAskPow;
}

// The double pow(base, exponent) returns.
double Power(double base, double exponent);

// values[i] = Power(values[i], 2) for count values: the squares that are
// certain are kept, and only the others (about one in ten) are collected for
// pow, so no branch waits on which kind a value is.
void SquareValues(double* values, std::size_t count);

}  // namespace engine

#endif  // WORKBENCH_ENGINE_POWER_H
