// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/matrix_elimination.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

namespace math {
namespace {

constexpr double kCleanUpBelow = 1e-10;

// The block of steps that share one pass, and the largest grid it works on.
constexpr int kBlockRows = 128;
constexpr int kBlockColumns = 128;

// The row loops are the whole cost of an elimination; where the processor has
// AVX-512 or AVX2 they run eight or four values at a time. AVX-512 has fused
// multiply-adds of its own, so contraction is turned off here: every element
// is still a product rounded, then a sum rounded.
#if defined(__clang__)
#pragma STDC FP_CONTRACT OFF
#define ROW_KERNEL __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define ROW_KERNEL \
  __attribute__((target_clones("avx512f", "avx2", "default"), optimize("fp-contract=off")))
#endif

ROW_KERNEL void AddScaledRow(double* __restrict target, const double* __restrict source,
                             double factor, int count) {
  for (int c = 0; c < count; ++c) target[c] = factor * source[c] + target[c];
}

// kBlockSteps steps in one pass over rows first to last − 1, the block's pivot
// rows left out: for c in [begin, end), row[c] = f[3][j] × p3[c] + (f[2][j] ×
// p2[c] + (f[1][j] × p1[c] + (f[0][j] × p0[c] + row[c]))), each product and sum
// rounded as the steps one after the other round them. All rows in one call,
// so the choice of processor variant and the loop set-up are paid once a pass.
// The block's pivot columns of each row are then set to 0.
ROW_KERNEL void AddBlockToRows(double* grid, int stride, int first_row, int last_row, int pivot,
                               const double (*pivot_rows)[kBlockColumns],
                               const double (*factors)[kBlockRows], int begin, int end) {
  const double* __restrict p0 = pivot_rows[0] + begin;
  const double* __restrict p1 = pivot_rows[1] + begin;
  const double* __restrict p2 = pivot_rows[2] + begin;
  const double* __restrict p3 = pivot_rows[3] + begin;
  const int count = end - begin;
  for (int j = first_row; j < last_row; ++j) {
    if (j >= pivot && j < pivot + kBlockSteps) continue;
    double* __restrict row = GridRow(grid, stride, j) + begin;
    const double f0 = factors[0][j], f1 = factors[1][j], f2 = factors[2][j], f3 = factors[3][j];
    // The pivot rows are scratch copies, never a row of the grid.
#pragma GCC ivdep
    for (int c = 0; c < count; ++c)
      row[c] = f3 * p3[c] + (f2 * p2[c] + (f1 * p1[c] + (f0 * p0[c] + row[c])));
    for (int b = 0; b < kBlockSteps; ++b) row[pivot - begin + b] = 0.0;
  }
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

void EliminateRowsAroundPivot(double* grid, int stride, int first, int last, int width, int pivot) {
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

// The factors of the block's steps for rows first to last − 1 (the block's
// own rows give values that are not used), from their values in the block's
// pivot columns (panel[b][j], column pivot + b of row j): the steps applied to
// those columns alone, one after the other. The divisions are most of a step's
// scalar work, and here they run side by side. False when a factor is not
// finite.
ROW_KERNEL bool BlockFactors(double (*panel)[kBlockRows], double (*factors)[kBlockRows],
                             int first_row, int last_row, const double (*pivot_rows)[kBlockColumns],
                             int pivot) {
  int not_finite = 0;
  for (int i = 0; i < kBlockSteps; ++i) {
    const double* pivot_row = pivot_rows[i];
    const double pivot_value = pivot_row[pivot + i];
    double* __restrict f = factors[i];
    const double* __restrict values = panel[i];
    for (int j = first_row; j < last_row; ++j) f[j] = -values[j] / pivot_value;
    for (int j = first_row; j < last_row; ++j) not_finite |= !(std::fabs(f[j]) <= DBL_MAX);
    for (int b = i + 1; b < kBlockSteps; ++b) {
      double* __restrict later = panel[b];
      const double p = pivot_row[pivot + b];
      for (int j = first_row; j < last_row; ++j) later[j] = f[j] * p + later[j];
    }
  }
  return not_finite == 0;
}

// Steps pivot to pivot + kBlockSteps − 1 of EliminateTails over rows first to
// last − 1, each row other than the block's pivot rows read and written once
// instead of once a step, which is what an elimination of this size waits
// for. The block's pivot rows are worked out first in a scratch copy: each
// meets the steps before its own (and, when first <= pivot, those after it).
// Changes nothing and returns false where the block cannot be taken this way:
// a pivot in it is zero when its turn comes (its row would be swapped), a factor
// is not finite, or the grid is larger than the scratch space.
bool BlockTails(double* grid, int stride, int first, int last, int width, int pivot) {
  constexpr int K = kBlockSteps;
  if (last > kBlockRows || width > kBlockColumns || pivot + K > last || pivot + K > width)
    return false;
  static thread_local double block[K][kBlockColumns];  // pivot rows at their own step
  static thread_local double done[K][kBlockColumns];   // and after the block
  static thread_local double panel[K][kBlockRows];
  static thread_local double factors[K][kBlockRows];
  // The pass below starts early enough for its length to be a multiple of
  // eight, so no row ends in a scalar remainder. Left of the block its pivot
  // rows hold exact zeros, which leave those values as they are (the factors
  // are finite); the block's pivot columns are set to 0 after.
  const int padded = (width - pivot + 7) / 8 * 8;
  const int begin = width - padded > 0 ? width - padded : 0;
  for (int a = 0; a < K; ++a) {
    const double* row = GridRow(grid, stride, pivot + a);
    for (int c = begin; c < pivot; ++c) block[a][c] = 0.0;
    for (int c = pivot; c < width; ++c) block[a][c] = row[c];
    for (int i = 0; i < a; ++i) {
      const int column = pivot + i;
      const double f = -block[a][column] / block[i][column];
      if (!std::isfinite(f)) return false;
      AddScaledRow(block[a] + column, block[i] + column, f, width - column);
      block[a][column] = 0.0;
    }
    if (block[a][pivot + a] == 0.0) return false;
  }
  const bool carries_pivot_rows = first <= pivot;
  if (carries_pivot_rows) {
    for (int a = 0; a < K; ++a) {
      for (int c = pivot; c < width; ++c) done[a][c] = block[a][c];
      for (int i = a + 1; i < K; ++i) {
        const int column = pivot + i;
        const double f = -done[a][column] / block[i][column];
        if (!std::isfinite(f)) return false;
        AddScaledRow(done[a] + column, block[i] + column, f, width - column);
        done[a][column] = 0.0;
      }
    }
  }
  for (int b = 0; b < K; ++b)
    for (int j = first; j < last; ++j) panel[b][j] = GridRow(grid, stride, j)[pivot + b];
  if (!BlockFactors(panel, factors, first, last, block, pivot)) return false;
  AddBlockToRows(grid, stride, first, last, pivot, block, factors, begin, width);
  for (int a = 0; a < K; ++a) {
    if (pivot + a < first) continue;
    double* row = GridRow(grid, stride, pivot + a);
    const double* values = carries_pivot_rows ? done[a] : block[a];
    for (int c = pivot; c < width; ++c) row[c] = values[c];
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

bool EliminateBlockBelowPivot(double* grid, int stride, int rows, int width, int pivot) {
  return BlockTails(grid, stride, pivot + 1, rows, width, pivot);
}

bool EliminateBlockFromPivotColumn(double* grid, int stride, int rows, int width, int pivot) {
  return BlockTails(grid, stride, 0, rows, width, pivot);
}

ROW_KERNEL void EliminateBelowCleaned(double* grid, int stride, int first_row, int last_row,
                                      const double* pivot_row, int pivot_col, int end,
                                      int full_end) {
  const double pivot_value = pivot_row[pivot_col];
  const double* __restrict source = pivot_row + pivot_col;
  constexpr int kChunk = 128;
  double factors[kChunk];
  for (int chunk = first_row; chunk < last_row; chunk += kChunk) {
    const int rows = std::min(kChunk, last_row - chunk);
    for (int k = 0; k < rows; ++k) factors[k] = GridRow(grid, stride, chunk + k)[pivot_col];
    for (int k = 0; k < rows; ++k) factors[k] = -factors[k] / pivot_value;
    for (int k = 0; k < rows; ++k) {
      const double factor = factors[k];
      double* __restrict target = GridRow(grid, stride, chunk + k) + pivot_col;
      const int count = (std::isfinite(factor) ? end : full_end) - pivot_col;
      for (int c = 0; c < count; ++c) {
        const double value = factor * source[c] + target[c];
        target[c] = std::fabs(value) < kCleanUpBelow ? 0.0 : value;
      }
    }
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
