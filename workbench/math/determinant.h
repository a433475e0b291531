// SPDX-License-Identifier: GPL-3.0-or-later
// Determinants of order 1 to 100: the product of the pivots of Gauss-Jordan
// elimination, found by its forward pass.
#ifndef WORKBENCH_MATH_DETERMINANT_H
#define WORKBENCH_MATH_DETERMINANT_H

namespace math {

inline constexpr int kMaxDeterminantOrder = 100;
inline constexpr int kDeterminantStride = 100;
using DeterminantGrid = double[kMaxDeterminantOrder][kDeterminantStride];

// Returns the determinant of the first n rows and columns of the grid, which it
// uses as its working space (afterwards the rows below each pivot hold zeros in
// its column). Rows are swapped only to replace a zero pivot; a magnitude below
// 1e-10 gives exactly 0.
double ComputeDeterminant(int n, DeterminantGrid& grid);

}  // namespace math

#endif  // WORKBENCH_MATH_DETERMINANT_H
