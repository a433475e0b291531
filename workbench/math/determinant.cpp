// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/determinant.h"

#include <cmath>

#include "workbench/math/matrix_elimination.h"

namespace math {

double ComputeDeterminant(int n, DeterminantGrid& grid) {
  double* cells = &grid[0][0];
  int swaps = 0;
  for (int i = 0; i < n; ++i) {
    // A negative result ends the work at once with 0; otherwise the value counts towards the sign.
    int moved = ReplaceZeroPivot(cells, kDeterminantStride, n, n, i, i);
    if (moved < 0) return 0.0;
    swaps += moved;
    EliminateAroundPivot(cells, kDeterminantStride, n, n, i);
  }
  // A zero here settles the result before the product, where an overflowed partial product times 0
  // would give NaN.
  for (int c = 0; c < n; ++c)
    if (grid[c][c] == 0.0) return 0.0;
  double determinant = 1.0;
  for (int c = 0; c < n; ++c) determinant *= grid[c][c];
  // Each row exchange flips the sign, so only parity matters: three swaps turn a product of 6 into
  // -6.
  if (swaps % 2 == 1) determinant = -determinant;
  return std::fabs(determinant) < 1e-10 ? 0.0 : determinant;
}

}  // namespace math
