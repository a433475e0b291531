// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a number field or a number text: the decimal-prefix reader never
// reads past the text, agrees with strtod on the prefix it accepts, and the
// field readers accept only what the prefix reader covers.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/crt/number_read.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::size_t used = 0;
  double value = crt::ReadDecimalPrefix(text, &used);
  if (used > size) __builtin_trap();
  if (used > 0) {
    std::string prefix(text.substr(0, used));
    char* end = nullptr;
    double expected = std::strtod(prefix.c_str(), &end);
    if (end != prefix.c_str() + used) __builtin_trap();  // strtod reads the same prefix
    if (!(expected == value)) __builtin_trap();
  } else if (value != 0) {
    __builtin_trap();
  }
  double field = 0;
  if (crt::ParseNumberField(text, &field) && used == 0) __builtin_trap();
  std::int64_t integer = 0;
  crt::ParseIntegerField(text, -1000000, 1000000, &integer);
  if (integer < -1000000 || integer > 1000000) __builtin_trap();
  return 0;
}
