// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/linear_system.h"

#include <cmath>

#include "workbench/math/matrix_elimination.h"

namespace math {

int SolveLinearSystem(int n, LinearSystemGrid& grid) {
  double* cells = &grid[0][0];
  const int width = n + 1;
  bool whole_rows = false;  // once a factor is not finite, every column is worked
  for (int i = 0; i < n; ++i) {
    if (ReplaceZeroPivot(cells, kLinearSystemStride, n, width, i, i) < 0) return 1;
    if (whole_rows) {
      EliminateAroundPivot(cells, kLinearSystemStride, n, width, i);
      continue;
    }
    if (EliminateBlockFromPivotColumn(cells, kLinearSystemStride, n, width, i)) {
      i += kBlockSteps - 1;  // the pivots after it are done as well, and needed no swap
      continue;
    }
    const int stuck = EliminateFromPivotColumn(cells, kLinearSystemStride, n, width, i);
    if (stuck >= 0) {
      EliminateRowsAroundPivot(cells, kLinearSystemStride, stuck, n, width, i);
      whole_rows = true;
    }
  }
  for (int i = 0; i < n; ++i) {
    if (grid[i][i] == 0.0) return 1;
    double solution = grid[i][n] / grid[i][i];
    grid[i][n] = std::fabs(solution) < 1e-10 ? 0.0 : solution;
  }
  return 0;
}

}  // namespace math
