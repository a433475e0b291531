// SPDX-License-Identifier: GPL-3.0-or-later
// "%g" as the runtime writes it against the C library's own, its exponent
// widened to three digits: any double from the input's bits, and doubles built
// from a mantissa and a decimal scale so that values next to halfway points
// and powers of ten come up often; each at a precision from the input, alone
// and in a list.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/crt/number_format.h"

namespace {

std::string LibraryG(double value, int precision) {
  if (std::isnan(value)) return crt::kNotANumberText;
  if (std::isinf(value)) return value > 0 ? crt::kPositiveInfinityText : crt::kNegativeInfinityText;
  char text[64];
  std::snprintf(text, sizeof text, "%.*g", precision, value);
  std::string widened = text;
  std::size_t e = widened.find('e');
  if (e != std::string::npos && widened.size() - (e + 2) < 3)
    widened.insert(e + 2, 3 - (widened.size() - (e + 2)), '0');
  return widened;
}

void Compare(double value, int precision) {
  char buffer[crt::kFormatGBufferSize];
  const std::size_t length = crt::FormatG(value, precision, buffer);
  const std::string expected = LibraryG(value, precision);
  if (std::string(buffer, length) != expected || buffer[length] != '\0') __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  double values[16];
  std::size_t count = 0;
  int precision = 6;
  if (size > 0) precision = data[0] % 18;  // 0 is taken as 1
  for (std::size_t at = 1; at + 8 <= size && count < 16; at += 8) {
    std::uint64_t bits;
    std::memcpy(&bits, data + at, sizeof bits);
    double value;
    if (bits & 1) {
      std::memcpy(&value, &bits, sizeof value);
    } else {
      // digits and a 5 or a run of nines after them, at a scale of 10^-45 to 10^45
      const long long digits = static_cast<long long>((bits >> 8) % 1000000000ull);
      const int scale = static_cast<int>((bits >> 1) % 91) - 45;
      value = std::stod(std::to_string(digits) + ((bits >> 7) & 1 ? "5" : "9999") + "e" +
                        std::to_string(scale));
      const int nudge = static_cast<int>((bits >> 2) % 7) - 3;  // a few ulps either way
      for (int step = 0; step < (nudge < 0 ? -nudge : nudge); ++step)
        value = std::nextafter(value, nudge < 0 ? 0.0 : 1e308);
      if ((bits >> 5) & 1) value = -value;
    }
    values[count++] = value;
  }
  const int shown = precision == 0 ? 1 : precision;
  for (std::size_t i = 0; i < count; ++i) Compare(values[i], shown);

  // the list writer gives each number as FormatG does, separator after each
  char list[16 * crt::kFormatGBufferSize];
  const std::size_t length = crt::FormatGList(values, count, precision, ';', list);
  std::string expected;
  for (std::size_t i = 0; i < count; ++i) {
    crt::AppendG(expected, values[i], precision);
    expected += ';';
  }
  if (std::string(list, length) != expected) __builtin_trap();
  return 0;
}
