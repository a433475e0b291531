// SPDX-License-Identifier: GPL-3.0-or-later
// The eliminations run their rows in wide loops and pair back-substitution
// steps; these tests hold them to the plain element-by-element procedure, bit
// for bit, on matrices whose rounding leaves residues and whose leading
// columns come in every order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "workbench/math/determinant.h"
#include "workbench/math/linear_system.h"
#include "workbench/math/matrix_operations.h"

namespace math {
namespace {

using Grid = std::vector<std::vector<double>>;

// Compares with exact zero, so a tiny residue counts as a leading element while minus zero does
// not. An all-zero row gives -1.
int Leading(const std::vector<double>& row, int n) {
  for (int j = 0; j < n; ++j)
    if (row[j] != 0.0) return j;
  return -1;
}

// Forward elimination, then scaling to leading ones, then back-substitution from the last row up.
// The order of the operations decides the rounding, so any rearrangement here changes the bits the
// test expects.
void PlainEchelon(int m, int n, Grid& g) {
  for (int r = 0; r < m; ++r) {
    int pivot = -1;
    // The search starts at column r, not behind the previous pivot, and takes the first column
    // with a nonzero in the remaining rows. A residue left of column r is not looked at.
    for (int j = r; j < n && pivot < 0; ++j) {
      for (int k = r; k < m && pivot < 0; ++k) {
        if (g[k][j] != 0.0) {
          std::swap(g[r], g[k]);
          pivot = j;
        }
      }
    }
    if (pivot < 0) continue;
    for (int i = r + 1; i < m; ++i) {
      // The factor is taken before the loop overwrites g[i][pivot]. The pivot column is computed
      // like the others, not set to zero, so with huge values a residue of 1e-10 or more can stay
      // there.
      double f = -g[i][pivot] / g[r][pivot];
      for (int c = pivot; c < n; ++c) {
        g[i][c] = f * g[r][c] + g[i][c];
        if (std::fabs(g[i][c]) < 1e-10) g[i][c] = 0;
      }
    }
  }
  for (int i = 0; i < m; ++i) {
    // The leading column is looked up afresh, since a surviving residue may stand before the pivot
    // the elimination used.
    int j = Leading(g[i], n);
    if (j < 0) continue;
    // Divides the rest of the row while the leading element still holds the divisor; only then
    // does it become 1.
    for (int c = j + 1; c < n; ++c) g[i][c] /= g[i][j];
    g[i][j] = 1;
  }
  for (int t = m - 1; t >= 1; --t) {
    int p = Leading(g[t], n);
    if (p < 0) continue;
    for (int q = t - 1; q >= 0; --q) {
      for (int c = p + 1; c < n; ++c) g[q][c] = g[q][c] - g[q][p] * g[t][c];
      // Cleared last, because every step of the loop above reads it as the factor.
      g[q][p] = 0;
    }
  }
}

// Gauss-Jordan as the determinant does it; false when a pivot is missing.
bool PlainGaussJordan(int n, int width, Grid& a, int* swaps) {
  // A row swap happens only when the diagonal is exactly zero, and there is no clean-up of small
  // values on the way. On false the grid stays half reduced.
  for (int i = 0; i < n; ++i) {
    if (a[i][i] == 0.0) {
      int k = i + 1;
      while (k < n && a[k][i] == 0.0) ++k;
      if (k == n) return false;
      std::swap(a[i], a[k]);
      ++*swaps;
    }
    for (int j = 0; j < n; ++j) {
      if (j == i) continue;
      double f = -a[j][i] / a[i][i];
      a[j][i] = 0;
      for (int c = 0; c < width; ++c)
        if (c != i) a[j][c] = f * a[i][c] + a[j][c];
    }
  }
  return true;
}

// Small integers, zeros and huge values: exact cancellations, residues above
// the clean-up threshold and rows whose leading columns fall out of order.
Grid Awkward(int rows, int cols, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pick(0, 9);
  std::uniform_real_distribution<double> uniform(-1, 1);
  Grid g(rows, std::vector<double>(cols));
  for (auto& row : g) {
    for (double& x : row) {
      int kind = pick(random);
      // Of ten draws, three give zero, three an integer from -4 to 5, two a value up to 1e12 in
      // size and two one below or about 1.
      x = kind < 3   ? 0.0
          : kind < 6 ? pick(random) - 4
          : kind < 8 ? uniform(random) * 1e12
                     : uniform(random);
    }
  }
  return g;
}

bool SameBits(double a, double b) {
  // Stricter than ==: 0.0 and -0.0 differ, while two NaNs with the same bits are equal.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(MatrixElimination, EchelonMatchesThePlainProcedureBitForBit) {
  const int shapes[][2] = {{2, 2}, {3, 5}, {5, 3}, {7, 14}, {12, 12}, {20, 9}, {9, 30}};
  for (unsigned seed = 1; seed <= 40; ++seed) {
    for (const auto& shape : shapes) {
      const int m = shape[0], n = shape[1];
      Grid expected = Awkward(m, n, seed);
      std::vector<double> grid(m * n);
      for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j) grid[i * n + j] = expected[i][j];
      PlainEchelon(m, n, expected);
      ReduceToEchelon(m, n, grid.data(), n);
      for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j)
          ASSERT_TRUE(SameBits(grid[i * n + j], expected[i][j]))
              << "seed " << seed << " " << m << "x" << n << " at " << i << "," << j;
    }
  }
}

TEST(MatrixElimination, DeterminantAndSolverMatchThePlainGaussJordanBitForBit) {
  static DeterminantGrid det;
  static LinearSystemGrid system;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    // Sizes run from 2 to 12. The extra column of the matrix is the right-hand side for the
    // solver.
    const int n = 2 + seed % 11;
    Grid expected = Awkward(n, n + 1, seed);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j <= n; ++j) det[i][j] = system[i][j] = expected[i][j];
    // The determinant is compared on a copy of width n, so that expected stays unreduced for the
    // solver's run of width n + 1 below.
    Grid square = expected;
    int swaps = 0;
    const bool complete = PlainGaussJordan(n, n, square, &swaps);
    const double value = ComputeDeterminant(n, det);
    if (complete) {
      double product = 1.0;
      for (int i = 0; i < n; ++i) product *= square[i][i];
      // Each swap flips the sign, so only an odd count matters.
      if (swaps % 2 == 1) product = -product;
      if (std::fabs(product) < 1e-10) product = 0;
      ASSERT_TRUE(SameBits(value, product)) << seed;
    } else {
      EXPECT_EQ(value, 0) << seed;
    }
    swaps = 0;
    // Solutions are compared only if both sides succeed; without a pivot in the plain run the
    // solver is not even called.
    if (PlainGaussJordan(n, n + 1, expected, &swaps) && SolveLinearSystem(n, system) == 0) {
      for (int i = 0; i < n; ++i) {
        double x = expected[i][n] / expected[i][i];
        if (std::fabs(x) < 1e-10) x = 0;
        ASSERT_TRUE(SameBits(system[i][n], x)) << seed;
      }
    }
  }
}

}  // namespace
}  // namespace math
