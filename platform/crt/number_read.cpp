// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/crt/number_read.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "platform/crt/number_read_reference.h"

namespace crt {

const char kPromptNumberUtf8[] = "请输入一个数字。";
const char kPromptIntegerUtf8[] = "请输入一个整数。";

namespace {

using reference::IsCSpace;
using reference::IsDigit;
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Up to seven decimal digits at the start of eight bytes, read at once: the
// count of leading digit bytes and their value. The lowest byte is the first
// character. A borrow or carry between bytes starts only at a byte that is no
// digit, so every byte below the first such one is judged rightly.
struct DigitRun {
  int count;  // 8 when all eight bytes are digits
  std::uint32_t value;
};

inline DigitRun ReadDigitRun(const char* p) {
  std::uint64_t bytes;
  std::memcpy(&bytes, p, sizeof bytes);
  const std::uint64_t offsets = bytes - 0x3030303030303030ull;
  const std::uint64_t not_digit =
      (offsets | (offsets + 0x7676767676767676ull)) & 0x8080808080808080ull;
  const int count = not_digit == 0 ? 8 : std::countr_zero(not_digit) / 8;
  if (count == 0 || count == 8) return {count, 0};
  // the digits moved to the top bytes, zeros below them: eight digits with
  // leading zeros, folded in pairs, fours and the whole
  std::uint64_t digits = (offsets << (8 * (8 - count)));
  digits = (digits * 10 + (digits >> 8)) & 0x00FF00FF00FF00FFull;
  digits = (digits * 100 + (digits >> 16)) & 0x0000FFFF0000FFFFull;
  digits = (digits * 10000 + (digits >> 32)) & 0xFFFFFFFFull;
  return {count, static_cast<std::uint32_t>(digits)};
}

constexpr std::uint64_t kDigitScales[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

double ReadDecimalPrefix(std::string_view text, std::size_t* used) {
  // One pass measures the prefix and gathers its significant digits. When at
  // most 15 of them are not zero and the power of ten is within 10^±22, both
  // the digits and the power are exact doubles and one multiplication or
  // division rounds correctly; anything else goes to the full conversion.
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* p = begin;
  while (p < end && IsCSpace(*p)) ++p;
  const char* const number = p;
  // Signs come in any mix in a matrix, so they are taken without a branch.
  const char sign = p < end ? *p : '\0';
  const bool negative = sign == '-';
  p += (sign == '-') | (sign == '+');
  std::uint64_t mantissa = 0;
  int significant = 0;  // digits in the mantissa, leading zeros left out
  int exponent = 0;     // the power of ten the mantissa is scaled by
  bool any_digit = false;
  if (end - p >= 17) {
    // The usual short number, "-0.523423" or "1.5e-005": at most seven digits
    // before the point and seven after it, each run read at once. Its digits,
    // leading zeros included, are at most fourteen, so the mantissa and the
    // exponent are what the digit-by-digit loops below would find and the
    // exact path is taken as there. Anything longer goes to those loops.
    const DigitRun whole = ReadDigitRun(p);
    if (whole.count < 8) {
      const char* q = p + whole.count;
      if (*q != '.') {
        if (whole.count > 0) {
          mantissa = whole.value;
          significant = whole.count;
          any_digit = true;
          p = q;
        }
      } else {
        const DigitRun fraction = ReadDigitRun(q + 1);
        if (fraction.count < 8 && whole.count + fraction.count > 0) {
          mantissa = std::uint64_t{whole.value} * kDigitScales[fraction.count] + fraction.value;
          significant = whole.count + fraction.count;
          exponent = -fraction.count;
          any_digit = true;
          p = q + 1 + fraction.count;
        }
      }
    }
  }
  if (!any_digit) {
    for (; p < end && IsDigit(*p); ++p) {
      any_digit = true;
      if (mantissa == 0 && *p == '0') continue;
      if (significant < 19) {
        mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
        ++significant;
      } else {
        significant = 20;  // digits beyond the mantissa: no fast path
      }
    }
    if (p < end && *p == '.') {
      ++p;
      for (; p < end && IsDigit(*p); ++p) {
        any_digit = true;
        if (mantissa == 0 && *p == '0') {
          --exponent;
          continue;
        }
        if (significant < 19) {
          mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
          ++significant;
          --exponent;
        } else {
          significant = 20;
        }
      }
    }
  }
  if (!any_digit) {
    if (used) *used = 0;
    return 0.0;
  }
  if (p < end && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    bool negative_power = false;
    if (q < end && (*q == '+' || *q == '-')) {
      negative_power = *q == '-';
      ++q;
    }
    if (q < end && IsDigit(*q)) {
      int power = 0;
      for (; q < end && IsDigit(*q); ++q)
        if (power < 100000) power = power * 10 + (*q - '0');
      exponent += negative_power ? -power : power;
      p = q;
    }
  }
  const std::size_t length = static_cast<std::size_t>(p - number);
  if (used) *used = static_cast<std::size_t>(p - begin);
  if (significant <= 15 && exponent >= -22 && exponent <= 22) {
    double value = static_cast<double>(mantissa);
    value =
        exponent < 0 ? value / kExactPowersOfTen[-exponent] : value * kExactPowersOfTen[exponent];
    // value is +0 or above, so setting the sign bit negates it
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    bits |= std::uint64_t{negative} << 63;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  return reference::ConvertValidated(std::string_view(number, length));
}

bool ScanDouble(std::string_view text, double* out, std::size_t* used) {
  std::size_t consumed = 0;
  double value = ReadDecimalPrefix(text, &consumed);
  if (used) *used = consumed;
  if (consumed == 0) return false;
  *out = value;
  return true;
}

bool ParseNumberField(std::string_view text, double* out) {
  std::size_t used = 0;
  double value = ReadDecimalPrefix(text, &used);
  if (used == 0) return false;
  for (std::size_t i = used; i < text.size(); ++i)
    if (!IsBlank(text[i])) return false;
  *out = value;
  return true;
}

bool ParseIntegerField(std::string_view text, std::int64_t minimum, std::int64_t maximum,
                       std::int64_t* out) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  std::size_t end = text.size();
  while (end > i && IsBlank(text[end - 1])) --end;
  std::string_view number = text.substr(i, end - i);
  if (!number.empty() && number[0] == '+') number.remove_prefix(1);
  if (number.empty()) return false;
  std::int64_t value = 0;
  auto [stop, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || stop != number.data() + number.size()) return false;
  if (value < minimum || value > maximum) return false;
  *out = value;
  return true;
}

}  // namespace crt
