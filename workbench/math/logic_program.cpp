// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/logic_program.h"

#include <algorithm>

namespace math::logic {
namespace {

// Word patterns of the assignment bits below 6: bit j of kLowBitPatterns[p] is
// bit p of j.
constexpr std::uint64_t kLowBitPatterns[6] = {0xAAAAAAAAAAAAAAAAULL, 0xCCCCCCCCCCCCCCCCULL,
                                              0xF0F0F0F0F0F0F0F0ULL, 0xFF00FF00FF00FF00ULL,
                                              0xFFFF0000FFFF0000ULL, 0xFFFFFFFF00000000ULL};

}  // namespace

// Compiles a checked formula into postfix instructions and runs them on 64 assignments per machine
// word, several words at a time. An assignment is a number whose bits are the variables' values,
// and bit j of word w holds the formula's value for assignment 64 * w + j. Compile orders the
// operators by the evaluator's precedence function and measures the stack needed; Evaluate relies
// on that size, so it may run only after Compile has returned true. The small functions here give
// the number of assignments and words and the bits that count.
std::uint64_t AssignmentCount(int variable_count) {
  return std::uint64_t{1} << variable_count;
}

// Up to six variables fit in one word; eight have 256 assignments and need 4 words.
std::uint64_t WordCount(int variable_count) {
  return variable_count <= 6 ? 1 : std::uint64_t{1} << (variable_count - 6);
}

// Two variables have 4 assignments, giving the mask 0xF. Six or more are handled apart, since
// shifting a 64-bit value by 64 is undefined.
std::uint64_t ValidBits(int variable_count) {
  return variable_count >= 6 ? ~std::uint64_t{0} : (std::uint64_t{1} << (1 << variable_count)) - 1;
}

bool FormulaProgram::Compile(std::string_view formula, const FormulaWorkspace& workspace) {
  variable_count_ = workspace.variable_count;
  int bit_of_letter[kLetterCount];
  std::fill(std::begin(bit_of_letter), std::end(bit_of_letter), -1);
  for (int i = 0; i < variable_count_; ++i) {
    // The first variable gets the highest bit, so counting upwards varies the last letter fastest.
    // With A, B, C, assignment 5 (binary 101) means A = 1, B = 0, C = 1.
    bit_of_letter[workspace.variables[i] - 'A'] = variable_count_ - 1 - i;
  }
  code_.clear();
  // No formula that passed the checks is longer, so the operators waiting fit.
  if (formula.size() > static_cast<std::size_t>(kMaxFormulaLength)) return false;
  code_.reserve(formula.size());
  char operators[kFormulaBufferSize];
  std::size_t waiting = 0;
  int operand_count = 0;
  int deepest = 0;
  std::size_t i = 0;
  while (i < formula.size()) {
    char c = formula[i];
    if (c >= 'A' && c <= 'Z') {
      // The workspace must come from a check that included this formula; a letter missing from its
      // list has no bit.
      if (bit_of_letter[c - 'A'] < 0) return false;
      code_.push_back({Op::kPush, static_cast<std::uint8_t>(bit_of_letter[c - 'A'])});
      // Evaluate does not test its stack bounds, so the peak is tracked here. "AvB^C" pushes three
      // operands before its first connective and needs three entries.
      deepest = std::max(deepest, ++operand_count);
      ++i;
    } else if (waiting == 0) {
      operators[waiting++] = c;
      ++i;
    } else {
      switch (CompareOperators(operators[waiting - 1], c)) {
        case Relation::kShift:
          operators[waiting++] = c;
          ++i;
          break;
        case Relation::kMatch:
          --waiting;
          ++i;
          break;
        case Relation::kReduce:
          // The character is not consumed; it meets the next waiting operator on the following
          // round.
          if (!EmitReduction(operators[waiting - 1], operand_count)) return false;
          --waiting;
          break;
      }
    }
  }
  for (; waiting > 0; --waiting) {
    if (!EmitReduction(operators[waiting - 1], operand_count)) return false;
  }
  stack_.resize(static_cast<std::size_t>(deepest));
  // More than one operand may remain, as in "A~B"; Evaluate then yields the topmost, as
  // LogicEvaluator does.
  return operand_count > 0;
}

// Keeps operand_count equal to the stack height Evaluate will have at this point: '~' leaves it
// alone, a binary connective lowers it by one.
bool FormulaProgram::EmitReduction(char op, int& operand_count) {
  if (op == '~') {
    if (operand_count < 1) return false;
    code_.push_back({Op::kNot, 0});
    return true;
  }
  Op binary;
  switch (op) {
    case '^':
      binary = Op::kAnd;
      break;
    case 'v':
      binary = Op::kOr;
      break;
    case '>':
      binary = Op::kImplies;
      break;
    case '-':
      binary = Op::kEquivalent;
      break;
    case '#':
      binary = Op::kExclusive;
      break;
    default:  // a parenthesis that would be applied as a connective
      return false;
  }
  if (operand_count < 2) return false;
  --operand_count;
  code_.push_back({binary, 0});
  return true;
}

void FormulaProgram::Evaluate(std::uint64_t first_word, Words& values) {
  Words* stack = stack_.data();
  int top = -1;
  // Each binary step combines the two topmost entries into the lower one.
  auto combine = [&](auto operation) {
    for (int l = 0; l < kLanes; ++l)
      stack[top - 1][l] = operation(stack[top - 1][l], stack[top][l]);
    --top;
  };
  for (const Instruction& instruction : code_) {
    switch (instruction.op) {
      case Op::kPush:
        ++top;
        if (instruction.bit < 6) {
          stack[top].fill(kLowBitPatterns[instruction.bit]);
        } else {
          for (int l = 0; l < kLanes; ++l) {
            // From bit 6 on, a variable is constant within a word, and subtracting its value from
            // 0 spreads it over all 64 bits. Bit 7 is set in words 2 and 3, which become all ones.
            stack[top][l] = 0 - (((first_word + l) >> (instruction.bit - 6)) & 1);
          }
        }
        break;
      case Op::kNot:
        for (int l = 0; l < kLanes; ++l) stack[top][l] = ~stack[top][l];
        break;
      case Op::kAnd:
        combine([](std::uint64_t a, std::uint64_t b) { return a & b; });
        break;
      case Op::kOr:
        combine([](std::uint64_t a, std::uint64_t b) { return a | b; });
        break;
      case Op::kImplies:
        // Zero only where a is 1 and b is 0, decided for each bit separately.
        combine([](std::uint64_t a, std::uint64_t b) { return ~a | b; });
        break;
      case Op::kEquivalent:
        combine([](std::uint64_t a, std::uint64_t b) { return ~(a ^ b); });
        break;
      case Op::kExclusive:
        combine([](std::uint64_t a, std::uint64_t b) { return a ^ b; });
        break;
    }
  }
  values = stack[top];
}

int FormulaProgram::ValueAt(std::uint64_t assignment) {
  Words values;
  // Assignment 130 is bit 2 of word 2, which lands in lane 0. The other lanes are computed too and
  // ignored.
  Evaluate(assignment / 64, values);
  return static_cast<int>((values[0] >> (assignment % 64)) & 1);
}

}  // namespace math::logic
