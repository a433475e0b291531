// SPDX-License-Identifier: GPL-3.0-or-later
// The five operations of the matrix page on entries of MatrixList: sum,
// difference, product, reduced row echelon form with rank, inverse.
#ifndef WORKBENCH_MATH_MATRIX_OPERATIONS_H
#define WORKBENCH_MATH_MATRIX_OPERATIONS_H

#include <string>

namespace math {

inline constexpr int kMaxMatrixSize = 100;
// The first operand has room for the inverse's [A | I]: n rows of 2n values.
inline constexpr int kOperandAStride = 2 * kMaxMatrixSize;
inline constexpr int kOperandBStride = kMaxMatrixSize;
extern double MatrixOperandA[kMaxMatrixSize][kOperandAStride];
extern double MatrixOperandB[kMaxMatrixSize][kOperandBStride];

inline constexpr char kMatrixSum = '+';
inline constexpr char kMatrixDifference = '-';
inline constexpr char kMatrixProduct = '*';
inline constexpr char kMatrixEchelon = 'h';
inline constexpr char kMatrixInverse = 'r';

// Reduces the first m rows and n columns of grid (stride values per row) to
// reduced row echelon form in place. Pivots are the first non-zero values, never
// chosen by size; elimination leaves values below 1e-10 in magnitude as 0.
void ReduceToEchelon(int m, int n, double* grid, int stride);

// The inverse's arithmetic: writes the identity beside the n × n matrix in
// the first n columns of grid (stride at least 2n) and reduces [A | I] as
// ReduceToEchelon would, the identity's zeros left alone where they stay zero.
// A has an inverse when its n leading values all lie in the first n columns;
// the inverse is then in columns n to 2n − 1.
void ReduceBesideIdentity(int n, double* grid, int stride);

// Loads entries a and b (b only for the two-operand selectors) into the operand
// grids and returns the result as FormatMatrixText writes it. "h" stores the
// rank in *rank; "r" returns "" for a singular matrix. The caller has checked
// the choice, the shapes and that no size exceeds 100.
std::string RunMatrixOperation(int a, int b, char op, int* rank);

}  // namespace math

#endif  // WORKBENCH_MATH_MATRIX_OPERATIONS_H
