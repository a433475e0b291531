// SPDX-License-Identifier: GPL-3.0-or-later
// The number a value becomes when it is written with "%g" and the text is read
// back by the evaluator: six significant digits, correctly rounded, and for the
// texts of infinities and NaN ("1.#INF") the value of their decimal prefix.
// The loops over x need it for every abscissa; most values are rounded here
// without writing any text.
#ifndef WORKBENCH_ENGINE_SIX_DIGITS_H
#define WORKBENCH_ENGINE_SIX_DIGITS_H

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "workbench/engine/number_word.h"

namespace engine {

namespace six_digits {

// Magnitudes whose scale 5 - floor(log10) stays within the exact powers of ten.
inline constexpr double kSmallest = 1e-15;
inline constexpr double kLargest = 1e21;

// Added to a double below 2^52 and taken away again, rounds it to the nearest
// whole number (ties to even).
inline constexpr double kWholeNumberShift = 4503599627370496.0;  // 2^52

// floor(log10(magnitude)) or one less, from the binary exponent e: the floor
// of e·log10(2) for 2^e <= magnitude < 2^(e+1). 78913 / 2^18 is log10(2) within
// 8e-7, and for the exponents of kSmallest to kLargest e·log10(2) is never
// within 0.01 of a whole number, so the shift gives that floor.
inline int DecimalExponentEstimate(double magnitude) {
  const int binary_exponent =
      static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52) - 1023;
  return (binary_exponent * 78913) >> 18;
}

inline double Scale(double magnitude, int scale) {
  using number_word::kExactPowersOfTen;
  return scale >= 0 ? magnitude * kExactPowersOfTen[scale] : magnitude / kExactPowersOfTen[-scale];
}

}  // namespace six_digits

// What the evaluator reads from "(" + text + ")" where text is what "%g"
// wrote: an optional "-" and one number word.
double ReadWrittenNumber(const char* text, std::size_t length);

// The value of "%g" of x read back, found without the text. Returns false
// when that cannot be told for certain here: a rounding that is an exact tie,
// a magnitude far from 1, a value that is not finite. Inline, for the loops
// that evaluate at one abscissa after another.
inline bool SixDigitValue(double x, double& value) {
  using namespace six_digits;
  using number_word::kExactPowersOfTen;
  const double magnitude = std::fabs(x);
  // Whole numbers below a million have six digits or fewer: "%g" writes them
  // as they are. Zero keeps its sign ("-0").
  if (magnitude < 1e6 && magnitude == (magnitude + kWholeNumberShift) - kWholeNumberShift) {
    value = x;
    return true;
  }
  if (!(magnitude >= kSmallest && magnitude < kLargest)) return false;
  int scale = 5 - DecimalExponentEstimate(magnitude);
  double scaled = Scale(magnitude, scale);
  if (scaled > 1e6) scaled = Scale(magnitude, --scale);
  if (!(scaled > 1e5 && scaled < 1e6)) return false;  // on a boundary
  // scaled lies in (1e5, 1e6): its nearest whole number, found by adding and
  // taking away 2^52, is the six digits, unless scaled is half-way (a tie, or
  // as good as one, which the text decides).
  const double whole = (scaled + kWholeNumberShift) - kWholeNumberShift;
  if (std::fabs(whole - scaled) == 0.5) return false;
  value = scale >= 0 ? whole / kExactPowersOfTen[scale] : whole * kExactPowersOfTen[-scale];
  value = std::copysign(value, x);
  return true;
}

// SixDigitValue for count values at once, without a branch on the values:
// values[i] is its value where certain[i] is 1 (where it is 0, the caller
// must write the text).
void SixDigitValues(const double* xs, std::size_t count, double* values, unsigned char* certain);

}  // namespace engine

#endif  // WORKBENCH_ENGINE_SIX_DIGITS_H
