// SPDX-License-Identifier: GPL-3.0-or-later
// The named matrices of the matrix page.
#ifndef WORKBENCH_MATH_MATRIX_LIST_H
#define WORKBENCH_MATH_MATRIX_LIST_H

#include <string>
#include <string_view>

namespace math {

struct MatrixEntry {
  int rows = 0;
  int cols = 0;
  std::string text;  // as stored by the page; holds at least rows × cols tokens
};

inline constexpr int kMatrixListCapacity = 1000;
// The page stops adding at 999 entries, one short of the array.
inline constexpr int kMatrixListLimit = 999;

// Entries 0 to the page's MatrixCount − 1 are in use; entry i belongs to item i
// of each of the page's four combo boxes.
extern MatrixEntry MatrixList[kMatrixListCapacity];

// Removes entry index of the count in use; the later entries move down one place.
void EraseMatrixEntry(int index, int count);

// The text without the white space at both ends, as the page stores it.
std::string_view TrimMatrixText(std::string_view text);

}  // namespace math

#endif  // WORKBENCH_MATH_MATRIX_LIST_H
