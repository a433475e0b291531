// SPDX-License-Identifier: GPL-3.0-or-later
// The power operator: the C library's pow, bit for bit, with squares mostly
// found without calling it.
#ifndef WORKBENCH_ENGINE_POWER_H
#define WORKBENCH_ENGINE_POWER_H

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace engine {

// Where the rounding error is a normal double: the square lies between 2^-800
// and 2^800.
inline constexpr double kSmallestBase = 0x1p-400;
inline constexpr double kLargestBase = 0x1p400;
inline constexpr std::uint64_t kExponentBits = 0x7FF0000000000000;
inline constexpr std::uint64_t kFractionBits = 0x000FFFFFFFFFFFFF;
// How far, in units of the last place, the exact square may lie from hi for
// pow to be certain to return hi: anywhere in the range above, and for bases
// between 2^-32 and 2^32, whose logarithm adds hardly any error.
inline constexpr double kCloseEnough = 0.45;
inline constexpr double kSmallestNearOne = 0x1p-32;
inline constexpr double kLargestNearOne = 0x1p32;
inline constexpr double kCloseEnoughNearOne = 0.485;

// Whether pow(base, 2) returns hi, the product base * base. Inline, so that a
// caller built for processors with a fused multiply-add computes the product's
// rounding error in one instruction.
inline bool SquareIsCertain(double base, double hi) {
  const double magnitude = std::fabs(base);
  const double lo = std::fma(base, base, -hi);  // exact where base is in range
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(hi);
  const double unit = std::bit_cast<double>(bits & kExponentBits) * 0x1p-52;
  const bool in_range = (magnitude >= kSmallestBase) & (magnitude <= kLargestBase);
  const bool near_one = (magnitude >= kSmallestNearOne) & (magnitude <= kLargestNearOne);
  // Below a power of two the doubles lie twice as close: left to pow.
  const bool close = ((bits & kFractionBits) != 0) &
                     (std::fabs(lo) <= (near_one ? kCloseEnoughNearOne : kCloseEnough) * unit);
  return in_range & ((lo == 0) | close);
}

// pow(base, 2) from the C library itself, for the squares left to it.
double SquareByPow(double base);

// The double pow(base, 2) returns.
inline double Square(double base) {
  const double hi = base * base;
  return SquareIsCertain(base, hi) ? hi : SquareByPow(base);
}

// The double pow(base, exponent) returns.
double Power(double base, double exponent);

// values[i] = Power(values[i], 2) for count values: the squares that are
// certain are kept, and only the others (one in ten at most) are collected for
// pow, so no branch waits on which kind a value is.
void SquareValues(double* values, std::size_t count);

}  // namespace engine

#endif  // WORKBENCH_ENGINE_POWER_H
