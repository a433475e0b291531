// SPDX-License-Identifier: GPL-3.0-or-later
// The logic page's five computations: the truth table of formula one, the
// equivalence and implication tests of the two formulas, and the principal
// conjunctive and disjunctive normal forms of formula one.
#ifndef WORKBENCH_ACTIONS_LOGIC_H
#define WORKBENCH_ACTIONS_LOGIC_H

#include <memory>
#include <optional>
#include <string_view>

#include "workbench/actions/action_result.h"
#include "workbench/math/logic_computations.h"
#include "workbench/math/progress.h"

namespace actions::logic {

inline constexpr const char* kFormulaErrorMessage = "公式输入错误。";
inline constexpr const char* kEquivalentMessage = "两公式等价。";
inline constexpr const char* kNotEquivalentMessage = "两公式不等价。";
inline constexpr const char* kImpliesMessage = "公式一蕴含公式二。";
inline constexpr const char* kNotImpliesMessage = "公式一不蕴含公式二。";
inline constexpr const char* kNormalFormTooLongMessage =
    "主范式的长度超过16777216个字符，无法显示。";

// The text is the table's header; the payload makes its rows on demand.
ActionResult<std::unique_ptr<math::logic::TruthTable>> BuildTruthTable(std::string_view formula);

// The message of the test of formula one against formula two.
ActionResult<> Test(math::logic::FormulaTest test, std::string_view formula_one,
                    std::string_view formula_two);

// The principal form of formula one.
ActionResult<> PrincipalForm(math::logic::NormalForm form, std::string_view formula);
// The same, watched by the monitor (see math/progress.h); nullopt when the
// monitor stopped it.
std::optional<ActionResult<>> PrincipalForm(math::logic::NormalForm form, std::string_view formula,
                                            math::ProgressMonitor& monitor);

}  // namespace actions::logic

#endif  // WORKBENCH_ACTIONS_LOGIC_H
