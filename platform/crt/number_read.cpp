// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/crt/number_read.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace crt {

// Turns text into numbers in two stages: a scan finds where the longest decimal prefix ends, and
// only that slice goes to std::from_chars, so spellings such as "inf" never reach the converter.
// ReadDecimalPrefix joins both stages. ScanDouble and ParseNumberField build on it and judge
// success by the consumed count, because a value of 0 can't tell "0" from no number.
// ParseIntegerField goes its own way, with an integer conversion and a range check.
const char kPromptNumberUtf8[] = "请输入一个数字。";
const char kPromptIntegerUtf8[] = "请输入一个整数。";

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Length of the decimal number at the start of text (sign included), 0 if none.
std::size_t DecimalLength(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  // Digits on both sides of the point count together, so "5." and ".5" pass while "." and "-" end
  // here.
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    // Looks ahead with j and moves i only once an exponent digit is found, so "1e+" keeps length
    // 1.
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  return i;
}

// Needs a non-empty slice already measured by DecimalLength, since it reads number[0] unchecked.
// The sign is split off because from_chars refuses a leading plus; negating at the end also keeps
// "-0" a negative zero.
double ConvertValidated(std::string_view number) {
  bool negative = number[0] == '-';
  std::string_view magnitude = number;
  if (number[0] == '+' || number[0] == '-') magnitude.remove_prefix(1);
  double value = 0;
  auto [end, error] = std::from_chars(magnitude.data(), magnitude.data() + magnitude.size(),
                                      value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    // from_chars leaves the value alone on overflow and underflow; strtod gives
    // the infinity or the subnormal the runtime would.
    value = std::strtod(std::string(magnitude).c_str(), nullptr);
  }
  return negative ? -value : value;
}

}  // namespace

double ReadDecimalPrefix(std::string_view text, std::size_t* used) {
  std::size_t start = 0;
  while (start < text.size() && IsCSpace(text[start])) ++start;
  std::size_t length = DecimalLength(text.substr(start));
  if (length == 0) {
    if (used) *used = 0;
    return 0.0;
  }
  // The count includes the skipped white space: "  42" gives 4.
  if (used) *used = start + length;
  return ConvertValidated(text.substr(start, length));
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
