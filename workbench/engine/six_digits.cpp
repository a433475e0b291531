// Rounding to six digits with one exact product or quotient: x·10^s is taken
// as a double and the sign of its rounding error (fma gives the error of a
// product and the remainder of a quotient exactly), which is all the rounding
// to a whole number needs unless the double lies exactly half-way. The whole
// number D then gives D·10^-s with one correctly rounded operation, since both
// D and the power of ten are exact doubles: the value any correct reading of
// the decimal text gives.
#include "workbench/engine/six_digits.h"

#include <cmath>
#include <string_view>

#include "workbench/engine/number_word.h"

namespace engine {
namespace {

using number_word::kExactPowersOfTen;

// Magnitudes whose scale 5 - floor(log10) stays within the exact powers of ten.
constexpr double kSmallest = 1e-15;
constexpr double kLargest = 1e21;

// x·10^scale as a double and the sign of what it lacks of the exact value.
struct Scaled {
  double rounded;
  double error_sign;  // > 0 when the exact value is larger, 0 when exact
};

Scaled Scale(double magnitude, int scale) {
  if (scale >= 0) {
    double power = kExactPowersOfTen[scale];
    double product = magnitude * power;
    return {product, std::fma(magnitude, power, -product)};
  }
  double power = kExactPowersOfTen[-scale];
  double quotient = magnitude / power;
  return {quotient, std::fma(-quotient, power, magnitude)};
}

// Whether the exact value of scaled is at least bound (a double).
bool AtLeast(const Scaled& scaled, double bound) {
  return scaled.rounded > bound || (scaled.rounded == bound && scaled.error_sign >= 0);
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
  if (magnitude < 1e6 && magnitude == std::floor(magnitude)) {
    value = x;
    return true;
  }
  if (!(magnitude >= kSmallest && magnitude < kLargest)) return false;
  // floor(log10(magnitude)) from the binary exponent, at most one too small.
  int exponent = static_cast<int>(std::floor(std::ilogb(magnitude) * 0.30102999566398120));
  int scale = 5 - exponent;
  Scaled scaled = Scale(magnitude, scale);
  if (AtLeast(scaled, 1e6)) scaled = Scale(magnitude, --scale);
  if (!AtLeast(scaled, 1e5) || AtLeast(scaled, 1e6)) return false;  // not for any finite x
  // scaled lies in [1e5, 1e6): its rounding to a whole number is the six digits.
  double whole = std::floor(scaled.rounded);
  double fraction = scaled.rounded - whole;  // exact
  if (fraction == 0.5) {
    if (scaled.error_sign == 0) return false;  // a tie: "%g" rounds it to even
    if (scaled.error_sign > 0) whole += 1;
  } else if (fraction > 0.5) {
    whole += 1;
  }
  value = scale >= 0 ? whole / kExactPowersOfTen[scale] : whole * kExactPowersOfTen[-scale];
  if (x < 0) value = -value;
  return true;
}

}  // namespace engine
