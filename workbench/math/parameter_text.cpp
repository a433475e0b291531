// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/parameter_text.h"

#include "platform/crt/number_read.h"

namespace {

bool IsSeparator(char c) {
  return c == ',' || c == ' ' || c == '\xA3' || c == '\xAC';
}

}  // namespace

bool SplitParameterText(std::string_view text, ParameterValues& out) {
  out = ParameterValues{};
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsSeparator(text[i])) {
      ++i;
      continue;
    }
    std::size_t start = i;
    while (i < text.size() && !IsSeparator(text[i])) ++i;
    // The limit is tested before the write, so a 50th token returns false with the first 49 values
    // kept, and values[49] keeps the 0 set by the reset above.
    if (out.count == kMaxParameterValues) return false;
    math::NumberToken& token = out.tokens[out.count];
    // token refers into out, so ReadDecimalPrefix fills used directly in the stored entry.
    token = {start, i - start, 0};
    out.values[out.count++] = crt::ReadDecimalPrefix(text.substr(start, i - start), &token.used);
  }
  return true;
}
