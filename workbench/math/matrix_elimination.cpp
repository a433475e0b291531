// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/matrix_elimination.h"

#include <cmath>
#include <utility>

namespace math {
namespace {

constexpr double kCleanUpBelow = 1e-10;

// The row loops are the whole cost of an elimination; where the processor has
// AVX2 they run four values at a time. FMA stays off, so every element is still
// a product rounded, then a sum rounded.
#define ROW_KERNEL __attribute__((target_clones("avx2", "default")))

ROW_KERNEL void AddScaledRow(double* __restrict target, const double* __restrict source,
                             double factor, int count) {
  for (int c = 0; c < count; ++c) target[c] = factor * source[c] + target[c];
}

}  // namespace

void SwapRows(double* grid, int stride, int width, int first, int second) {
  double* a = GridRow(grid, stride, first);
  double* b = GridRow(grid, stride, second);
  for (int c = 0; c < width; ++c) std::swap(a[c], b[c]);
}

int ReplaceZeroPivot(double* grid, int stride, int rows, int width, int row, int col) {
  if (GridRow(grid, stride, row)[col] != 0.0) return 0;
  for (int k = row + 1; k < rows; ++k) {
    if (GridRow(grid, stride, k)[col] != 0.0) {
      SwapRows(grid, stride, width, row, k);
      return 1;
    }
  }
  return -1;
}

int CountLeadingNonZeroRows(const double* grid, int stride, int rows, int width) {
  int count = 0;
  for (; count < rows; ++count) {
    const double* row = GridRow(grid, stride, count);
    bool any = false;
    for (int c = 0; c < width && !any; ++c) any = row[c] != 0.0;
    if (!any) break;
  }
  return count;
}

void EliminateAroundPivot(double* grid, int stride, int rows, int width, int pivot) {
  const double* pivot_row = GridRow(grid, stride, pivot);
  const double pivot_value = pivot_row[pivot];
  for (int j = 0; j < rows; ++j) {
    if (j == pivot) continue;
    double* row = GridRow(grid, stride, j);
    const double factor = -row[pivot] / pivot_value;
    // The pivot column is computed with the others and then overwritten: one
    // unbroken loop, and the same values as leaving that column out.
    AddScaledRow(row, pivot_row, factor, width);
    row[pivot] = 0.0;
  }
}

ROW_KERNEL void AddScaledRowCleaned(double* __restrict target, const double* __restrict source,
                                    double factor, int count) {
  for (int c = 0; c < count; ++c) {
    const double value = factor * source[c] + target[c];
    target[c] = std::fabs(value) < kCleanUpBelow ? 0.0 : value;
  }
}

ROW_KERNEL void SubtractScaledRow(double* __restrict target, const double* __restrict source,
                                  double factor, int count) {
  for (int c = 0; c < count; ++c) target[c] = target[c] - factor * source[c];
}

ROW_KERNEL void SubtractTwoScaledRows(double* __restrict target, const double* __restrict first,
                                      double first_factor, const double* __restrict second,
                                      double second_factor, int count) {
  for (int c = 0; c < count; ++c)
    target[c] = (target[c] - first_factor * first[c]) - second_factor * second[c];
}

}  // namespace math
