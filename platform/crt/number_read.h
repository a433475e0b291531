// SPDX-License-Identifier: GPL-3.0-or-later
// Number reading as atof and "%lf" do it in the Windows C runtime: the longest
// decimal prefix of a text counts, nothing else. Hexadecimal, "inf", "nan" and
// "infinity" are not numbers, so "0x10" is worth 0.
#ifndef PLATFORM_CRT_NUMBER_READ_H
#define PLATFORM_CRT_NUMBER_READ_H

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace crt {

// Reads the longest decimal prefix of text: optional leading white space,
// optional sign, digits with an optional point and fraction (at least one digit
// in all), optional exponent (e or E, optional sign, at least one digit; a bare
// "e" is not part of the number). Returns the correctly rounded value, or 0 when
// there is no number; *used (if given) receives the characters consumed, 0 when
// there is no number. Overflow gives an infinity, underflow a subnormal or 0.
double ReadDecimalPrefix(std::string_view text, std::size_t* used = nullptr);

// Eight bytes of text from p less '0' each: digits become their values.
inline std::uint64_t DigitOffsets(const char* p) {
  std::uint64_t bytes;
  std::memcpy(&bytes, p, sizeof bytes);
  return bytes - 0x3030303030303030ull;
}

// How many of those bytes are digits before the first that is not, the lowest
// byte being the first character (8 when all are). A borrow or carry between
// bytes starts only at a byte that is no digit, so every byte below the first
// such one is judged rightly.
inline int LeadingDigitCount(std::uint64_t offsets) {
  const std::uint64_t not_digit =
      (offsets | (offsets + 0x7676767676767676ull)) & 0x8080808080808080ull;
  return not_digit == 0 ? 8 : std::countr_zero(not_digit) / 8;
}

// The number eight digit values spell, the first in the lowest byte: folded
// in pairs, fours and the whole, each by one multiplication that adds a lane
// times its power of ten to the lane above it.
inline std::uint32_t FoldDigits(std::uint64_t digits) {
  digits = (digits * (10 * 256 + 1)) >> 8 & 0x00FF00FF00FF00FFull;
  digits = (digits * (100 * 65536 + 1)) >> 16 & 0x0000FFFF0000FFFFull;
  return static_cast<std::uint32_t>((digits * (10000ull << 32 | 1)) >> 32);
}

// The first count (1 to 8) digit values of offsets as a number: moved to the
// top bytes, with zeros below them.
inline std::uint32_t FoldLeadingDigits(std::uint64_t offsets, int count) {
  return FoldDigits(offsets << (8 * (8 - count)));
}

inline constexpr std::uint64_t kDigitRunScales[8] = {1,     10,     100,     1000,
                                                     10000, 100000, 1000000, 10000000};
inline constexpr double kExactPowersOfTen[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// ReadDecimalPrefix's own quick path, inline for the readers of long number
// texts, for a number that starts at p (no blanks before it) with at least 18
// bytes readable from p: optional sign, at most seven
// digits before the point and seven after it, and an optional exponent that
// keeps the power of ten within 10^±22. Then its digits (leading zeros
// included) are at most fourteen, the mantissa and the power are exact doubles,
// and one multiplication or division rounds correctly, just as the full reader
// finds. Stores the value and the characters taken and returns true; returns
// false, storing nothing, for any other text.
inline bool ReadShortDecimal(const char* p, const char* end, double* value, std::size_t* used) {
  if (end - p < 18) return false;
  const char* const start = p;
  // The words at the first three bytes are loaded at once, and the sign picks
  // two of them without a branch (signs come in any mix in a matrix): no load
  // waits for another.
  std::uint64_t at_first, at_second, at_third;
  std::memcpy(&at_first, p, sizeof at_first);
  std::memcpy(&at_second, p + 1, sizeof at_second);
  std::memcpy(&at_third, p + 2, sizeof at_third);
  const char sign = static_cast<char>(at_first);
  const bool has_sign = (sign == '-') | (sign == '+');
  const std::uint64_t pick_later = std::uint64_t{0} - has_sign;
  p += has_sign;
  const std::uint64_t whole_bytes = at_first ^ ((at_first ^ at_second) & pick_later);
  const std::uint64_t after_bytes = at_second ^ ((at_second ^ at_third) & pick_later);
  const std::uint64_t whole_offsets = whole_bytes - 0x3030303030303030ull;
  const int whole_count = LeadingDigitCount(whole_offsets);
  if (whole_count == 8) return false;
  std::int64_t mantissa = 0;
  int exponent = 0;
  // the byte after the number's digits, for the exponent's mark
  char next = static_cast<char>(whole_bytes >> (8 * whole_count));
  if (next == '.') {
    // The bytes from the one after the point, loaded beside the whole part's
    // rather than after it is found, close the gap the point leaves: the
    // digits of both runs lie side by side, and one count finds them all.
    // The '0' goes after the join, so no borrow from the point reaches them.
    const std::uint64_t keep = (std::uint64_t{1} << (8 * whole_count)) - 1;
    const std::uint64_t joined_bytes = (whole_bytes & keep) | (after_bytes & ~keep);
    const std::uint64_t joined = joined_bytes - 0x3030303030303030ull;
    int count = LeadingDigitCount(joined);
    if (count < 8) {
      if (count == 0) return false;
      mantissa = FoldLeadingDigits(joined, count);
      next = static_cast<char>(joined_bytes >> (8 * count));
    } else {  // eight digits or more: the fraction is read on its own
      const std::uint64_t fraction_offsets = DigitOffsets(p + 1 + whole_count);
      const int fraction_count = LeadingDigitCount(fraction_offsets);
      if (fraction_count == 8) return false;
      count = whole_count + fraction_count;
      if (count == 8) {
        mantissa = FoldDigits(joined);
      } else {  // at least two digits on either side
        mantissa =
            static_cast<std::int64_t>(std::uint64_t{FoldLeadingDigits(whole_offsets, whole_count)} *
                                          kDigitRunScales[fraction_count] +
                                      FoldLeadingDigits(fraction_offsets, fraction_count));
      }
      next = p[1 + count];
    }
    exponent = whole_count - count;
    p += 1 + count;
  } else {
    if (whole_count == 0) return false;
    mantissa = FoldLeadingDigits(whole_offsets, whole_count);
    p += whole_count;
  }
  if ((next | 0x20) == 'e') {
    // an exponent counts only with a digit; a bare "e" is not part of the number
    const char* q = p + 1;
    const bool negative_power = *q == '-';
    q += (*q == '-') | (*q == '+');
    if (q < end && *q >= '0' && *q <= '9') {
      int power = 0;
      for (; q < end && *q >= '0' && *q <= '9'; ++q) {
        if (power > 1000) return false;
        power = power * 10 + (*q - '0');
      }
      exponent += negative_power ? -power : power;
      if (exponent < -22 || exponent > 22) return false;
      p = q;
    }
  }
  // below 10^14, so the signed conversion takes it exactly, without the
  // unsigned one's test of the top bit
  double magnitude = static_cast<double>(mantissa);
  magnitude = exponent < 0 ? magnitude / kExactPowersOfTen[-exponent]
                           : magnitude * kExactPowersOfTen[exponent];
  // magnitude is +0 or above, so setting the sign bit negates it
  std::uint64_t bits;
  std::memcpy(&bits, &magnitude, sizeof bits);
  bits |= std::uint64_t{sign == '-'} << 63;
  std::memcpy(value, &bits, sizeof bits);
  *used = static_cast<std::size_t>(p - start);
  return true;
}

// atof: the value of the decimal prefix, 0 when there is none.
inline double Atof(std::string_view text) {
  return ReadDecimalPrefix(text);
}

// sscanf(text, "%lf", out): false (and *out untouched) when there is no number.
bool ScanDouble(std::string_view text, double* out, std::size_t* used = nullptr);

// The dialog data exchange's reading of a number field: blanks around the
// number are allowed, anything else makes the field unreadable.
bool ParseNumberField(std::string_view text, double* out);

// The same for an integer field of the given range: optional sign and decimal
// digits only.
bool ParseIntegerField(std::string_view text, std::int64_t minimum, std::int64_t maximum,
                       std::int64_t* out);

// The framework's standard prompts for an unreadable number or integer field, in
// UTF-8. Defined out of line: code that includes this header may be compiled
// with another execution character set.
extern const char kPromptNumberUtf8[];
extern const char kPromptIntegerUtf8[];

}  // namespace crt

#endif  // PLATFORM_CRT_NUMBER_READ_H
