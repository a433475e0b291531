// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/actions/logic.h"

#include <string>
#include <utility>

namespace actions::logic {

namespace {

// What the user is shown of a normal form; nullopt when it was stopped.
std::optional<ActionResult<>> NormalFormResult(math::logic::NormalFormStatus status,
                                               std::string text) {
  // The text is used only for kDone, which leaves the switch; every other status returns early and
  // drops whatever was passed in. Only kStopped yields nullopt, so an empty optional is distinct
  // from a refusal.
  switch (status) {
    case math::logic::NormalFormStatus::kFormulaError:
      return ActionResult<>::Refused(kFormulaErrorMessage);
    case math::logic::NormalFormStatus::kTooLong:
      return ActionResult<>::Refused(kNormalFormTooLongMessage);
    case math::logic::NormalFormStatus::kStopped:
      return std::nullopt;
    case math::logic::NormalFormStatus::kDone:
      break;
  }
  return ActionResult<>::Shown(std::move(text));
}

}  // namespace

ActionResult<std::unique_ptr<math::logic::TruthTable>> BuildTruthTable(std::string_view formula) {
  using Result = ActionResult<std::unique_ptr<math::logic::TruthTable>>;
  auto table = std::make_unique<math::logic::TruthTable>();
  if (!table->Build(formula)) return Result::Refused(kFormulaErrorMessage);
  // The header is taken in its own statement because the table is moved into the payload in the
  // next one, and after that move this pointer is null.
  std::string header = table->Header();
  return Result::Shown(std::move(header), std::move(table));
}

ActionResult<> Test(math::logic::FormulaTest test, std::string_view formula_one,
                    std::string_view formula_two) {
  const std::optional<bool> holds = math::logic::TestFormulas(test, formula_one, formula_two);
  // An empty optional means the formulas gave no answer, whereas a contained false is a valid
  // negative answer. Testing the optional itself, not its value, keeps the two apart.
  if (!holds) return ActionResult<>::Refused(kFormulaErrorMessage);
  // Every test other than kEquivalence is worded as an implication, so a new FormulaTest value
  // would need its own branch here.
  if (test == math::logic::FormulaTest::kEquivalence)
    return ActionResult<>::Shown(*holds ? kEquivalentMessage : kNotEquivalentMessage);
  return ActionResult<>::Shown(*holds ? kImpliesMessage : kNotImpliesMessage);
}

ActionResult<> PrincipalForm(math::logic::NormalForm form, std::string_view formula) {
  std::string text;
  const math::logic::NormalFormStatus status =
      math::logic::PrincipalNormalForm(form, formula, text);
  // Dereferencing without a check relies on this overload, which passes no monitor, never getting
  // kStopped, the one status for which NormalFormResult returns nullopt. The monitored overload
  // returns the optional as it is.
  return *NormalFormResult(status, std::move(text));
}

std::optional<ActionResult<>> PrincipalForm(math::logic::NormalForm form, std::string_view formula,
                                            math::ProgressMonitor& monitor) {
  std::string text;
  const math::logic::NormalFormStatus status =
      math::logic::PrincipalNormalForm(form, formula, text, monitor);
  return NormalFormResult(status, std::move(text));
}

}  // namespace actions::logic
