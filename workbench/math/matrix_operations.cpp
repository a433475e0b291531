// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/matrix_operations.h"

#include <cmath>

#include "workbench/math/matrix_elimination.h"
#include "workbench/math/matrix_list.h"
#include "workbench/math/number_text.h"

namespace math {

double MatrixOperandA[kMaxMatrixSize][kOperandAStride];
double MatrixOperandB[kMaxMatrixSize][kOperandBStride];

namespace {

double ProductGrid[kMaxMatrixSize][kMaxMatrixSize];

void LoadOperand(const MatrixEntry& entry, double* grid, int stride) {
  ReadNumberGrid(entry.text, entry.rows, entry.cols, grid, stride);
}

// First non-zero column of a row among its first n values, -1 when none.
int LeadingColumn(const double* row, int n) {
  for (int j = 0; j < n; ++j)
    if (row[j] != 0.0) return j;
  return -1;
}

// Columns from clean_from on hold only exact zeros (never −0), ones and values
// the clean-up left alone (of magnitude 1e-10 or more) - the identity beside
// the inverse's matrix. There a column in which the pivot row holds 0 would
// stay as it is (t + f × 0 = t, and t is not cleaned), so the pass stops at the
// pivot row's last non-zero value, for rows whose factor is finite.
void EliminateForward(int m, int n, double* grid, int stride, int clean_from) {
  for (int r = 0; r < m; ++r) {
    int pivot_col = -1;
    for (int j = r; j < n && pivot_col < 0; ++j)
      if (ReplaceZeroPivot(grid, stride, m, n, r, j) >= 0) pivot_col = j;
    if (pivot_col < 0) continue;
    const double* pivot_row = GridRow(grid, stride, r);
    int end = n;
    while (end > clean_from && end > pivot_col + 1 && pivot_row[end - 1] == 0.0) --end;
    EliminateBelowCleaned(grid, stride, r + 1, m, pivot_row, pivot_col, end, n);
  }
}

void NormaliseLeadingValues(int m, int n, double* grid, int stride) {
  for (int i = 0; i < m; ++i) {
    double* row = GridRow(grid, stride, i);
    const int j = LeadingColumn(row, n);
    if (j < 0) continue;
    for (int c = j + 1; c < n; ++c) row[c] = row[c] / row[j];
    row[j] = 1.0;
  }
}

// One back-substitution step of row t (leading column p) on row q.
void SubstituteRow(double* row, const double* leading_row, int p, int n) {
  SubtractScaledRow(row + p + 1, leading_row + p + 1, row[p], n - p - 1);
  row[p] = 0.0;
}

// Steps t and t − 1 on row q in one pass, once step t has reached row t − 1,
// whose leading column p1 lies left of p. Step t leaves the columns up to p
// alone and sets column p to 0; step t − 1 then works on that.
void SubstituteRowTwice(double* row, const double* row_t, int p, const double* row_t1, int p1,
                        int n) {
  const double factor_t = row[p];
  const double factor_t1 = row[p1];
  SubtractScaledRow(row + p1 + 1, row_t1 + p1 + 1, factor_t1, p - p1 - 1);
  row[p] = 0.0 - factor_t1 * row_t1[p];
  SubtractTwoScaledRows(row + p + 1, row_t + p + 1, factor_t, row_t1 + p + 1, factor_t1, n - p - 1);
  row[p1] = 0.0;
}

// Each step reads and writes every row above it; two steps share one pass
// wherever the leading columns allow, which halves the traffic through memory.
void SubstituteBack(int m, int n, double* grid, int stride) {
  int t = m - 1;
  while (t >= 1) {
    const double* row_t = GridRow(grid, stride, t);
    const int p = LeadingColumn(row_t, n);
    if (p < 0) {
      --t;
      continue;
    }
    double* row_t1 = GridRow(grid, stride, t - 1);
    SubstituteRow(row_t1, row_t, p, n);
    const int p1 = t >= 2 ? LeadingColumn(row_t1, n) : -1;
    const bool paired = p1 >= 0 && p1 < p;
    for (int q = t - 2; q >= 0; --q) {
      double* row = GridRow(grid, stride, q);
      if (paired)
        SubstituteRowTwice(row, row_t, p, row_t1, p1, n);
      else
        SubstituteRow(row, row_t, p, n);
    }
    t -= paired ? 2 : 1;
  }
}

// True when none of the first n rows holds only zeros among its first n
// values: the reduced matrix has full rank. A row's own diagonal value, the
// reduction's 1 at full rank, settles it without the scan of the row.
bool EveryRowNonZero(const double* grid, int stride, int n) {
  for (int i = 0; i < n; ++i) {
    const double* row = GridRow(grid, stride, i);
    if (row[i] == 0.0 && LeadingColumn(row, n) < 0) return false;
  }
  return true;
}

std::string SumOrDifference(int a, int b, char op) {
  const MatrixEntry& first = MatrixList[a];
  LoadOperand(first, &MatrixOperandA[0][0], kOperandAStride);
  LoadOperand(MatrixList[b], &MatrixOperandB[0][0], kOperandBStride);
  for (int i = 0; i < first.rows; ++i) {
    double* result = MatrixOperandA[i];
    const double* other = MatrixOperandB[i];
    for (int j = 0; j < first.cols; ++j)
      result[j] = op == kMatrixSum ? result[j] + other[j] : result[j] - other[j];
  }
  return FormatMatrixText(&MatrixOperandA[0][0], first.rows, first.cols, kOperandAStride);
}

std::string Product(int a, int b) {
  const MatrixEntry& first = MatrixList[a];
  const MatrixEntry& second = MatrixList[b];
  LoadOperand(first, &MatrixOperandA[0][0], kOperandAStride);
  LoadOperand(second, &MatrixOperandB[0][0], kOperandBStride);
  // Row by row, k outermost: each element still sums its products in the order
  // k = 0, 1, ... starting from 0, and every inner loop runs along a row.
  for (int i = 0; i < first.rows; ++i) {
    double* result = ProductGrid[i];
    for (int j = 0; j < second.cols; ++j) result[j] = 0.0;
    for (int k = 0; k < first.cols; ++k) {
      const double factor = MatrixOperandA[i][k];
      const double* row = MatrixOperandB[k];
      for (int j = 0; j < second.cols; ++j) result[j] += factor * row[j];
    }
  }
  return FormatMatrixText(&ProductGrid[0][0], first.rows, second.cols, kMaxMatrixSize);
}

std::string Echelon(int a, int* rank) {
  const MatrixEntry& entry = MatrixList[a];
  double* grid = &MatrixOperandA[0][0];
  LoadOperand(entry, grid, kOperandAStride);
  ReduceToEchelon(entry.rows, entry.cols, grid, kOperandAStride);
  if (rank) *rank = CountLeadingNonZeroRows(grid, kOperandAStride, entry.rows, entry.cols);
  return FormatMatrixText(grid, entry.rows, entry.cols, kOperandAStride);
}

std::string Inverse(int a) {
  const MatrixEntry& entry = MatrixList[a];
  const int n = entry.rows;
  double* grid = &MatrixOperandA[0][0];
  LoadOperand(entry, grid, kOperandAStride);
  ReduceBesideIdentity(n, grid, kOperandAStride);
  if (!EveryRowNonZero(grid, kOperandAStride, n)) return "";
  return FormatMatrixText(&MatrixOperandA[0][n], n, n, kOperandAStride);
}

}  // namespace

void ReduceToEchelon(int m, int n, double* grid, int stride) {
  EliminateForward(m, n, grid, stride, n);
  NormaliseLeadingValues(m, n, grid, stride);
  SubstituteBack(m, n, grid, stride);
}

void ReduceBesideIdentity(int n, double* grid, int stride) {
  for (int i = 0; i < n; ++i) {
    double* row = GridRow(grid, stride, i);
    for (int j = 0; j < n; ++j) row[n + j] = j == i ? 1.0 : 0.0;
  }
  EliminateForward(n, 2 * n, grid, stride, n);
  NormaliseLeadingValues(n, 2 * n, grid, stride);
  SubstituteBack(n, 2 * n, grid, stride);
}

std::string RunMatrixOperation(int a, int b, char op, int* rank) {
  switch (op) {
    case kMatrixSum:
    case kMatrixDifference:
      return SumOrDifference(a, b, op);
    case kMatrixProduct:
      return Product(a, b);
    case kMatrixEchelon:
      return Echelon(a, rank);
    case kMatrixInverse:
      return Inverse(a);
    default:
      return "";
  }
}

}  // namespace math
