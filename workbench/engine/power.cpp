// SPDX-License-Identifier: GPL-3.0-or-later
// pow(x, 2) and the product x*x differ in about four cases in a thousand: the
// product is the correctly rounded square, while pow, which goes through a
// logarithm and an exponential, is within 0.54 of a unit in the last place of
// the exact square (glibc's bound) and may round the other way when the exact
// square lies near the middle between two doubles. The exact square is
// hi + lo: the product and its rounding error, which a fused multiply-add
// gives exactly (glibc's fma uses the processor's instruction where there is
// one). When lo is zero the square is a double, which pow returns exactly.
// When |lo| is at most 0.4 unit, every other double is at least 0.6 unit from
// the exact square, farther than pow may be, so pow gives hi too. The rest
// goes to pow: about one square in five.
#include "workbench/engine/power.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

// Where the rounding error is a normal double: the square lies between 2^-800
// and 2^800.
constexpr double kSmallestBase = 0x1p-400;
constexpr double kLargestBase = 0x1p400;
constexpr std::uint64_t kExponentBits = 0x7FF0000000000000;
constexpr std::uint64_t kFractionBits = 0x000FFFFFFFFFFFFF;

// The square of base, or NaN when pow must answer.
double SquareWithoutPow(double base) {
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
  return std::fabs(lo) <= 0.4 * unit ? hi : kAskPow;
}

}  // namespace

// The exponent stays a variable: a compiler turns pow(x, 2.0) into x * x.
double Power(double base, double exponent) {
  if (exponent == 2) {
    const double square = SquareWithoutPow(base);
    if (!std::isnan(square)) return square;
  }
  return std::pow(base, exponent);
}

}  // namespace engine
