// SPDX-License-Identifier: GPL-3.0-or-later
// A formula compiled once: its text read into a flat list of steps in postfix
// order, with a slot wherever a number is put in (every "x", or every
// standalone parameter letter). Running the steps with the slots filled gives
// what reading the text with the numbers written in would give, while the text
// is read only once. Every evaluation, with or without slots, goes through the
// one compiler and the one runner here.
#ifndef WORKBENCH_ENGINE_EXPRESSION_PROGRAM_H
#define WORKBENCH_ENGINE_EXPRESSION_PROGRAM_H

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "workbench/engine/expression.h"

namespace engine {

// Which characters of a text stand for a number that is put in.
enum class SlotRule : std::uint8_t {
  kNone,     // none: the text is evaluated as it stands
  kX,        // every lower-case "x", all of them one slot
  kLetters,  // every standalone ASCII letter, one slot per letter in alphabetical order
};

// One step on the value stack. Structural faults (an operator without enough
// operands) are found while compiling and become kFailBadInput at the place
// where the reading would fail; what comes after it never runs.
enum class Step : std::uint8_t {
  kConstant,  // push value
  kSlot,      // push slots[slot]
  kNegate,
  kAdd,
  kSubtract,
  kMultiply,
  kDivide,  // fails with EvalDivideByZero on a zero divisor
  kPower,
  // The same operators with a constant right operand, value: the push of
  // the constant and the operator in one step.
  kAddConstant,
  kSubtractConstant,
  kMultiplyConstant,
  kDivideConstant,  // value is never 0
  kPowerConstant,
  kSquare,  // kPowerConstant with the exponent 2
  // The operators whose left operand is a constant, value, whose push they
  // take in; "+" and "*" take the steps above.
  kConstantSubtract,
  kConstantDivide,  // fails with EvalDivideByZero on a zero divisor
  kConstantPower,
  kFunction,  // apply function to the values it takes
  kFailBadInput,
  // "ci" with too few values: its period is checked all the same, then it fails.
  kFailCompoundInterest,
  kEnd,  // the bottom value is the result
};

struct Instruction {
  Step step;
  char function;      // kFunction: the function's code
  std::uint8_t slot;  // kSlot
  double value;       // kConstant
};

inline constexpr std::size_t kMaxSlots = 26;
// One instruction per token of the longest text at most, and the end.
inline constexpr std::size_t kMaxInstructions = kMaxExpressionLength + 2;

struct ExpressionProgram {
  // A failure the text decides whatever is put in (too long, parentheses,
  // a bad word), EvalOk when the steps decide.
  std::uint8_t verdict = EvalBadInput;
  std::size_t text_length = 0;
  std::size_t slot_count = 0;
  // How often each slot occurs, for the length of the written-in text.
  std::size_t occurrences[kMaxSlots] = {};
  // What the reading left unused, when the text was read to its end.
  UnusedPart unused;
  std::size_t size = 0;
  // The most values on the stack at any step.
  std::size_t max_depth = 0;
  Instruction instructions[kMaxInstructions];
};

// Reads text into program under the given slot rule.
void CompileExpression(std::string_view text, SlotRule rule, ExpressionProgram& program);

// The number of characters text has once every slot is written in with
// slot_lengths[slot] characters in parentheses.
std::size_t WrittenInLength(const ExpressionProgram& program, const std::size_t* slot_lengths);

// Runs the steps with slots[k] put in for slot k; a failing verdict is
// returned as it stands. A written-in text longer than kMaxExpressionLength is
// the caller's to refuse first, as the reading of that text would.
ExprResult RunProgram(const ExpressionProgram& program, const double* slots, int angle_mode);
// RunProgram for a program of one slot, the value for it given as it is.
ExprResult RunProgram(const ExpressionProgram& program, double slot, int angle_mode);

// The most values RunProgramBlock takes at once.
inline constexpr std::size_t kMaxBlockValues = 256;

// RunProgram for count programs of one slot at once, slot 0 being slot_values[i]
// for the i-th: each step of the program runs once over all of them, in loops
// the processor runs several values at a time. values[i] and codes[i] are then
// the result and code RunProgram gives; a code already set in codes[i] (a
// failure found before the program runs) stays, and values[i] is then 0.
// stack holds (max_depth + 1) × kMaxBlockValues values.
void RunProgramBlock(const ExpressionProgram& program, const double* slot_values, std::size_t count,
                     int angle_mode, double* stack, double* values, std::uint8_t* codes);

}  // namespace engine

#endif  // WORKBENCH_ENGINE_EXPRESSION_PROGRAM_H
