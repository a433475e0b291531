// SPDX-License-Identifier: GPL-3.0-or-later
// The integral and derivative pages' compute actions: the checks the pages make
// before computing, then the computation over the given expression.
#ifndef WORKBENCH_ACTIONS_CALCULUS_H
#define WORKBENCH_ACTIONS_CALCULUS_H

#include <optional>
#include <string_view>

#include "workbench/actions/action_result.h"
#include "workbench/math/progress.h"

namespace actions::calculus {

// Refuses a precision or a depth that is not positive, otherwise stores the
// integrand and integrates from lower to upper.
ActionResult<> Integrate(std::string_view integrand, double lower, double upper, double precision,
                         int depth);

// The same, with the integral watched by the monitor (see math/progress.h);
// nullopt when the monitor stopped it.
std::optional<ActionResult<>> Integrate(std::string_view integrand, double lower, double upper,
                                        double precision, int depth,
                                        math::ProgressMonitor& monitor);

// The derivative at point, with the same checks.
ActionResult<> Differentiate(std::string_view expression, double point, double step,
                             double precision, int depth);

}  // namespace actions::calculus

#endif  // WORKBENCH_ACTIONS_CALCULUS_H
