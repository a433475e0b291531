// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/linear_system.h"

#include <cmath>

#include "workbench/math/matrix_elimination.h"

namespace math {

int SolveLinearSystem(int n, LinearSystemGrid& grid) {
  double* cells = &grid[0][0];
  // The right-hand sides in column n must undergo the same row operations as the coefficients.
  const int width = n + 1;
  for (int i = 0; i < n; ++i) {
    if (ReplaceZeroPivot(cells, kLinearSystemStride, n, width, i, i) < 0) return 1;
    EliminateAroundPivot(cells, kLinearSystemStride, n, width, i);
  }
  for (int i = 0; i < n; ++i) {
    if (grid[i][i] == 0.0) return 1;
    double solution = grid[i][n] / grid[i][i];
    // Rounding residue becomes a plain 0, and so does a negative zero; a row left as 2x = 6 gives
    // 3.
    grid[i][n] = std::fabs(solution) < 1e-10 ? 0.0 : solution;
  }
  return 0;
}

}  // namespace math
