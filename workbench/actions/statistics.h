// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics page's computation: the data read as a list of numbers and
// the chosen statistic of them.
#ifndef WORKBENCH_ACTIONS_STATISTICS_H
#define WORKBENCH_ACTIONS_STATISTICS_H

#include <string_view>

#include "workbench/actions/action_result.h"

namespace actions::statistics {

inline constexpr const char* kStatisticsNoDataMessage = "请输入要统计的数据。";

// kind is a math::StatisticKind (-1 when none is chosen). Refuses an empty text
// and one without numbers; the text is the statistic as its edit shows it, the
// payload its value.
ActionResult<double> Compute(int kind, std::string_view data);

}  // namespace actions::statistics

#endif  // WORKBENCH_ACTIONS_STATISTICS_H
