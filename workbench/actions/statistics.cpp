// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/actions/statistics.h"

#include <vector>

#include "workbench/actions/number_text_messages.h"
#include "workbench/math/number_text.h"
#include "workbench/math/statistics.h"

namespace actions::statistics {

// Reads free text into a list of numbers and computes the chosen statistic over it. Empty text is
// refused before the length check, and text that yields no numbers gets the same message, so
// ComputeStatistic is never called with n = 0.
ActionResult<double> Compute(int kind, std::string_view data) {
  using Result = ActionResult<double>;
  if (data.empty()) return Result::Refused(kStatisticsNoDataMessage);
  if (math::NumberTextTooLong(data)) return Result::Refused(kNumberTextTooLongMessage);
  std::vector<double> values;
  const int n = math::ReadNumberList(data, values);
  if (n == 0) return Result::Refused(kStatisticsNoDataMessage);
  const double value = math::ComputeStatistic(kind, n, values.data());
  return Result::Shown(math::FormatResultNumber(value), value);
}

}  // namespace actions::statistics
