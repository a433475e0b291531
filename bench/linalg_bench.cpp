// SPDX-License-Identifier: GPL-3.0-or-later
// The order-100 eliminations of the determinant, the linear solver and the
// matrix page beside Eigen's partial-pivoting LU (this file is built for the
// processor it runs on, so Eigen uses its widest vectors and fused
// multiply-adds) and OpenBLAS's LAPACK (dgetrf, dgesv, dgetri; one thread, as
// our code runs) on the same well-conditioned random matrices; the reading of
// a typed 100 × 101 system; the shortest path on 50 nodes.
#include <benchmark/benchmark.h>
#include <lapacke.h>

#include <Eigen/Dense>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/crt/number_format.h"
#include "workbench/math/determinant.h"
#include "workbench/math/graph_algorithms.h"
#include "workbench/math/graph_workspace.h"
#include "workbench/math/linear_system.h"
#include "workbench/math/matrix_list.h"
#include "workbench/math/matrix_operations.h"
#include "workbench/math/number_text.h"

extern "C" void openblas_set_num_threads(int threads);

namespace {

// The inverse run writes 2 * kOrder = 200 columns and the linear system kOrder + 1 = 101, so a
// larger order must still fit the strides of the grids used below.
constexpr int kOrder = 100;

const bool kOneBlasThread = [] {
  openblas_set_num_threads(1);
  return true;
}();

// Uniform entries in [-1, 1] with a dominant diagonal: far from singular, and
// no pivot is ever zero.
Eigen::MatrixXd WellConditioned(int rows, int cols, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  Eigen::MatrixXd m(rows, cols);
  // Entries are drawn row by row, so a seed fixes the matrix. With 100 rows a diagonal entry lies
  // between 99 and 101, while the other 99 entries of a square row add up to at most 99 in
  // magnitude. In a 100 × 101 system the last column never meets i == j, so the right-hand side
  // stays small.
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) m(i, j) = uniform(random) + (i == j ? rows : 0.0);
  return m;
}

const Eigen::MatrixXd& SquareMatrix() {
  static const Eigen::MatrixXd m = WellConditioned(kOrder, kOrder, 1);
  return m;
}

const Eigen::MatrixXd& AugmentedSystem() {
  static const Eigen::MatrixXd m = WellConditioned(kOrder, kOrder + 1, 2);
  return m;
}

// Copies the first cols columns of m into a grid of the given stride.
void CopyInto(const Eigen::MatrixXd& m, double* grid, int stride) {
  // Every column of m is copied, so stride must be at least m.cols(); with a stride of 128, m(2,
  // 3) lands at grid[259]. Cells past the last column keep their old values.
  for (int i = 0; i < m.rows(); ++i)
    for (int j = 0; j < m.cols(); ++j) grid[i * stride + j] = m(i, j);
}

void BM_ComputeDeterminant(benchmark::State& state) {
  static math::DeterminantGrid grid;
  for (auto _ : state) {
    // Refilling gives each pass the same matrix whatever the previous call left in the grid. The
    // copy is timed, as is the one Eigen makes when it factors its const input.
    CopyInto(SquareMatrix(), &grid[0][0], math::kDeterminantStride);
    benchmark::DoNotOptimize(math::ComputeDeterminant(kOrder, grid));
  }
}
BENCHMARK(BM_ComputeDeterminant);

void BM_PeerEigenLuDeterminant(benchmark::State& state) {
  for (auto _ : state) {
    Eigen::PartialPivLU<Eigen::MatrixXd> lu(SquareMatrix());
    benchmark::DoNotOptimize(lu.determinant());
  }
}
BENCHMARK(BM_PeerEigenLuDeterminant);

// Row-major copies for LAPACK.
std::vector<double> RowMajor(const Eigen::MatrixXd& m) {
  std::vector<double> out(m.rows() * m.cols());
  CopyInto(m, out.data(), static_cast<int>(m.cols()));
  return out;
}

void BM_PeerLapackeDgetrfDeterminant(benchmark::State& state) {
  const std::vector<double> source = RowMajor(SquareMatrix());
  std::vector<double> a(source.size());
  lapack_int pivots[kOrder];
  for (auto _ : state) {
    a = source;
    LAPACKE_dgetrf(LAPACK_ROW_MAJOR, kOrder, kOrder, a.data(), kOrder, pivots);
    double determinant = 1.0;
    for (int i = 0; i < kOrder; ++i)
      determinant *= pivots[i] != i + 1 ? -a[i * kOrder + i] : a[i * kOrder + i];
    benchmark::DoNotOptimize(determinant);
  }
}
BENCHMARK(BM_PeerLapackeDgetrfDeterminant);

void BM_SolveLinearSystem(benchmark::State& state) {
  static math::LinearSystemGrid grid;
  for (auto _ : state) {
    CopyInto(AugmentedSystem(), &grid[0][0], math::kLinearSystemStride);
    benchmark::DoNotOptimize(math::SolveLinearSystem(kOrder, grid));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SolveLinearSystem);

void BM_PeerEigenLuSolve(benchmark::State& state) {
  // The augmented matrix is split once, outside the timing: columns 0 to 99 are the coefficients
  // and column 100 the right-hand side.
  const Eigen::MatrixXd a = AugmentedSystem().leftCols(kOrder);
  const Eigen::VectorXd b = AugmentedSystem().col(kOrder);
  for (auto _ : state) {
    // The explicit VectorXd forces the solve while the temporary factorization is alive; with
    // auto, x would be an unevaluated expression referring to a destroyed object.
    Eigen::VectorXd x = Eigen::PartialPivLU<Eigen::MatrixXd>(a).solve(b);
    benchmark::DoNotOptimize(x.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PeerEigenLuSolve);

void BM_PeerLapackeDgesv(benchmark::State& state) {
  const std::vector<double> source = RowMajor(AugmentedSystem().leftCols(kOrder));
  std::vector<double> b_source(kOrder);
  for (int i = 0; i < kOrder; ++i) b_source[i] = AugmentedSystem()(i, kOrder);
  std::vector<double> a(source.size()), b(kOrder);
  lapack_int pivots[kOrder];
  for (auto _ : state) {
    a = source;
    b = b_source;
    LAPACKE_dgesv(LAPACK_ROW_MAJOR, kOrder, 1, a.data(), kOrder, pivots, b.data(), 1);
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PeerLapackeDgesv);

// The inverse's arithmetic: [A | I] reduced to echelon form.
void BM_InverseElimination(benchmark::State& state) {
  double* grid = &math::MatrixOperandA[0][0];
  for (auto _ : state) {
    CopyInto(SquareMatrix(), grid, math::kOperandAStride);
    math::ReduceBesideIdentity(kOrder, grid, math::kOperandAStride);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_InverseElimination);

void BM_PeerEigenLuInverse(benchmark::State& state) {
  for (auto _ : state) {
    Eigen::MatrixXd inverse = Eigen::PartialPivLU<Eigen::MatrixXd>(SquareMatrix()).inverse();
    benchmark::DoNotOptimize(inverse.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PeerEigenLuInverse);

void BM_PeerLapackeDgetrfDgetri(benchmark::State& state) {
  const std::vector<double> source = RowMajor(SquareMatrix());
  std::vector<double> a(source.size());
  lapack_int pivots[kOrder];
  for (auto _ : state) {
    a = source;
    LAPACKE_dgetrf(LAPACK_ROW_MAJOR, kOrder, kOrder, a.data(), kOrder, pivots);
    LAPACKE_dgetri(LAPACK_ROW_MAJOR, kOrder, a.data(), kOrder, pivots);
    benchmark::DoNotOptimize(a.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PeerLapackeDgetrfDgetri);

void BM_ReduceToEchelon(benchmark::State& state) {
  double* grid = &math::MatrixOperandA[0][0];
  for (auto _ : state) {
    CopyInto(SquareMatrix(), grid, math::kOperandAStride);
    // Only the left 100 columns take part here, so the gap to the inverse run shows the cost of
    // carrying the identity half along.
    math::ReduceToEchelon(kOrder, kOrder, grid, math::kOperandAStride);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ReduceToEchelon);

// The matrix as the page stores it: its "%g" text.
const std::string& StoredMatrixText() {
  static const std::string text =
      math::FormatMatrixText(SquareMatrix().transpose().eval().data(), kOrder, kOrder, kOrder);
  return text;
}

// The whole inverse button: the stored text read, reduced and written back.
void BM_RunMatrixOperationInverse(benchmark::State& state) {
  math::MatrixList[0] = {kOrder, kOrder, StoredMatrixText()};
  for (auto _ : state) benchmark::DoNotOptimize(math::RunMatrixOperation(0, -1, 'r', nullptr));
}
BENCHMARK(BM_RunMatrixOperationInverse);

// The button's reading alone: the stored text into the operand grid.
void BM_ReadStoredMatrixText(benchmark::State& state) {
  const std::string& text = StoredMatrixText();
  for (auto _ : state) {
    benchmark::DoNotOptimize(math::ReadNumberGrid(text, kOrder, kOrder, &math::MatrixOperandA[0][0],
                                                  math::kOperandAStride));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ReadStoredMatrixText);

// std::from_chars walking the same text, its separators skipped by hand.
void BM_PeerFromCharsStoredMatrixText(benchmark::State& state) {
  const std::string& text = StoredMatrixText();
  const char* const end = text.data() + text.size();
  for (auto _ : state) {
    const char* p = text.data();
    for (int i = 0; i < kOrder; ++i) {
      double* row = math::MatrixOperandA[i];
      for (int j = 0; j < kOrder; ++j) {
        while (*p == ',' || *p == '\r' || *p == '\n') ++p;
        p = std::from_chars(p, end, row[j]).ptr;
      }
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PeerFromCharsStoredMatrixText);

// The button's writing alone: the inverse's 10,000 numbers as its text.
const double* InverseGrid() {
  static const Eigen::MatrixXd inverse = SquareMatrix().inverse().transpose();
  return inverse.data();
}

void BM_FormatInverseText(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(math::FormatMatrixText(InverseGrid(), kOrder, kOrder, kOrder));
}
BENCHMARK(BM_FormatInverseText);

// The C library's "%g" writing the same text (its exponents keep two digits).
void BM_PeerSnprintfInverseText(benchmark::State& state) {
  const double* grid = InverseGrid();
  for (auto _ : state) {
    std::string out;
    out.reserve(kOrder * kOrder * 10);
    char number[64];
    for (int i = 0; i < kOrder; ++i) {
      for (int j = 0; j < kOrder; ++j) {
        out.append(number, static_cast<std::size_t>(
                               std::snprintf(number, sizeof number, "%g", grid[i * kOrder + j])));
        out += j < kOrder - 1 ? "," : ",\r\n";
      }
    }
    out.resize(out.size() - 3);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_PeerSnprintfInverseText);

// A 100 × 101 system typed with 15 significant digits, one equation a line.
const std::string& TypedSystem() {
  static const std::string text = [] {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> uniform(-1000.0, 1000.0);
    std::string out;
    for (int i = 0; i < kOrder; ++i) {
      for (int j = 0; j <= kOrder; ++j) {
        out += crt::Sprintf("%.15g", uniform(random));
        out += j < kOrder ? " " : "\r\n";
      }
    }
    return out;
  }();
  return text;
}

void BM_ReadNumberGridSystem(benchmark::State& state) {
  static math::LinearSystemGrid grid;
  const std::string& text = TypedSystem();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        math::ReadNumberGrid(text, kOrder, kOrder + 1, &grid[0][0], math::kLinearSystemStride));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadNumberGridSystem);

// The C library's strtod walking the same text.
void BM_PeerStrtodSystem(benchmark::State& state) {
  // One slot for each of the 10,100 numbers in the text; the array's length, not the end of the
  // text, stops the loop below.
  static double values[kOrder * (kOrder + 1)];
  const std::string& text = TypedSystem();
  for (auto _ : state) {
    const char* p = text.c_str();
    for (double& value : values) {
      char* end = nullptr;
      // strtod skips leading white space, so spaces and line ends need no handling, and end is
      // where the next number's search begins.
      value = std::strtod(p, &end);
      p = end;
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_PeerStrtodSystem);

// A dense directed graph of 50 nodes with weights 1 to 100, and a few missing
// edges.
const math::GraphGrid& DenseGraph() {
  static math::GraphGrid grid = {};
  // The initializer of this static fills the grid once, on the first call. A drawn weight of 0 is
  // a missing edge, about 24 of the 2,450 off-diagonal cells.
  static bool made = [] {
    std::mt19937 random(4);
    std::uniform_int_distribution<int> weight(0, 100);
    for (int i = 0; i < math::kMaxGraphNodes; ++i)
      for (int j = 0; j < math::kMaxGraphNodes; ++j) grid[i][j] = i == j ? 0 : weight(random);
    return true;
  }();
  (void)made;
  return grid;
}

void BM_ShortestPath(benchmark::State& state) {
  const math::GraphGrid& grid = DenseGraph();
  int target = 1;
  for (auto _ : state) {
    math::LoadGraph(math::kMaxGraphNodes, grid);
    benchmark::DoNotOptimize(math::ShortestPath(0, target));
    // Targets cycle through 1 to 49 and never hit the source, node 0: 48 gives 49, then 49 % 49 +
    // 1 gives 1. The time is thus an average over destinations, loading included.
    target = target % (math::kMaxGraphNodes - 1) + 1;
  }
}
BENCHMARK(BM_ShortestPath);

}  // namespace
