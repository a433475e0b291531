// SPDX-License-Identifier: GPL-3.0-or-later
// The determinant page's evaluation: the order and the elements checked in the
// page's order, read into the grid and reduced.
#ifndef WORKBENCH_ACTIONS_DETERMINANT_H
#define WORKBENCH_ACTIONS_DETERMINANT_H

#include <string_view>

#include "workbench/actions/action_result.h"
#include "workbench/math/determinant.h"

namespace actions::determinant {

inline constexpr const char* kDeterminantNoOrderMessage = "请输入行列式的阶数。";
inline constexpr const char* kDeterminantOrderRangeMessage = "行列式的阶数必须在1到100之间。";
inline constexpr const char* kDeterminantCountMessage = "行列式元素输入错误，个数不正确。";

// The text is the determinant as its edit shows it; the payload its value.
ActionResult<double> Evaluate(int order, std::string_view text, math::DeterminantGrid& grid);

}  // namespace actions::determinant

#endif  // WORKBENCH_ACTIONS_DETERMINANT_H
