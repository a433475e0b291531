// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal-prefix reader as it first stood: the prefix measured by one scan,
// then converted by std::from_chars (strtod on overflow and underflow). Slow
// but plainly right, it is the oracle the fast reader is tested and fuzzed
// against, and the bench's reference.
#ifndef PLATFORM_CRT_NUMBER_READ_REFERENCE_H
#define PLATFORM_CRT_NUMBER_READ_REFERENCE_H

#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>

namespace crt::reference {

inline bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
inline bool IsCSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Length of the decimal number at the start of text (sign included), 0 if none.
inline std::size_t DecimalLength(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  return i;
}

// A number that DecimalLength measured, sign included.
inline double ConvertValidated(std::string_view number) {
  bool negative = number[0] == '-';
  std::string_view magnitude = number;
  if (number[0] == '+' || number[0] == '-') magnitude.remove_prefix(1);
  double value = 0;
  auto [end, error] = std::from_chars(magnitude.data(), magnitude.data() + magnitude.size(), value,
                                      std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    // from_chars leaves the value alone on overflow and underflow; strtod gives
    // the infinity or the subnormal the runtime would.
    value = std::strtod(std::string(magnitude).c_str(), nullptr);
  }
  return negative ? -value : value;
}

inline double ReadDecimalPrefix(std::string_view text, std::size_t* used = nullptr) {
  std::size_t start = 0;
  while (start < text.size() && IsCSpace(text[start])) ++start;
  std::size_t length = DecimalLength(text.substr(start));
  if (length == 0) {
    if (used) *used = 0;
    return 0.0;
  }
  if (used) *used = start + length;
  return ConvertValidated(text.substr(start, length));
}

}  // namespace crt::reference

#endif  // PLATFORM_CRT_NUMBER_READ_REFERENCE_H
