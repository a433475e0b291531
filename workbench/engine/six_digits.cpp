// SPDX-License-Identifier: GPL-3.0-or-later
// Rounding to six digits with one product or quotient: x·10^s is taken as a
// double, which lies within half a unit of its last place of the exact value.
// So wherever the double is not exactly on a boundary (half-way between two
// whole numbers, or at 10^5 or 10^6), the exact value lies on the same side
// and rounds the same; on a boundary the text decides. The whole number D then
// gives D·10^-s with one correctly rounded operation, since both D and the
// power of ten are exact doubles: the value any correct reading of the decimal
// text gives.
#include "workbench/engine/six_digits.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "workbench/engine/number_word.h"

namespace engine {
namespace {

using number_word::kExactPowersOfTen;

// Magnitudes whose scale 5 - floor(log10) stays within the exact powers of ten.
constexpr double kSmallest = 1e-15;
constexpr double kLargest = 1e21;

// Added to a double below 2^52 and taken away again, rounds it to the nearest
// whole number (ties to even).
constexpr double kWholeNumberShift = 4503599627370496.0;  // 2^52

// floor(log10(magnitude)) or one less, from the binary exponent e: the floor
// of e·log10(2) for 2^e <= magnitude < 2^(e+1). 78913 / 2^18 is log10(2) within
// 8e-7, and for the exponents of kSmallest to kLargest e·log10(2) is never
// within 0.01 of a whole number, so the shift gives that floor.
int DecimalExponentEstimate(double magnitude) {
  std::uint64_t bits;
  std::memcpy(&bits, &magnitude, sizeof bits);
  int binary_exponent = static_cast<int>(bits >> 52) - 1023;
  return (binary_exponent * 78913) >> 18;
}

double Scale(double magnitude, int scale) {
  return scale >= 0 ? magnitude * kExactPowersOfTen[scale] : magnitude / kExactPowersOfTen[-scale];
}

}  // namespace

double ReadWrittenNumber(const char* text, std::size_t length) {
  bool negative = text[0] == '-';
  double magnitude = ReadNumberWord(std::string_view(text + negative, length - negative));
  return negative ? -magnitude : magnitude;
}

bool SixDigitValue(double x, double& value) {
  double magnitude = std::fabs(x);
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
  double whole = (scaled + kWholeNumberShift) - kWholeNumberShift;
  if (std::fabs(whole - scaled) == 0.5) return false;
  value = scale >= 0 ? whole / kExactPowersOfTen[scale] : whole * kExactPowersOfTen[-scale];
  value = std::copysign(value, x);
  return true;
}

}  // namespace engine
