// Systems of 1 to 100 linear equations by Gauss-Jordan elimination on the
// augmented matrix.
#ifndef WORKBENCH_MATH_LINEAR_SYSTEM_H
#define WORKBENCH_MATH_LINEAR_SYSTEM_H

#include <string>
#include <string_view>
#include <vector>

namespace math {

inline constexpr int kMaxLinearSystemVariables = 100;
inline constexpr int kLinearSystemStride = kMaxLinearSystemVariables + 1;
using LinearSystemGrid = double[kMaxLinearSystemVariables][kLinearSystemStride];

inline constexpr const char* kLinearSystemNoVariablesMessage = "请输入元数。";
inline constexpr const char* kLinearSystemVariablesRangeMessage = "元数必须在1到100之间。";
inline constexpr const char* kLinearSystemCountMessage = "系数矩阵输入错误，元素个数不正确。";
inline constexpr const char* kLinearSystemNoUniqueSolutionMessage = "方程组无唯一解。";

// 0 when the system of n equations (n rows of n + 1 values) has a unique
// solution, which is then in column n; 1 when it has none.
int SolveLinearSystem(int n, LinearSystemGrid& grid);

// "x%d = %lg" for each variable, x0 first (the page's list sorts them itself).
std::vector<std::string> FormatSolutionLines(int n, const LinearSystemGrid& grid);

// What the page's solve ends with.
struct LinearSystemOutcome {
  std::string message;             // shown in a message box when not empty
  bool clears_list = false;        // the page empties its list of solutions
  bool shows_fields = false;       // the page writes its fields back
  std::vector<std::string> lines;  // the solution lines to add, when solved
};

// The linear system page's solve without the window: the checks in the page's
// order, the reading into grid and the solution.
LinearSystemOutcome SolveLinearSystemText(int variables, std::string_view text,
                                          LinearSystemGrid& grid);

}  // namespace math

#endif  // WORKBENCH_MATH_LINEAR_SYSTEM_H
