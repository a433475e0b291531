// SPDX-License-Identifier: GPL-3.0-or-later
// The user-expression page's parameter text: values separated by commas,
// spaces or the bytes of the full-width comma.
#ifndef WORKBENCH_MATH_PARAMETER_TEXT_H
#define WORKBENCH_MATH_PARAMETER_TEXT_H

#include <array>
#include <cstddef>
#include <string_view>

#include "workbench/math/number_text.h"

// Fifty slots: up to 49 values and the 0 after the last one. Every slot past
// the values is 0, so a parameter letter without a value reads 0.
inline constexpr std::size_t kParameterSlots = 50;
inline constexpr std::size_t kMaxParameterValues = kParameterSlots - 1;

struct ParameterValues {
  std::array<double, kParameterSlots> values{};
  std::size_t count = 0;
  // Where each value's token lies and how much of it the number takes.
  std::array<math::NumberToken, kMaxParameterValues> tokens{};
};

// Splits text at ',', ' ', 0xA3 and 0xAC (each byte a separator by itself, so
// "，" is one; runs count once) and reads each token's decimal prefix (0 when
// there is none). Returns false, with out holding the first 49 values, when the
// text holds more than 49 values.
bool SplitParameterText(std::string_view text, ParameterValues& out);

#endif  // WORKBENCH_MATH_PARAMETER_TEXT_H
