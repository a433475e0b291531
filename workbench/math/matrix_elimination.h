// SPDX-License-Identifier: GPL-3.0-or-later
// The row steps that the determinant, the linear solver and the matrix
// operations share. Each works on contiguous rows (row i starts at
// grid + i * stride) and keeps the order of operations of every element, so the
// loops vectorise without changing a single result.
#ifndef WORKBENCH_MATH_MATRIX_ELIMINATION_H
#define WORKBENCH_MATH_MATRIX_ELIMINATION_H

namespace math {

inline double* GridRow(double* grid, int stride, int row) {
  return grid + static_cast<long>(row) * stride;
}
inline const double* GridRow(const double* grid, int stride, int row) {
  return grid + static_cast<long>(row) * stride;
}

// Swaps the first width values of two rows.
void SwapRows(double* grid, int stride, int width, int first, int second);

// When the value in column col of row row is zero, swaps in (across width
// columns) the first row below it, of the first rows, whose value in that column
// is non-zero. Returns 0 when nothing had to move, 1 after a swap, -1 when every
// row below holds zero as well.
int ReplaceZeroPivot(double* grid, int stride, int rows, int width, int row, int col);

// How many rows, from the top, hold a non-zero value among their first width
// values, counting up to the first that holds none.
int CountLeadingNonZeroRows(const double* grid, int stride, int rows, int width);

// One Gauss-Jordan step: every row j other than the pivot row gets
// f × pivot row + row j over width columns, with f = −A[j][p] / A[p][p]; the
// value in the pivot column is then exactly 0.
void EliminateAroundPivot(double* grid, int stride, int rows, int width, int pivot);

// The same step for rows first to last − 1 only (the pivot row left out).
void EliminateRowsAroundPivot(double* grid, int stride, int first, int last, int width, int pivot);

// The step of EliminateAroundPivot where every earlier step has been taken by
// these two functions (or by EliminateAroundPivot) with finite factors. Left of
// the pivot the pivot row then holds exact zeros, which would leave every value
// there as it is, so only the columns from the pivot on are worked:
//  - EliminateBelowPivot works the rows below the pivot, the forward pass of an
//    elimination;
//  - EliminateFromPivotColumn works every row but the pivot row.
// Both stop at the first row whose factor is not finite (there inf × 0 would
// make the values left of the pivot NaN) and return it, untouched with every
// row after it, for the caller to finish the step over whole rows; -1 when the
// step is complete.
int EliminateBelowPivot(double* grid, int stride, int rows, int width, int pivot);
int EliminateFromPivotColumn(double* grid, int stride, int rows, int width, int pivot);

// Steps pivot to pivot + kBlockSteps − 1 of the function named alike, as one
// pass over the rows with the same values as the steps one after the other.
// Returns false, having changed nothing, where that cannot be done: a pivot of
// the block would need a row swap, a factor is not finite, the block runs past
// the grid, or the grid has more than 128 rows or columns.
inline constexpr int kBlockSteps = 4;
bool EliminateBlockBelowPivot(double* grid, int stride, int rows, int width, int pivot);
bool EliminateBlockFromPivotColumn(double* grid, int stride, int rows, int width, int pivot);

// A forward step of the echelon form over rows first_row to last_row − 1 at
// once: row j gets A[j][c] = f × pivot_row[c] + A[j][c] for c from pivot_col to
// end, with f = −A[j][pivot_col] / pivot_row[pivot_col] (to full_end where f is
// not finite), and values whose magnitude falls below 1e-10 become exactly 0.
void EliminateBelowCleaned(double* grid, int stride, int first_row, int last_row,
                           const double* pivot_row, int pivot_col, int end, int full_end);

// target[c] = target[c] − factor × source[c].
void SubtractScaledRow(double* target, const double* source, double factor, int count);

// Two subtractions in one pass over target, in this order:
// target[c] = (target[c] − first_factor × first[c]) − second_factor × second[c].
void SubtractTwoScaledRows(double* target, const double* first, double first_factor,
                           const double* second, double second_factor, int count);

}  // namespace math

#endif  // WORKBENCH_MATH_MATRIX_ELIMINATION_H
