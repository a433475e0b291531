// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/determinant.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "workbench/math/matrix_elimination.h"

namespace math {
namespace {

constexpr int kStride = kDeterminantStride;

// Gauss-Jordan also carries every row above the pivot along. Those rows never
// feed a later pivot, and their diagonal values stay as they are (the pivot
// row holds exact zeros left of its pivot), so the forward pass alone gives the
// same product - unless a factor for one of those rows is not finite, where
// inf × 0 turns its diagonal value into NaN. Brings rows 0 to steps − 1 to
// where Gauss-Jordan has them once pivots 0 to steps − 1 are done: row j meets
// pivots j + 1, j + 2, ... in turn, each pivot row as the forward pass left it.
void CarryUpperRows(double* cells, int n, int steps) {
  for (int i = 1; i < steps; ++i) EliminateRowsAroundPivot(cells, kStride, 0, i, n, i);
}

// True when no row above a pivot can reach a value or factor beyond 1e300 in
// Gauss-Jordan, judged from the forward pass alone: a step adds at most
// largest / smallest pivot times a row's largest magnitude to it.
bool UpperRowsStayFinite(const double* cells, int n) {
  double largest = 0.0;
  double smallest_pivot = DBL_MAX;
  for (int i = 0; i < n; ++i) {
    const double* row = GridRow(cells, kStride, i);
    for (int c = i; c < n; ++c) {
      const double magnitude = std::fabs(row[c]);
      if (!(magnitude <= DBL_MAX)) return false;
      largest = std::max(largest, magnitude);
    }
    smallest_pivot = std::min(smallest_pivot, std::fabs(row[i]));
  }
  const double growth = (1.0 + largest / smallest_pivot) * (1.0 + 1e-12);
  double bound = largest / std::min(smallest_pivot, 1.0);
  for (int k = 1; k < n; ++k) {
    bound *= growth;
    if (!(bound <= 1e300)) return false;
  }
  return true;
}

}  // namespace

double ComputeDeterminant(int n, DeterminantGrid& grid) {
  double* cells = &grid[0][0];
  int swaps = 0;
  bool whole_rows = false;  // Gauss-Jordan over every row from here on
  for (int i = 0; i < n; ++i) {
    int moved = ReplaceZeroPivot(cells, kStride, n, n, i, i);
    if (moved < 0) return 0.0;
    swaps += moved;
    if (whole_rows) {
      EliminateAroundPivot(cells, kStride, n, n, i);
      continue;
    }
    if (EliminateBlockBelowPivot(cells, kStride, n, n, i)) {
      i += kBlockSteps - 1;  // the pivots after it are done as well, and needed no swap
      continue;
    }
    const int stuck = EliminateBelowPivot(cells, kStride, n, n, i);
    if (stuck >= 0) {
      CarryUpperRows(cells, n, i);
      EliminateRowsAroundPivot(cells, kStride, 0, i, n, i);
      EliminateRowsAroundPivot(cells, kStride, stuck, n, n, i);
      whole_rows = true;
    }
  }
  if (!whole_rows && !UpperRowsStayFinite(cells, n)) CarryUpperRows(cells, n, n);
  for (int c = 0; c < n; ++c)
    if (grid[c][c] == 0.0) return 0.0;
  double determinant = 1.0;
  for (int c = 0; c < n; ++c) determinant *= grid[c][c];
  if (swaps % 2 == 1) determinant = -determinant;
  return std::fabs(determinant) < 1e-10 ? 0.0 : determinant;
}

}  // namespace math
