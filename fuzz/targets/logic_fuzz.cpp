// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the logic page's two formulas (split at the first line break):
// the checks, and for formulas of at most eight variables all five computations.
// The compiled word-parallel program must agree with the two-stack evaluator in
// every assignment, and the fast equivalence and implication searches with the
// page's own recursion.
#include <cstdint>
#include <optional>
#include <string>

#include "workbench/math/logic_computations.h"
#include "workbench/math/logic_formula.h"
#include "workbench/math/logic_program.h"

namespace {

constexpr int kVariableCap = 8;

void CompareEvaluators(std::string_view formula, math::logic::FormulaWorkspace& workspace) {
  math::logic::FormulaProgram program;
  bool compiled = program.Compile(formula, workspace);
  static math::logic::LogicEvaluator evaluator;
  std::uint64_t count = math::logic::AssignmentCount(workspace.variable_count);
  for (std::uint64_t k = 0; k < count; ++k) {
    for (int i = 0; i < workspace.variable_count; ++i)
      workspace.assignment[i] = static_cast<int>((k >> (workspace.variable_count - 1 - i)) & 1);
    char substituted[math::logic::kFormulaBufferSize];
    math::logic::SubstituteAssignment(workspace, formula, substituted);
    int slow = evaluator.Evaluate(substituted);
    if (!compiled) continue;  // refused formulas are never evaluated by the page
    if (slow == math::logic::LogicEvaluator::kMalformed) __builtin_trap();
    if (program.ValueAt(k) != slow) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t split = input.find('\n');
  std::string_view one = input.substr(0, split);
  std::string_view two = split == std::string_view::npos ? "" : input.substr(split + 1);

  static math::logic::FormulaWorkspace workspace;
  workspace = {};
  if (math::logic::CheckFormulaOne(workspace, one) && workspace.variable_count <= kVariableCap) {
    CompareEvaluators(one, workspace);
    math::logic::TruthTable table;
    if (table.Build(one)) {
      std::string text = table.Header();
      for (std::uint64_t k = 0; k < table.RowCount(); ++k) table.AppendRow(k, text);
    }
    std::string form;
    math::logic::PrincipalNormalForm(math::logic::NormalForm::kConjunctive, one, form);
    math::logic::PrincipalNormalForm(math::logic::NormalForm::kDisjunctive, one, form);
  }
  workspace = {};
  if (math::logic::CheckBothFormulas(workspace, one, two) &&
      workspace.variable_count <= kVariableCap) {
    math::logic::FormulaProgram first;
    math::logic::FormulaProgram second;
    bool compiled = first.Compile(one, workspace) && second.Compile(two, workspace);
    for (math::logic::FormulaTest test :
         {math::logic::FormulaTest::kEquivalence, math::logic::FormulaTest::kImplication}) {
      std::optional<bool> holds = math::logic::TestFormulas(test, one, two);
      if (!compiled) continue;
      math::logic::FormulaWorkspace search_workspace = workspace;
      std::optional<std::uint64_t> counterexample =
          math::logic::FindCounterexample(test, first, second);
      if (counterexample != math::logic::SearchCounterexample(test, search_workspace))
        __builtin_trap();
      if (holds != !counterexample.has_value()) __builtin_trap();
    }
  }
  return 0;
}
