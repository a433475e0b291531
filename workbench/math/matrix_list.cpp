// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/matrix_list.h"

#include <utility>

namespace math {
namespace {

// The white space of the C runtime's isspace in the "C" locale.
bool IsTrimmedSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

MatrixEntry MatrixList[kMatrixListCapacity];

void EraseMatrixEntry(int index, int count) {
  if (index < 0 || index >= count || count > kMatrixListCapacity) return;
  for (int i = index; i + 1 < count; ++i) MatrixList[i] = std::move(MatrixList[i + 1]);
  MatrixList[count - 1] = MatrixEntry{};
}

std::string_view TrimMatrixText(std::string_view text) {
  while (!text.empty() && IsTrimmedSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsTrimmedSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace math
