// SPDX-License-Identifier: GPL-3.0-or-later
// A checked formula compiled once into a postfix program that evaluates 64
// assignments per machine word, kLanes words per pass. It performs exactly the
// reductions of the two-stack evaluator, so its values are the evaluator's.
#ifndef WORKBENCH_MATH_LOGIC_PROGRAM_H
#define WORKBENCH_MATH_LOGIC_PROGRAM_H

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "workbench/math/logic_formula.h"

namespace math::logic {

// Assignments come in binary counting order: in assignment k the variable at
// list index i has the value of bit (variable count - 1 - i) of k.
std::uint64_t AssignmentCount(int variable_count);
// The number of 64-assignment words that cover all assignments.
std::uint64_t WordCount(int variable_count);
// The bits of a word that stand for real assignments.
std::uint64_t ValidBits(int variable_count);

class FormulaProgram {
 public:
  static constexpr int kLanes = 8;
  using Words = std::array<std::uint64_t, kLanes>;

  // Compiles a formula that passed the checks, over the workspace's variable
  // list. False when it is not well formed although the checks let it through:
  // a connective without its operands, no operand at all ("~", "A^", "()"), or a
  // ")" that closes no "(" and so would be taken for a connective ("A^)v(B").
  bool Compile(std::string_view formula, const FormulaWorkspace& workspace);

  int VariableCount() const { return variable_count_; }

  // Bit j of values[l] is the formula's value in assignment 64 * (first_word + l) + j.
  // Bits beyond the last assignment are meaningless.
  void Evaluate(std::uint64_t first_word, Words& values);

  // The value in one assignment.
  int ValueAt(std::uint64_t assignment);

  // The postfix code, for whatever else evaluates the formula symbolically
  // (the decision diagrams of the equivalence and implication tests).
  enum class Op : std::uint8_t { kPush, kNot, kAnd, kOr, kImplies, kEquivalent, kExclusive };
  struct Instruction {
    Op op;
    std::uint8_t bit;  // kPush: the variable's bit in the assignment index
  };
  const std::vector<Instruction>& Code() const { return code_; }

 private:
  bool EmitReduction(char op, int& operand_count);

  std::vector<Instruction> code_;
  std::vector<Words> stack_;
  int variable_count_ = 0;
};

}  // namespace math::logic

#endif  // WORKBENCH_MATH_LOGIC_PROGRAM_H
