// SPDX-License-Identifier: GPL-3.0-or-later
// The determinant works only below its pivots, the solver and the inverse only
// on the columns that can change. These tests hold them to full Gauss-Jordan
// elimination, written out plainly, over thousands of matrices of order 2 to
// 100: exact zero pivots, singular matrices, huge and tiny values whose factors
// overflow, and infinities. Results must agree bit for bit (any NaN matches any
// NaN: which NaN an operation passes on is the processor's choice).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "workbench/math/determinant.h"
#include "workbench/math/linear_system.h"
#include "workbench/math/matrix_list.h"
#include "workbench/math/matrix_operations.h"
#include "workbench/math/number_text.h"

namespace math {
namespace {

using Grid = std::vector<std::vector<double>>;

// Every row but the pivot row over every column, zero pivots replaced by the
// first row below with a non-zero value; false when there is none.
bool GaussJordan(int n, int width, Grid& a, int* swaps) {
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
      const double f = -a[j][i] / a[i][i];
      for (int c = 0; c < width; ++c) a[j][c] = f * a[i][c] + a[j][c];
      a[j][i] = 0;
    }
  }
  return true;
}

double ReferenceDeterminant(Grid a) {
  const int n = static_cast<int>(a.size());
  int swaps = 0;
  if (!GaussJordan(n, n, a, &swaps)) return 0.0;
  for (int c = 0; c < n; ++c)
    if (a[c][c] == 0.0) return 0.0;
  double d = 1.0;
  for (int c = 0; c < n; ++c) d *= a[c][c];
  if (swaps % 2 == 1) d = -d;
  return std::fabs(d) < 1e-10 ? 0.0 : d;
}

// 1 without a unique solution, else 0 and the solutions.
int ReferenceSolve(Grid a, std::vector<double>* x) {
  const int n = static_cast<int>(a.size());
  int swaps = 0;
  if (!GaussJordan(n, n + 1, a, &swaps)) return 1;
  x->assign(n, 0.0);
  for (int i = 0; i < n; ++i) {
    if (a[i][i] == 0.0) return 1;
    const double s = a[i][n] / a[i][i];
    (*x)[i] = std::fabs(s) < 1e-10 ? 0.0 : s;
  }
  return 0;
}

int Leading(const std::vector<double>& row, int n) {
  for (int j = 0; j < n; ++j)
    if (row[j] != 0.0) return j;
  return -1;
}

// Forward elimination over whole rows with the clean-up, leading values made
// 1, then back-substitution one step at a time.
void ReferenceEchelon(int m, int n, Grid& g) {
  for (int r = 0; r < m; ++r) {
    int pivot = -1;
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
      const double f = -g[i][pivot] / g[r][pivot];
      for (int c = pivot; c < n; ++c) {
        const double v = f * g[r][c] + g[i][c];
        g[i][c] = std::fabs(v) < 1e-10 ? 0.0 : v;
      }
    }
  }
  for (int i = 0; i < m; ++i) {
    const int j = Leading(g[i], n);
    if (j < 0) continue;
    for (int c = j + 1; c < n; ++c) g[i][c] = g[i][c] / g[i][j];
    g[i][j] = 1;
  }
  for (int t = m - 1; t >= 1; --t) {
    const int p = Leading(g[t], n);
    if (p < 0) continue;
    for (int q = t - 1; q >= 0; --q) {
      for (int c = p + 1; c < n; ++c) g[q][c] = g[q][c] - g[q][p] * g[t][c];
      g[q][p] = 0;
    }
  }
}

std::string ReferenceInverseText(const Grid& a) {
  const int n = static_cast<int>(a.size());
  Grid g(n, std::vector<double>(2 * n, 0.0));
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) g[i][j] = a[i][j];
    g[i][n + i] = 1.0;
  }
  ReferenceEchelon(n, 2 * n, g);
  for (int i = 0; i < n; ++i)
    if (Leading(g[i], n) < 0) return "";
  std::vector<double> right(n * n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) right[i * n + j] = g[i][n + j];
  return FormatMatrixText(right.data(), n, n, n);
}

bool Same(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

enum class Kind { kAwkward, kSmallIntegers, kSingular, kWideRange, kInfinite, kDominant };
constexpr Kind kKinds[] = {Kind::kAwkward,   Kind::kSmallIntegers, Kind::kSingular,
                           Kind::kWideRange, Kind::kInfinite,      Kind::kDominant};

// n rows of n + 1 values.
Grid MakeSystem(Kind kind, int n, std::mt19937& random) {
  std::uniform_int_distribution<int> pick(0, 9);
  std::uniform_real_distribution<double> uniform(-1, 1);
  std::uniform_int_distribution<int> power(-300, 300);
  Grid g(n, std::vector<double>(n + 1));
  for (int i = 0; i < n; ++i) {
    for (double& x : g[i]) {
      const int p = pick(random);
      switch (kind) {
        case Kind::kAwkward:
          x = p < 3   ? 0.0
              : p < 6 ? pick(random) - 4
              : p < 8 ? uniform(random) * 1e12
                      : uniform(random);
          break;
        case Kind::kSmallIntegers:
        case Kind::kSingular:
          x = p < 5 ? 0.0 : pick(random) % 5 - 2;
          break;
        case Kind::kWideRange:
          x = p < 2 ? 0.0 : uniform(random) * std::pow(10.0, power(random));
          break;
        case Kind::kInfinite:
          x = p == 0 ? (pick(random) < 5 ? HUGE_VAL : -HUGE_VAL) : uniform(random) * 1e200;
          break;
        case Kind::kDominant:
          x = uniform(random);
          break;
      }
    }
    if (kind == Kind::kDominant) g[i][i] += n;
  }
  if (kind == Kind::kSingular) {
    std::uniform_int_distribution<int> row(0, n - 1);
    const int a = row(random), b = row(random), c = row(random);
    if (pick(random) < 5) {
      for (int j = 0; j <= n; ++j) g[c][j] = g[a][j] * 2 - g[b][j];  // a combination of two rows
    } else {
      for (auto& r : g) r[c] = 0.0;  // a column of zeros
    }
  }
  return g;
}

TEST(EliminationReference, DeterminantSolverAndInverseAgreeWithFullGaussJordan) {
  static DeterminantGrid det;
  static LinearSystemGrid system;
  std::mt19937 random(2027);
  std::uniform_int_distribution<int> order(2, 100);
  int count = 0, inverses = 0, solved = 0, non_finite = 0;
  for (int round = 0; round < 400; ++round) {
    for (Kind kind : kKinds) {
      const int n = round < 40 ? 2 + round % 12 : order(random);
      const Grid g = MakeSystem(kind, n, random);
      Grid square(n);
      for (int i = 0; i < n; ++i) {
        square[i].assign(g[i].begin(), g[i].begin() + n);
        for (int j = 0; j <= n; ++j) system[i][j] = g[i][j];
        for (int j = 0; j < n; ++j) det[i][j] = g[i][j];
      }
      const double expected_det = ReferenceDeterminant(square);
      const double actual_det = ComputeDeterminant(n, det);
      ASSERT_TRUE(Same(actual_det, expected_det))
          << "kind " << static_cast<int>(kind) << " round " << round << " order " << n << ": "
          << actual_det << " against " << expected_det;
      non_finite += !std::isfinite(expected_det);

      std::vector<double> x;
      const int expected_code = ReferenceSolve(g, &x);
      ASSERT_EQ(SolveLinearSystem(n, system), expected_code) << "round " << round;
      if (expected_code == 0) {
        ++solved;
        for (int i = 0; i < n; ++i)
          ASSERT_TRUE(Same(system[i][n], x[i])) << "round " << round << " x" << i;
      }

      if (kind != Kind::kInfinite && round % 2 == 0) {
        // Stored as exact text; both sides start from the values read back.
        std::string text;
        char number[40];
        for (const auto& row : square)
          for (int j = 0; j < n; ++j) {
            std::snprintf(number, sizeof number, "%.17g ", row[j]);
            text += number;
          }
        MatrixList[0] = {n, n, text};
        std::vector<double> read(n * n);
        ASSERT_EQ(ReadNumberGrid(text, n, n, read.data(), n), n * n);
        for (int i = 0; i < n; ++i)
          for (int j = 0; j < n; ++j) square[i][j] = read[i * n + j];
        const std::string expected = ReferenceInverseText(square);
        ASSERT_EQ(RunMatrixOperation(0, -1, kMatrixInverse, nullptr), expected)
            << "kind " << static_cast<int>(kind) << " round " << round << " order " << n;
        inverses += !expected.empty();
      }
      ++count;
    }
  }
  EXPECT_EQ(count, 2400);
  // The families reach every path: solutions, singular systems, invertible
  // matrices and determinants that overflow.
  EXPECT_GT(solved, 600);
  EXPECT_LT(solved, count);
  EXPECT_GT(inverses, 300);
  EXPECT_GT(non_finite, 10);
}

}  // namespace
}  // namespace math
