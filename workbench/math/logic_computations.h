// SPDX-License-Identifier: GPL-3.0-or-later
// The logic page's five computations without its window: the truth table of
// formula one, the equivalence and implication tests of the two formulas and the
// principal conjunctive and disjunctive normal forms of formula one. A formula
// that does not read, and a form too long to show, are told by codes.
#ifndef WORKBENCH_MATH_LOGIC_COMPUTATIONS_H
#define WORKBENCH_MATH_LOGIC_COMPUTATIONS_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "workbench/math/logic_formula.h"
#include "workbench/math/logic_program.h"
#include "workbench/math/progress.h"

namespace math::logic {

// A normal form longer than this is not made (NormalFormStatus::kTooLong).
// Every formula of up to 18 variables fits: 2^18 terms of at most 56 characters,
// separator included.
inline constexpr std::size_t kMaxNormalFormLength = std::size_t{16} << 20;

// The truth table of formula one, its rows made on demand from their index, so
// that any of up to 2^26 rows can be shown without building the others.
class TruthTable {
 public:
  // False when the formula does not read.
  bool Build(std::string_view formula);

  // "%c  " for each variable, then "公式".
  std::string Header() const;
  std::uint64_t RowCount() const { return AssignmentCount(workspace_.variable_count); }
  // "%d  " for each variable's value in assignment k, then "  %d" with the formula's.
  std::string Row(std::uint64_t k);
  void AppendRow(std::uint64_t k, std::string& out);

 private:
  FormulaWorkspace workspace_;
  FormulaProgram program_;
  FormulaProgram::Words cached_values_{};
  std::uint64_t cached_first_word_ = ~std::uint64_t{0};
};

enum class FormulaTest { kEquivalence, kImplication };

// The first assignment (in binary counting order) that refutes the test, or none.
std::optional<std::uint64_t> FindCounterexample(FormulaTest test, FormulaProgram& one,
                                                FormulaProgram& two);

// The page's own search: the recursion over the assignments with the substitution
// and the two-stack evaluator per assignment, over the formulas the workspace's
// check stored. It is the reference the fast search is measured and tested against.
std::optional<std::uint64_t> SearchCounterexample(FormulaTest test, FormulaWorkspace& workspace);

// Whether the test of formula one against formula two holds, decided by
// decision diagrams and, when they grow too large, by trying the assignments;
// none when either formula does not read.
std::optional<bool> TestFormulas(FormulaTest test, std::string_view formula_one,
                                 std::string_view formula_two);

enum class NormalForm { kConjunctive, kDisjunctive };

enum class NormalFormStatus { kDone, kFormulaError, kTooLong, kStopped };

// The principal form of formula one into text, its terms in binary counting
// order; text is left empty unless the status is kDone.
NormalFormStatus PrincipalNormalForm(NormalForm form, std::string_view formula, std::string& text);
// The same, telling the monitor the share of the assignments tried; kStopped
// when the monitor stopped it.
NormalFormStatus PrincipalNormalForm(NormalForm form, std::string_view formula, std::string& text,
                                     math::ProgressMonitor& monitor);

}  // namespace math::logic

#endif  // WORKBENCH_MATH_LOGIC_COMPUTATIONS_H
