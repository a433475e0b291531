// SPDX-License-Identifier: GPL-3.0-or-later
// The linear system page's solve: the checks in the page's order, the reading
// into the augmented matrix and the solution lines.
#ifndef WORKBENCH_ACTIONS_LINEAR_SYSTEM_H
#define WORKBENCH_ACTIONS_LINEAR_SYSTEM_H

#include <string>
#include <string_view>
#include <vector>

#include "workbench/actions/action_result.h"
#include "workbench/math/linear_system.h"

namespace actions::linear_system {

inline constexpr const char* kLinearSystemNoVariablesMessage = "请输入元数。";
inline constexpr const char* kLinearSystemVariablesRangeMessage = "元数必须在1到100之间。";
inline constexpr const char* kLinearSystemCountMessage = "系数矩阵输入错误，元素个数不正确。";
inline constexpr const char* kLinearSystemNoUniqueSolutionMessage = "方程组无唯一解。";

// What a solve leaves on the page, refused or not: once the variable count and
// the text's length pass, the list of solutions is emptied; once the elements
// were read, the fields are written back.
struct Solution {
  bool solutions_cleared = false;
  bool fields_written_back = false;
  // "x%d = %lg" for each variable, x0 first (the page's list sorts them itself).
  std::vector<std::string> lines;
};

// The text is empty when solved: the solution is in the payload's lines.
ActionResult<Solution> Solve(int variables, std::string_view text, math::LinearSystemGrid& grid);

}  // namespace actions::linear_system

#endif  // WORKBENCH_ACTIONS_LINEAR_SYSTEM_H
