// The series page's compute action for the sum and the product.
#ifndef WORKBENCH_ACTIONS_SERIES_H
#define WORKBENCH_ACTIONS_SERIES_H

#include <string_view>

#include "workbench/actions/action_result.h"

namespace actions {

// The sum (operation '+') or the product ('*') of the term over x = start,
// start + step, ... up to end: refuses an empty term and a step with which the
// series would never end, otherwise stores the term and accumulates.
ActionResult<> ComputeSeries(std::string_view term, double start, double end, double step,
                             char operation);

}  // namespace actions

#endif  // WORKBENCH_ACTIONS_SERIES_H
