// SPDX-License-Identifier: GPL-3.0-or-later
// The series page's compute action for the sum and the product.
#ifndef WORKBENCH_ACTIONS_SERIES_H
#define WORKBENCH_ACTIONS_SERIES_H

#include <optional>
#include <string_view>

#include "workbench/actions/action_result.h"
#include "workbench/math/progress.h"
#include "workbench/math/series.h"

namespace actions::series {

// The sum (operation '+') or the product ('*') of the term over x = start,
// start + step, ... up to end: refuses an empty term and a step with which the
// series would never end, otherwise stores the term and accumulates.
ActionResult<> Compute(std::string_view term, double start, double end, double step,
                       char operation);

// The same, with the series watched by the monitor (see math/progress.h);
// nullopt when the monitor stopped it. An observer sees the terms as the one
// loop combines them (a picture of them, say); a refused input shows it none.
std::optional<ActionResult<>> Compute(std::string_view term, double start, double end, double step,
                                      char operation, math::ProgressMonitor& monitor,
                                      SeriesObserver* observer = nullptr);

}  // namespace actions::series

#endif  // WORKBENCH_ACTIONS_SERIES_H
