// SPDX-License-Identifier: GPL-3.0-or-later
// The equivalence and implication tests decided without trying assignments:
// both compiled formulas become reduced ordered binary decision diagrams over
// one variable order, in which equal functions are the same node. A diagram
// that would outgrow its node budget gives up, and the caller enumerates.
#ifndef WORKBENCH_MATH_LOGIC_DECISION_H
#define WORKBENCH_MATH_LOGIC_DECISION_H

#include <cstddef>
#include <optional>

#include "workbench/math/logic_computations.h"
#include "workbench/math/logic_program.h"

namespace math::logic {

// Enough for every formula that fits the page's buffers and has a diagram of
// practical size; a diagram this large takes some tens of milliseconds.
inline constexpr std::size_t kDiagramNodeBudget = std::size_t{1} << 18;

// Whether the test holds for the two programs (compiled over one workspace);
// none when the diagrams would need more than node_budget nodes.
std::optional<bool> DecideByDiagram(FormulaTest test, const FormulaProgram& one,
                                    const FormulaProgram& two,
                                    std::size_t node_budget = kDiagramNodeBudget);

}  // namespace math::logic

#endif  // WORKBENCH_MATH_LOGIC_DECISION_H
