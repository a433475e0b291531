// SPDX-License-Identifier: GPL-3.0-or-later
// Systems of 1 to 100 linear equations by Gauss-Jordan elimination on the
// augmented matrix.
#ifndef WORKBENCH_MATH_LINEAR_SYSTEM_H
#define WORKBENCH_MATH_LINEAR_SYSTEM_H

namespace math {

inline constexpr int kMaxLinearSystemVariables = 100;
inline constexpr int kLinearSystemStride = kMaxLinearSystemVariables + 1;
using LinearSystemGrid = double[kMaxLinearSystemVariables][kLinearSystemStride];

// 0 when the system of n equations (n rows of n + 1 values) has a unique
// solution, which is then in column n; 1 when it has none.
int SolveLinearSystem(int n, LinearSystemGrid& grid);

}  // namespace math

#endif  // WORKBENCH_MATH_LINEAR_SYSTEM_H
