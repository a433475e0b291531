// SPDX-License-Identifier: GPL-3.0-or-later
// Determinants of order 1 to 100 by Gauss-Jordan elimination.
#ifndef WORKBENCH_MATH_DETERMINANT_H
#define WORKBENCH_MATH_DETERMINANT_H

namespace math {

inline constexpr int kMaxDeterminantOrder = 100;
inline constexpr int kDeterminantStride = 100;
using DeterminantGrid = double[kMaxDeterminantOrder][kDeterminantStride];

// Reduces the first n rows and columns of the grid in place and returns the
// determinant. Rows are swapped only to replace a zero pivot; a magnitude below
// 1e-10 gives exactly 0.
double ComputeDeterminant(int n, DeterminantGrid& grid);

}  // namespace math

#endif  // WORKBENCH_MATH_DETERMINANT_H
