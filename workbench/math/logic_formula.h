// SPDX-License-Identifier: GPL-3.0-or-later
// Propositional formulas over the capital letters A to Z with the connectives
// "~" (not), "^" (and), "v" (or), ">" (if ... then), "-" (if and only if) and
// "#" (exclusive or): the logic page's checks, the substitution of an
// assignment and the two-stack operator-precedence evaluator.
#ifndef WORKBENCH_MATH_LOGIC_FORMULA_H
#define WORKBENCH_MATH_LOGIC_FORMULA_H

#include <cstddef>
#include <string_view>

namespace math::logic {

inline constexpr int kLetterCount = 26;
inline constexpr int kFormulaBufferSize = 1000;
// Longer formulas do not fit the buffers and are refused by the checks.
inline constexpr int kMaxFormulaLength = kFormulaBufferSize - 1;
inline constexpr int kStackSize = 1000;

// The characters a formula may consist of.
inline constexpr std::string_view kFormulaCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ()~#^v->";

// What the checks and evaluations of the logic page share.
struct FormulaWorkspace {
  int assignment[kLetterCount] = {};  // value of variables[i]
  char formula_one[kFormulaBufferSize] = {};
  char formula_two[kFormulaBufferSize] = {};
  unsigned char used[kLetterCount] = {};  // A = 0
  char variables[kLetterCount] = {};      // the used letters, alphabetically
  int variable_count = 0;
};

// 1 when previous may not stand directly before current, else 0.
int IsBadPair(char current, char previous);

// Checks formula one, copies it into its buffer and collects its variables;
// clears the assignment. 1 when accepted, 0 otherwise.
int CheckFormulaOne(FormulaWorkspace& workspace, std::string_view formula);

// Checks both formulas; the variables are the union of their letters.
int CheckBothFormulas(FormulaWorkspace& workspace, std::string_view formula_one,
                      std::string_view formula_two);

// Writes text with every variable replaced by the digit of its assignment into
// out, closed with a zero; text holds at most kMaxFormulaLength characters.
// Returns the length.
std::size_t SubstituteAssignment(const FormulaWorkspace& workspace, std::string_view text,
                                 char (&out)[kFormulaBufferSize]);

enum class Relation { kShift, kMatch, kReduce };

Relation CompareOperators(char top, char incoming);
int ApplyOperator(int a, char op, int b);

// The evaluator of substituted formulas. A formula that passes the checks without
// being well formed ("~", "A^", "()") would take an operand that is not there;
// Evaluate then stops and returns kMalformed instead of reading outside its stacks.
class LogicEvaluator {
 public:
  static constexpr int kMalformed = -1;

  int Evaluate(std::string_view text);

  // The operands the last Evaluate left on its stack: more than one when
  // values stood side by side ("A~B", "(A)(B)"), of which only the last is
  // the result.
  int OperandsLeft() const { return operand_count_; }
  // Where the text of operand k (below OperandsLeft) of the last Evaluate
  // starts, with the "~" and "(" that came before it and were applied to it.
  int OperandStart(int k) const { return operand_starts_[k]; }

 private:
  bool Reduce();

  int operands_[kStackSize];
  int operand_starts_[kStackSize];
  char operators_[kStackSize];
  int operator_positions_[kStackSize];
  int operand_count_ = 0;
  int operator_count_ = 0;
};

}  // namespace math::logic

#endif  // WORKBENCH_MATH_LOGIC_FORMULA_H
