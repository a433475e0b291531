// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/logic_computations.h"

#include <algorithm>
#include <bit>

#include "workbench/math/logic_decision.h"

namespace math::logic {

namespace {

// Variable 0 sits in the highest of the variable_count bits, so counting assignments upwards
// changes the last variable fastest: with three variables, assignment 6 (110) gives 1 for index 0
// and 0 for index 2.
int ValueOf(std::uint64_t assignment, int variable_count, int index) {
  return static_cast<int>((assignment >> (variable_count - 1 - index)) & 1);
}

// Bits of the assignments of word values that refute the test.
std::uint64_t RefutingBits(FormulaTest test, std::uint64_t one, std::uint64_t two) {
  // Works on 64 assignments at once: exclusive or marks the bits where the formulas differ, and
  // one & ~two those where the first is true and the second false.
  return test == FormulaTest::kEquivalence ? one ^ two : one & ~two;
}

bool Refutes(FormulaTest test, int one, int two) {
  return test == FormulaTest::kEquivalence ? one != two : one == 1 && two == 0;
}

// The page's recursion: assignment[d] takes 0, then 1, the alphabetically first
// variable being the most significant digit.
struct PlainSearch {
  FormulaTest test;
  FormulaWorkspace& workspace;
  std::size_t length_one;
  std::size_t length_two;
  // Counts the assignments that passed before the refuting one, which makes it that assignment's
  // number in counting order.
  std::uint64_t index = 0;
  bool found = false;

  void Run(int depth) {
    if (found) return;
    if (depth < workspace.variable_count) {
      // Testing found here as well keeps the callers up the recursion from overwriting the
      // assignment digits once a refutation is known.
      for (int value = 0; value <= 1 && !found; ++value) {
        workspace.assignment[depth] = value;
        Run(depth + 1);
      }
      return;
    }
    char text[kFormulaBufferSize];
    LogicEvaluator evaluator;
    SubstituteAssignment(workspace, {workspace.formula_one, length_one}, text);
    int one = evaluator.Evaluate(text);
    SubstituteAssignment(workspace, {workspace.formula_two, length_two}, text);
    int two = evaluator.Evaluate(text);
    if (Refutes(test, one, two)) {
      found = true;
    } else {
      ++index;
    }
  }
};

// With variables a and b and assignment 2 (a = 1, b = 0), the conjunctive form gets (~avb) and the
// disjunctive form (a^~b).
void AppendTerm(NormalForm form, const FormulaWorkspace& workspace, std::uint64_t assignment,
                std::string& text) {
  bool conjunctive = form == NormalForm::kConjunctive;
  if (!text.empty()) text += conjunctive ? '^' : 'v';
  text += '(';
  for (int i = 0; i < workspace.variable_count; ++i) {
    if (i > 0) text += conjunctive ? 'v' : '^';
    // A maxterm negates the variables that are 1, a minterm those that are 0.
    if (ValueOf(assignment, workspace.variable_count, i) == (conjunctive ? 1 : 0)) text += '~';
    text += workspace.variables[i];
  }
  text += ')';
}

// Both forms' loop; the monitor, when there is one, hears from it every
// kEvaluationsPerReport assignments.
NormalFormStatus CollectTerms(NormalForm form, std::string_view formula, std::string& text,
                              math::ProgressMonitor* monitor) {
  text.clear();
  FormulaWorkspace workspace;
  FormulaProgram program;
  // The check has to come first, since compiling takes the workspace it filled.
  if (!CheckFormulaOne(workspace, formula) || !program.Compile(formula, workspace)) {
    return NormalFormStatus::kFormulaError;
  }
  int variable_count = workspace.variable_count;
  std::uint64_t words = WordCount(variable_count);
  std::uint64_t valid = ValidBits(variable_count);
  constexpr std::uint64_t kAssignmentsPerPass = 64 * FormulaProgram::kLanes;
  // The lower limit of 1 keeps the modulus below from being zero when one pass covers more
  // assignments than a report interval.
  constexpr std::uint64_t kPassesPerReport =
      std::max<std::uint64_t>(1, math::kEvaluationsPerReport / kAssignmentsPerPass);
  FormulaProgram::Words values;
  std::uint64_t pass = 0;
  for (std::uint64_t first = 0; first < words; first += FormulaProgram::kLanes, ++pass) {
    // Pass 0 is skipped, so a formula that fits in one report interval finishes without consulting
    // the monitor.
    if (monitor && pass > 0 && pass % kPassesPerReport == 0 &&
        !monitor->Continue(static_cast<double>(first) / static_cast<double>(words))) {
      text.clear();
      return NormalFormStatus::kStopped;
    }
    program.Evaluate(first, values);
    // The last pass can reach beyond the final word when there are fewer words than lanes; the
    // second condition ignores those lanes.
    for (std::uint64_t l = 0; l < FormulaProgram::kLanes && first + l < words; ++l) {
      // Maxterms come from the assignments that make the formula false.
      std::uint64_t terms = (form == NormalForm::kConjunctive ? ~values[l] : values[l]) & valid;
      // Clearing the lowest set bit each time visits the terms in ascending order: 10100 yields
      // bit 2, then bit 4.
      for (; terms != 0; terms &= terms - 1) {
        AppendTerm(form, workspace, 64 * (first + l) + std::countr_zero(terms), text);
        // Tested after each append, so the text overshoots the limit by at most one term before it
        // is dropped.
        if (text.size() > kMaxNormalFormLength) {
          text.clear();
          return NormalFormStatus::kTooLong;
        }
      }
    }
  }
  return NormalFormStatus::kDone;
}

}  // namespace

bool TruthTable::Build(std::string_view formula) {
  // Cached values belong to the previous formula. No row maps to this all-ones word number,
  // because k / 64 stays below 2^58, so the next row must evaluate afresh.
  cached_first_word_ = ~std::uint64_t{0};
  return CheckFormulaOne(workspace_, formula) == 1 && program_.Compile(formula, workspace_);
}

std::string TruthTable::Header() const {
  std::string header;
  for (int i = 0; i < workspace_.variable_count; ++i) {
    header += workspace_.variables[i];
    header += "  ";
  }
  return header + "公式";
}

std::string TruthTable::Row(std::uint64_t k) {
  std::string row;
  AppendRow(k, row);
  return row;
}

void TruthTable::AppendRow(std::uint64_t k, std::string& out) {
  std::uint64_t word = k / 64;
  // Rounds down to the start of a pass, so neighbouring rows share one evaluation. Row 200 lies in
  // word 3, bit 8.
  std::uint64_t first_word = word - word % FormulaProgram::kLanes;
  if (first_word != cached_first_word_) {
    program_.Evaluate(first_word, cached_values_);
    cached_first_word_ = first_word;
  }
  for (int i = 0; i < workspace_.variable_count; ++i) {
    out += static_cast<char>('0' + ValueOf(k, workspace_.variable_count, i));
    out += "  ";
  }
  out += "  ";
  out += static_cast<char>('0' + ((cached_values_[word - first_word] >> (k % 64)) & 1));
}

// Both programs must be compiled against the same workspace: the first one's variable count drives
// the loop for both, and a bit must mean the same assignment in each.
std::optional<std::uint64_t> FindCounterexample(FormulaTest test, FormulaProgram& one,
                                                FormulaProgram& two) {
  int variable_count = one.VariableCount();
  std::uint64_t words = WordCount(variable_count);
  std::uint64_t valid = ValidBits(variable_count);
  FormulaProgram::Words values_one;
  FormulaProgram::Words values_two;
  for (std::uint64_t first = 0; first < words; first += FormulaProgram::kLanes) {
    one.Evaluate(first, values_one);
    two.Evaluate(first, values_two);
    for (std::uint64_t l = 0; l < FormulaProgram::kLanes && first + l < words; ++l) {
      std::uint64_t refuting = RefutingBits(test, values_one[l], values_two[l]) & valid;
      // Words and bits are both scanned upwards, so the lowest set bit of the first non-zero word
      // is the earliest counterexample.
      if (refuting != 0) return 64 * (first + l) + std::countr_zero(refuting);
    }
  }
  return std::nullopt;
}

std::optional<std::uint64_t> SearchCounterexample(FormulaTest test, FormulaWorkspace& workspace) {
  // The lengths are measured once here rather than at each leaf, which requires both stored
  // formulas to be null-terminated.
  PlainSearch search{test, workspace, std::char_traits<char>::length(workspace.formula_one),
                     std::char_traits<char>::length(workspace.formula_two)};
  search.Run(0);
  if (!search.found) return std::nullopt;
  return search.index;
}

std::optional<bool> TestFormulas(FormulaTest test, std::string_view formula_one,
                                 std::string_view formula_two) {
  FormulaWorkspace workspace;
  FormulaProgram one;
  FormulaProgram two;
  if (!CheckBothFormulas(workspace, formula_one, formula_two) ||
      !one.Compile(formula_one, workspace) || !two.Compile(formula_two, workspace)) {
    return std::nullopt;
  }
  // The condition asks whether the diagrams reached a verdict, not what it was: a decided false is
  // returned here too, and an empty result falls through to the exhaustive search.
  if (std::optional<bool> decided = DecideByDiagram(test, one, two)) return decided;
  return !FindCounterexample(test, one, two).has_value();
}

NormalFormStatus PrincipalNormalForm(NormalForm form, std::string_view formula, std::string& text) {
  // Without a monitor the loop is never interrupted, so kStopped cannot come back from this
  // overload.
  return CollectTerms(form, formula, text, nullptr);
}

NormalFormStatus PrincipalNormalForm(NormalForm form, std::string_view formula, std::string& text,
                                     math::ProgressMonitor& monitor) {
  return CollectTerms(form, formula, text, &monitor);
}

}  // namespace math::logic
