// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/matrix_elimination.h"

#include <cmath>
#include <utility>

namespace math {
namespace {

constexpr double kCleanUpBelow = 1e-10;

// The row loops are the whole cost of an elimination; where the processor has
// AVX-512 or AVX2 they run eight or four values at a time. AVX-512 has fused
// multiply-adds of its own, so contraction is turned off here: every element
// is still a product rounded, then a sum rounded.
#define ROW_KERNEL \
  __attribute__((target_clones("avx512f", "avx2", "default"), optimize("fp-contract=off")))

ROW_KERNEL void AddScaledRow(double* __restrict target, const double* __restrict source,
                             double factor, int count) {
  for (int c = 0; c < count; ++c) target[c] = factor * source[c] + target[c];
}

// Two steps in one pass: target[c] = second_factor × second[c] +
// (first_factor × first[c] + target[c]), each product and sum rounded as the
// two steps one after the other round them.
ROW_KERNEL void AddTwoScaledRows(double* __restrict target, const double* __restrict first,
                                 double first_factor, const double* __restrict second,
                                 double second_factor, int count) {
  for (int c = 0; c < count; ++c)
    target[c] = second_factor * second[c] + (first_factor * first[c] + target[c]);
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
  EliminateRowsAroundPivot(grid, stride, 0, rows, width, pivot);
}

void EliminateRowsAroundPivot(double* grid, int stride, int first, int last, int width,
                              int pivot) {
  const double* pivot_row = GridRow(grid, stride, pivot);
  const double pivot_value = pivot_row[pivot];
  for (int j = first; j < last; ++j) {
    if (j == pivot) continue;
    double* row = GridRow(grid, stride, j);
    const double factor = -row[pivot] / pivot_value;
    // The pivot column is computed with the others and then overwritten: one
    // unbroken loop, and the same values as leaving that column out.
    AddScaledRow(row, pivot_row, factor, width);
    row[pivot] = 0.0;
  }
}

namespace {

// Rows first to last − 1 but the pivot row, from the pivot column on.
int EliminateTails(double* grid, int stride, int first, int last, int width, int pivot) {
  const double* pivot_row = GridRow(grid, stride, pivot);
  const double pivot_value = pivot_row[pivot];
  const int count = width - pivot;
  for (int j = first; j < last; ++j) {
    if (j == pivot) continue;
    double* row = GridRow(grid, stride, j);
    const double factor = -row[pivot] / pivot_value;
    if (!std::isfinite(factor)) return j;
    AddScaledRow(row + pivot, pivot_row + pivot, factor, count);
    row[pivot] = 0.0;
  }
  return -1;
}

// The largest number of rows whose factors TwoTails keeps at hand.
constexpr int kMaxPairedRows = 128;

// Steps pivot and pivot + 1 of EliminateTails in one pass over rows first to
// last − 1. Each row is read and written once instead of twice, which is what
// an elimination of this size waits for. Changes nothing and returns false
// where the pair cannot be taken this way: the second pivot is zero after the
// first step (its row would be swapped), or a factor is not finite.
bool TwoTails(double* grid, int stride, int first, int last, int width, int pivot) {
  if (last > kMaxPairedRows || pivot + 1 >= last) return false;
  double* pivot_row = GridRow(grid, stride, pivot);
  double* next_row = GridRow(grid, stride, pivot + 1);
  const double pivot_value = pivot_row[pivot];
  const int next = pivot + 1;
  // The next pivot row after the first step, first in its pivot column alone.
  const double next_factor = -next_row[pivot] / pivot_value;
  const double next_pivot = next_factor * pivot_row[next] + next_row[next];
  if (!std::isfinite(next_factor) || next_pivot == 0.0) return false;
  double first_factors[kMaxPairedRows];
  double second_factors[kMaxPairedRows];
  for (int j = first; j < last; ++j) {
    if (j == next) continue;
    const double* row = GridRow(grid, stride, j);
    double f1 = 0.0;
    double value = row[next];
    if (j != pivot) {
      f1 = -row[pivot] / pivot_value;
      value = f1 * pivot_row[next] + row[next];
    }
    const double f2 = -value / next_pivot;
    if (!std::isfinite(f1) || !std::isfinite(f2)) return false;
    first_factors[j] = f1;
    second_factors[j] = f2;
  }
  AddScaledRow(next_row + pivot, pivot_row + pivot, next_factor, width - pivot);
  next_row[pivot] = 0.0;
  const int count = width - next - 1;
  for (int j = first; j < last; ++j) {
    if (j == pivot || j == next) continue;
    double* row = GridRow(grid, stride, j);
    AddTwoScaledRows(row + next + 1, pivot_row + next + 1, first_factors[j], next_row + next + 1,
                     second_factors[j], count);
    row[pivot] = 0.0;
    row[next] = 0.0;
  }
  // The first pivot row meets only the second step, once every other row has
  // used it as the first step left it.
  if (first <= pivot) {
    AddScaledRow(pivot_row + next, next_row + next, second_factors[pivot], width - next);
    pivot_row[next] = 0.0;
  }
  return true;
}

}  // namespace

int EliminateBelowPivot(double* grid, int stride, int rows, int width, int pivot) {
  return EliminateTails(grid, stride, pivot + 1, rows, width, pivot);
}

int EliminateFromPivotColumn(double* grid, int stride, int rows, int width, int pivot) {
  return EliminateTails(grid, stride, 0, rows, width, pivot);
}

bool EliminateTwoBelowPivot(double* grid, int stride, int rows, int width, int pivot) {
  return TwoTails(grid, stride, pivot + 1, rows, width, pivot);
}

bool EliminateTwoFromPivotColumn(double* grid, int stride, int rows, int width, int pivot) {
  return TwoTails(grid, stride, 0, rows, width, pivot);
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
