// SPDX-License-Identifier: GPL-3.0-or-later
// The one-pass decimal-prefix reader against the reader it replaced (the
// prefix scan and std::from_chars): the same characters consumed and the same
// value bit for bit, on the bytes as they come and on the bytes mapped onto the
// characters a number is made of, so long digit strings, points, exponents and
// signs come up in every arrangement.
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/crt/number_read.h"
#include "platform/crt/number_read_reference.h"

namespace {

void Compare(std::string_view text) {
  std::size_t used = 0;
  std::size_t reference_used = 0;
  double value = crt::ReadDecimalPrefix(text, &used);
  double reference = crt::reference::ReadDecimalPrefix(text, &reference_used);
  if (used != reference_used) __builtin_trap();
  if (std::memcmp(&value, &reference, sizeof value) != 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Compare(text);
  // Mostly digits, with zeros doubled, so that the fifteen-digit boundary and
  // runs of leading and trailing zeros are met often.
  static constexpr char kAlphabet[] = "0123456789000000.eE+- 1";
  std::string mapped(size, ' ');
  for (std::size_t i = 0; i < size; ++i) mapped[i] = kAlphabet[data[i] % (sizeof kAlphabet - 1)];
  Compare(mapped);
  for (std::size_t start = 0; start < mapped.size(); start += 7)
    Compare(std::string_view(mapped).substr(start));
  return 0;
}
