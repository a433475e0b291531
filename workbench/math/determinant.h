// Determinants of order 1 to 100 by Gauss-Jordan elimination.
#ifndef WORKBENCH_MATH_DETERMINANT_H
#define WORKBENCH_MATH_DETERMINANT_H

#include <string>
#include <string_view>

namespace math {

inline constexpr int kMaxDeterminantOrder = 100;
inline constexpr int kDeterminantStride = 100;
using DeterminantGrid = double[kMaxDeterminantOrder][kDeterminantStride];

inline constexpr const char* kDeterminantNoOrderMessage = "请输入行列式的阶数。";
inline constexpr const char* kDeterminantOrderRangeMessage = "行列式的阶数必须在1到100之间。";
inline constexpr const char* kDeterminantCountMessage = "行列式元素输入错误，个数不正确。";

// Reduces the first n rows and columns of the grid in place and returns the
// determinant. Rows are swapped only to replace a zero pivot; a magnitude below
// 1e-10 gives exactly 0.
double ComputeDeterminant(int n, DeterminantGrid& grid);

// The determinant page's evaluation without the window: checks the order and
// the elements in the page's order, reads them into grid and computes. Returns
// the message the page shows when it refuses (and *value is untouched), or ""
// with the determinant in *value.
std::string EvaluateDeterminant(int order, std::string_view text, DeterminantGrid& grid,
                                double* value);

}  // namespace math

#endif  // WORKBENCH_MATH_DETERMINANT_H
