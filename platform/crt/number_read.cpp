// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/crt/number_read.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "platform/crt/number_read_reference.h"

namespace crt {

// Turns text into numbers in two stages: a scan finds where the longest decimal prefix ends, and
// only that slice goes to std::from_chars, so spellings such as "inf" never reach the converter.
// ReadDecimalPrefix joins both stages. ScanDouble and ParseNumberField build on it and judge
// success by the consumed count, because a value of 0 can't tell "0" from no number.
// ParseIntegerField goes its own way, with an integer conversion and a range check.
const char kPromptNumberUtf8[] = "请输入一个数字。";
const char kPromptIntegerUtf8[] = "请输入一个整数。";

namespace {

using reference::IsCSpace;
using reference::IsDigit;
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

double ReadDecimalPrefix(std::string_view text, std::size_t* used) {
  // A short number is read by the quick path; otherwise one pass measures the
  // prefix and gathers its significant digits. When at most 15 of them are not zero and the power
  // of ten is within 10^±22, both the digits and the power are exact doubles and one multiplication
  // or division rounds correctly; anything else goes to the full conversion.
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* p = begin;
  while (p < end && IsCSpace(*p)) ++p;
  {
    double value = 0;
    std::size_t taken = 0;
    if (ReadShortDecimal(p, end, &value, &taken)) {
      if (used) *used = static_cast<std::size_t>(p - begin) + taken;
      return value;
    }
  }
  const char* const number = p;
  // Signs come in any mix in a matrix, so they are taken without a branch.
  const char sign = p < end ? *p : '\0';
  const bool negative = sign == '-';
  p += (sign == '-') | (sign == '+');
  std::uint64_t mantissa = 0;
  int significant = 0;  // digits in the mantissa, leading zeros left out
  int exponent = 0;     // the power of ten the mantissa is scaled by
  bool any_digit = false;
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
  // An error covers values beyond 64 bits; the stop test refuses leftovers, such as the ".5" of
  // "1.5".
  if (error != std::errc() || stop != number.data() + number.size()) return false;
  if (value < minimum || value > maximum) return false;
  *out = value;
  return true;
}

}  // namespace crt
