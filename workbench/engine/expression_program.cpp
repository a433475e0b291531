// SPDX-License-Identifier: GPL-3.0-or-later
// The compiler reads the text token by token into the conversion to postfix
// order (shunting-yard with the priority table below); what leaves the
// conversion is a step of the program. The conversion depends on the kinds of
// the tokens only, never on their values, and so does the number of values on
// the stack at every step: an operator without enough operands is found here,
// once, and the runner only computes.
#include "workbench/engine/expression_program.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "workbench/engine/expression_functions.h"
#include "workbench/engine/number_word.h"
#include "workbench/engine/power.h"

namespace engine {
namespace {

using expression_functions::IsFunctionCode;

constexpr char kUnaryMinusCode = '_';
// The entry below the operator stack: no character of a text, no function code.
constexpr char kStackBottom = '\0';

// What a character does in the text. Spaces and every other byte belong to
// words.
enum CharacterClass : std::uint8_t {
  kWordCharacter,
  kNumberStart,        // a digit or "."
  kOperatorCharacter,  // "+", "*", "/" and "^"
  kMinus,
  kOpeningParenthesis,
  kClosingParenthesis,
  kComma,
};

constexpr std::array<CharacterClass, 256> kClasses = [] {
  std::array<CharacterClass, 256> table{};
  for (char c : std::string_view("0123456789."))
    table[static_cast<unsigned char>(c)] = kNumberStart;
  for (char c : std::string_view("+*/^")) table[static_cast<unsigned char>(c)] = kOperatorCharacter;
  table['-'] = kMinus;
  table['('] = kOpeningParenthesis;
  table[')'] = kClosingParenthesis;
  table[','] = kComma;
  return table;
}();

// Every class from here on ends a word.
constexpr CharacterClass kFirstWordEnd = kOperatorCharacter;

CharacterClass ClassOf(char c) {
  return kClasses[static_cast<unsigned char>(c)];
}

// The conversion's priorities: "/" above "*" and "-" above "+", so "2*3/4" is
// 2·(3/4) and "5-3+1" is (5-3)+1; unary minus below "*", "/" and "^", so "-2^2"
// is -4; functions above everything. "(" and the bottom of the stack rank below
// every operator, so no operator moves them.
constexpr std::array<signed char, 256> kPriorities = [] {
  std::array<signed char, 256> table{};
  table.fill(7);
  table[static_cast<unsigned char>(kStackBottom)] = -1;
  table['('] = 0;
  table['+'] = 1;
  table['-'] = 2;
  table[static_cast<unsigned char>(kUnaryMinusCode)] = 3;
  table['*'] = 4;
  table['/'] = 5;
  table['^'] = 6;
  return table;
}();

int Priority(char code) {
  return kPriorities[static_cast<unsigned char>(code)];
}

bool IsAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

int LetterIndex(char c) {
  return (c | 0x20) - 'a';
}

bool IsStandaloneLetter(std::string_view text, std::size_t i) {
  return IsAsciiLetter(text[i]) && (i == 0 || !IsAsciiLetter(text[i - 1])) &&
         (i + 1 == text.size() || !IsAsciiLetter(text[i + 1]));
}

// Where the slots of a text are and which slot each one fills. A slot reads as
// the text "(" + number + ")" would: its "(" closes the word before it (a
// function name included, which then takes the number), a "-" right after that
// "(" is unary, so a negative number is one operand; the number text is one
// word, closed by the ")", which leaves no word pending. The character after
// the ")" sees the same as after the letter: not an "e" (whose sign would join
// its word) and not a "(" (after which a "-" would be unary).
class Slots {
 public:
  // Numbers the slots and counts them over the whole text: the length of the
  // written-in text counts even where a bad word ends the reading.
  Slots(std::string_view text, SlotRule rule, ExpressionProgram& program)
      : text_(text), rule_(rule) {
    if (rule == SlotRule::kLetters) {
      bool present[kMaxSlots] = {};
      for (std::size_t i = 0; i < text.size(); ++i)
        if (IsSlot(i)) present[LetterIndex(text[i])] = true;
      for (std::size_t letter = 0; letter < kMaxSlots; ++letter)
        if (present[letter])
          slot_of_letter_[letter] = static_cast<std::uint8_t>(program.slot_count++);
    } else if (rule == SlotRule::kX) {
      program.slot_count = 1;
    }
    for (std::size_t i = 0; i < text.size(); ++i)
      if (IsSlot(i)) ++program.occurrences[SlotAt(i)];
  }

  bool IsSlot(std::size_t i) const {
    switch (rule_) {
      case SlotRule::kNone:
        return false;
      case SlotRule::kX:
        return text_[i] == 'x';
      case SlotRule::kLetters:
        return IsStandaloneLetter(text_, i);
    }
    return false;
  }

  std::uint8_t SlotAt(std::size_t i) const {
    return rule_ == SlotRule::kLetters ? slot_of_letter_[LetterIndex(text_[i])] : 0;
  }

 private:
  std::string_view text_;
  SlotRule rule_;
  std::uint8_t slot_of_letter_[kMaxSlots] = {};
};

// Keeps the earliest part of the text the reading leaves unused.
void NoteUnused(UnusedPart& unused, std::size_t start, std::size_t length) {
  if (!unused || start < unused.start) unused = {start, length};
}

// Shunting-yard whose output becomes the program's steps: every operator is
// left-associative, "^" included. A ")" that finds no "(" (counts equal, order
// wrong) empties the stack to the output and goes on. The value count is
// followed step by step; the first step that lacks operands becomes the
// program's last step, a failure, because the first failing operation
// decides. The text is still read to the end, as a bad word further on decides
// before it. Each value on the stack keeps where in the text it begins (its
// first number, or the "(", function name or sign that took it in), so the
// values left beside the result at the end are found in the text.
class Compiler {
 public:
  explicit Compiler(ExpressionProgram& program) : program_(program) {
    operators_[0] = kStackBottom;
    program_.size = 0;
    program_.max_depth = 0;
  }

  void Number(double value, std::size_t position) {
    constant_push_[depth_] = failed_ ? kNoPush : program_.size;
    Emit({Step::kConstant, 0, 0, value});
    value_start_[depth_] = position;
    Deeper();
  }

  // The number put in for a slot with its parentheses: a function waiting for
  // the "(" takes it.
  void Slot(std::uint8_t slot, std::size_t position) {
    Emit({Step::kSlot, 0, slot, 0.0});
    constant_push_[depth_] = kNoPush;
    value_start_[depth_] = position;
    Deeper();
    PopFunction();
  }

  void OpeningParenthesis(std::size_t position) { Push('(', position); }

  void Comma() { PopWhilePriorityAtLeast(1); }  // down to the "(" (which stays) or the bottom

  void ClosingParenthesis(std::size_t position) {
    PopWhilePriorityAtLeast(1);
    if (operators_[top_] == '(') {
      const std::size_t group = top_--;
      if (depth_ > opened_depth_[group]) TakeIn(group, opened_depth_[group]);
      PopFunction();
    } else {
      NoteUnused(program_.unused, position, 1);  // it closes nothing
    }
  }

  // Operators and function codes.
  void Operator(char code, std::size_t position) {
    PopWhilePriorityAtLeast(Priority(code));
    Push(code, position);
  }

  // The rest of the stack, then the result: the bottom value, so a text that
  // leaves none ("" or "()") fails. Values above it are unused.
  void Finish(std::size_t text_length) {
    while (top_ > 0) Pop();
    if (depth_ == 0) Fail();
    if (depth_ > 1 && !failed_)
      NoteUnused(program_.unused, value_start_[1], text_length - value_start_[1]);
    Emit({Step::kEnd, 0, 0, 0.0});
  }

 private:
  void Deeper() {
    ++depth_;
    if (depth_ > program_.max_depth) program_.max_depth = depth_;
  }

  void Emit(Instruction instruction) {
    if (!failed_) program_.instructions[program_.size++] = instruction;
  }

  void Fail(Step failure = Step::kFailBadInput) {
    Emit({failure, 0, 0, 0.0});
    failed_ = true;
  }

  void PopWhilePriorityAtLeast(int priority) {
    while (Priority(operators_[top_]) >= priority) Pop();
  }

  void Push(char code, std::size_t position) {
    operators_[++top_] = code;
    operator_position_[top_] = position;
    opened_depth_[top_] = depth_;
  }

  // The value at index takes in the "(", function name or sign of operator
  // entry at when that entry came before it.
  void TakeIn(std::size_t at, std::size_t index) {
    if (opened_depth_[at] == index && operator_position_[at] < value_start_[index])
      value_start_[index] = operator_position_[at];
  }

  void PopFunction() {
    if (IsFunctionCode(operators_[top_])) {
      const std::size_t at = top_--;
      ApplyFunction(operators_[at], at);
    }
  }

  void Pop() {
    const std::size_t at = top_--;
    char code = operators_[at];
    if (depth_ == 0) return Fail();
    // A binary operator whose right operand begins before it found none after
    // it ("+" of "1,2+") and takes the value beside its left one instead.
    if (IsBinaryCode(code) && depth_ >= 2 && value_start_[depth_ - 1] < operator_position_[at])
      NoteUnused(program_.unused, operator_position_[at], 1);
    switch (code) {
      case kUnaryMinusCode:
        TakeIn(at, depth_ - 1);
        constant_push_[depth_ - 1] = kNoPush;
        return Emit({Step::kNegate, 0, 0, 0.0});
      case '(':
        return;  // a stray "(" from parentheses out of order
      case '+':
        return Binary(Step::kAdd);
      case '-':
        return Binary(Step::kSubtract);
      case '*':
        return Binary(Step::kMultiply);
      case '/':
        return Binary(Step::kDivide);
      case '^':
        return Binary(Step::kPower);
      default:
        return ApplyFunction(code, at);
    }
  }

  // An operator whose right operand is the constant just pushed takes it into
  // its own step (a constant divisor 0 keeps its push, to fail at run time).
  // Otherwise one whose left operand is a constant takes that in and its push
  // is dropped: the steps between work on the values above it only, so they
  // run the same one level lower.
  void Binary(Step step) {
    if (depth_ < 2) return Fail();
    const std::size_t left_push = constant_push_[depth_ - 2];
    --depth_;
    constant_push_[depth_ - 1] = kNoPush;
    if (failed_) return;
    if (program_.size > 0) {
      Instruction& last = program_.instructions[program_.size - 1];
      if (last.step == Step::kConstant && !(step == Step::kDivide && last.value == 0)) {
        last.step = step == Step::kPower && last.value == 2 ? Step::kSquare : WithConstant(step);
        return;
      }
    }
    if (left_push != kNoPush) return TakeInLeftConstant(step, left_push);
    Emit({step, 0, 0, 0.0});
  }

  void TakeInLeftConstant(Step step, std::size_t push) {
    const double constant = program_.instructions[push].value;
    std::copy(program_.instructions + push + 1, program_.instructions + program_.size,
              program_.instructions + push);
    --program_.size;
    Emit({WithLeftConstant(step), 0, 0, constant});
  }

  static bool IsBinaryCode(char code) {
    return code == '+' || code == '-' || code == '*' || code == '/' || code == '^';
  }

  // A constant is never NaN, so a sum or product with one is the same double
  // either way round.
  static Step WithLeftConstant(Step step) {
    switch (step) {
      case Step::kAdd:
        return Step::kAddConstant;
      case Step::kSubtract:
        return Step::kConstantSubtract;
      case Step::kMultiply:
        return Step::kMultiplyConstant;
      case Step::kDivide:
        return Step::kConstantDivide;
      default:
        return Step::kConstantPower;
    }
  }

  static Step WithConstant(Step step) {
    switch (step) {
      case Step::kAdd:
        return Step::kAddConstant;
      case Step::kSubtract:
        return Step::kSubtractConstant;
      case Step::kMultiply:
        return Step::kMultiplyConstant;
      case Step::kDivide:
        return Step::kDivideConstant;
      default:
        return Step::kPowerConstant;
    }
  }

  // "log", "gcd" and "lcm" take two values, "ci" three, the rest one.
  void ApplyFunction(char code, std::size_t at) {
    if (depth_ == 0) return Fail();
    std::size_t arguments = expression_functions::ArgumentCount(code);
    if (depth_ < arguments)
      return Fail(code == 'n' ? Step::kFailCompoundInterest : Step::kFailBadInput);
    Emit({Step::kFunction, code, 0, 0.0});
    depth_ -= arguments - 1;
    constant_push_[depth_ - 1] = kNoPush;
    TakeIn(at, depth_ - 1);
  }

  ExpressionProgram& program_;
  bool failed_ = false;
  char operators_[kMaxInstructions + 1];
  // Where each operator entry stands in the text, and how many values were on
  // the stack when it was read.
  std::size_t operator_position_[kMaxInstructions + 1];
  std::size_t opened_depth_[kMaxInstructions + 1];
  std::size_t top_ = 0;    // operators_[top_] is the top entry, [0] the bottom
  std::size_t depth_ = 0;  // values on the stack when the steps so far have run
  std::size_t value_start_[kMaxInstructions + 1];  // where each value begins
  // The step that pushed each value, where it is a constant nothing has
  // worked on yet.
  static constexpr std::size_t kNoPush = SIZE_MAX;
  std::size_t constant_push_[kMaxInstructions + 1];
};

// The end of the word that goes on after position i. A "+" or "-" right after
// a lower-case "e" stays in its word, so "1e-5" is one number (the "e" comes
// first, so the sign is never the text's first character). A slot ends the
// word as the "(" of its number would.
std::size_t WordEnd(std::string_view text, const Slots& slots, std::size_t i) {
  for (++i; i < text.size(); ++i) {
    if ((ClassOf(text[i]) >= kFirstWordEnd || slots.IsSlot(i)) &&
        !((text[i] == '-' || text[i] == '+') && text[i - 1] == 'e'))
      break;
  }
  return i;
}

// Reads the number word that starts at i (with a digit or a point) and returns
// its end. Its value is the longest decimal prefix ("2pi" is 2, a lone "." 0);
// the rest of the word, unless only spaces, is noted as unused. Most words
// hold nothing but their digits and are read in the same pass.
std::size_t ReadNumber(std::string_view text, const Slots& slots, std::size_t i, double& value,
                       UnusedPart& unused) {
  number_word::Digits digits = number_word::ReadDigits(text, i);
  // After a digit or a point no sign is an exponent's.
  if (digits.end == text.size() || ClassOf(text[digits.end]) >= kFirstWordEnd ||
      slots.IsSlot(digits.end)) {
    std::string_view word = text.substr(i, digits.end - i);
    if (digits.count == 0) {
      value = 0.0;
      NoteUnused(unused, i, word.size());
    } else if (!number_word::ExactValue(digits, value)) {
      value = number_word::ReadByRuntime(word);
    }
    return digits.end;
  }
  std::size_t end = WordEnd(text, slots, digits.end - 1);
  std::size_t used = 0;
  value = ReadNumberWord(text.substr(i, end - i), &used);
  std::size_t rest = i + used;
  while (rest < end && text[rest] == ' ') ++rest;
  if (rest < end) NoteUnused(unused, rest, end - rest);
  return end;
}

// The number of "(" less the number of ")".
int ParenthesisBalance(std::string_view text) {
  int balance = 0;
  for (char c : text) balance += (c == '(') - (c == ')');
  return balance;
}

// Reads text token by token into the compiler and takes its parenthesis
// balance. Returns false at the first word that is neither a function nor a
// number; the balance then covers the text up to it.
bool ReadTokens(std::string_view text, const Slots& slots, Compiler& compiler, int& balance,
                UnusedPart& unused) {
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    switch (ClassOf(c)) {
      case kNumberStart: {
        double value;
        const std::size_t start = i;
        i = ReadNumber(text, slots, i, value, unused);
        compiler.Number(value, start);
        continue;
      }
      case kOperatorCharacter:
        compiler.Operator(c, i);
        ++i;
        continue;
      case kMinus:
        compiler.Operator(i == 0 || text[i - 1] == '(' ? kUnaryMinusCode : '-', i);
        ++i;
        continue;
      case kOpeningParenthesis:
        ++balance;
        compiler.OpeningParenthesis(i);
        ++i;
        continue;
      case kClosingParenthesis:
        --balance;
        compiler.ClosingParenthesis(i);
        ++i;
        continue;
      case kComma:
        compiler.Comma();
        ++i;
        continue;
      case kWordCharacter: {
        if (slots.IsSlot(i)) {
          compiler.Slot(slots.SlotAt(i), i);
          ++i;
          continue;
        }
        std::size_t end = WordEnd(text, slots, i);
        // A function name is recognised only when something closes it; at the
        // end of the text a word is a number or nothing.
        if (end == text.size()) return false;
        char code = expression_functions::FunctionCode(text.substr(i, end - i));
        if (code == 0) return false;
        compiler.Operator(code, i);
        i = end;
        continue;
      }
    }
  }
  compiler.Finish(text.size());
  return true;
}

constexpr double kSmallestNormal = std::numeric_limits<double>::min();
constexpr double kLargestFinite = std::numeric_limits<double>::max();

ExprResult Failure(std::uint8_t code) {
  return {0.0, code};
}

// The result: the bottom value classified; NaN, infinities and subnormals are
// meaningless.
ExprResult Classified(double bottom) {
  double magnitude = std::fabs(bottom);
  if (magnitude >= kSmallestNormal && magnitude <= kLargestFinite) return {bottom, EvalOk};
  if (bottom == 0) return {bottom, EvalOk};
  return Failure(EvalMeaningless);
}

}  // namespace

// The order of the failures: the length, the parenthesis count, the first bad
// word, then (when the program runs) the first failing operation and the
// classification of the result.
void CompileExpression(std::string_view text, SlotRule rule, ExpressionProgram& program) {
  program.text_length = text.size();
  program.slot_count = 0;
  for (std::size_t& count : program.occurrences) count = 0;
  program.size = 0;
  program.max_depth = 0;
  program.unused = {};
  if (text.size() > kMaxExpressionLength) {
    program.verdict = EvalBadInput;
    return;
  }
  Slots slots(text, rule, program);
  Compiler compiler(program);
  int balance = 0;
  bool words_read = ReadTokens(text, slots, compiler, balance, program.unused);
  if (!words_read) balance = ParenthesisBalance(text);
  if (balance != 0)
    program.verdict = EvalParenMismatch;
  else
    program.verdict = words_read ? EvalOk : EvalBadInput;
  // A text refused as a whole has no part to report.
  if (program.verdict != EvalOk) program.unused = {};
}

std::size_t WrittenInLength(const ExpressionProgram& program, const std::size_t* slot_lengths) {
  std::size_t length = program.text_length;
  // Each letter gives way to its number and two parentheses.
  for (std::size_t slot = 0; slot < program.slot_count; ++slot)
    length += program.occurrences[slot] * (slot_lengths[slot] + 1);
  return length;
}

namespace {

// The value stack below the top, one per thread: RunProgram calls nothing that
// runs a program.
thread_local double value_stack[kMaxInstructions + 1];

struct FunctionOutcome {
  std::uint8_t failed;
  std::size_t depth;  // of the stack the function leaves
};

// ApplyFunction with the depth given back as a value, so that RunProgram
// itself keeps no variable in memory.
[[gnu::noinline]] FunctionOutcome ApplyToStack(char function, double* values, std::size_t depth,
                                               int angle_mode) {
  const std::uint8_t failed =
      expression_functions::ApplyFunction(function, values, depth, angle_mode);
  return {failed, depth};
}

// The slots as the runner reads them: from memory, or the one slot of a
// program that has one, passed in a register.
struct SlotArray {
  const double* values;
  double operator[](std::size_t slot) const { return values[slot]; }
};
struct OneSlot {
  double value;
  double operator[](std::size_t) const { return value; }
};

// The top of the value stack is kept apart from the values below it
// (below[1 ...]; below[0] takes the store of a first value's empty "top"), so
// most steps never wait for memory.
template <typename Slots>
[[gnu::always_inline]] inline ExprResult Run(const ExpressionProgram& program, Slots slots,
                                             int angle_mode) {
  if (program.verdict != EvalOk) return Failure(program.verdict);
  double* const below = value_stack;
  double* next = below;  // where the top goes when a value is pushed
  double top = 0;
  for (const Instruction* instruction = program.instructions;; ++instruction) {
    switch (instruction->step) {
      case Step::kConstant:
        *next++ = top;
        top = instruction->value;
        break;
      case Step::kSlot:
        *next++ = top;
        top = slots[instruction->slot];
        break;
      case Step::kNegate:
        top = -top;
        break;
      case Step::kAdd:
        top = *--next + top;
        break;
      case Step::kSubtract:
        top = *--next - top;
        break;
      case Step::kMultiply:
        top = *--next * top;
        break;
      case Step::kDivide:
        if (top == 0) return Failure(EvalDivideByZero);
        top = *--next / top;
        break;
      case Step::kPower:
        top = Power(*--next, top);
        break;
      case Step::kAddConstant:
        top = top + instruction->value;
        break;
      case Step::kSubtractConstant:
        top = top - instruction->value;
        break;
      case Step::kMultiplyConstant:
        top = top * instruction->value;
        break;
      case Step::kDivideConstant:
        top = top / instruction->value;
        break;
      case Step::kPowerConstant:
        top = Power(top, instruction->value);
        break;
      case Step::kConstantSubtract:
        top = instruction->value - top;
        break;
      case Step::kConstantDivide:
        if (top == 0) return Failure(EvalDivideByZero);
        top = instruction->value / top;
        break;
      case Step::kConstantPower:
        top = Power(instruction->value, top);
        break;
      case Step::kSquare:
        top = Square(top);
        break;
      case Step::kFunction: {
        // The functions work on the stack in memory, from below[1] up.
        *next = top;
        const FunctionOutcome outcome = ApplyToStack(
            instruction->function, below + 1, static_cast<std::size_t>(next - below), angle_mode);
        if (outcome.failed != EvalOk) return Failure(outcome.failed);
        next = below + outcome.depth;
        top = *next;
        break;
      }
      case Step::kFailBadInput:
        return Failure(EvalBadInput);
      case Step::kFailCompoundInterest:
        if (top <= 0 || std::floor(top) != top) return Failure(EvalMeaningless);
        return Failure(EvalBadInput);
      case Step::kEnd:
        // The first value pushed is the result.
        return Classified(next == below + 1 ? top : below[1]);
    }
  }
}

}  // namespace

// Built for processors with a fused multiply-add as well, for the squares.
__attribute__((target_clones("arch=x86-64-v3", "default"))) ExprResult RunProgram(
    const ExpressionProgram& program, const double* slots, int angle_mode) {
  return Run(program, SlotArray{slots}, angle_mode);
}

__attribute__((target_clones("arch=x86-64-v3", "default"))) ExprResult RunProgram(
    const ExpressionProgram& program, double slot, int angle_mode) {
  return Run(program, OneSlot{slot}, angle_mode);
}

}  // namespace engine

namespace engine {
namespace {

// The block's loops: each a plain loop over the values of one or two stack
// levels, which the compiler runs in vector registers.
#define BLOCK_LOOP __attribute__((target_clones("arch=x86-64-v3", "default")))

BLOCK_LOOP void FillLevel(double* level, double value, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) level[i] = value;
}

BLOCK_LOOP void CopyLevel(double* __restrict level, const double* __restrict from,
                          std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) level[i] = from[i];
}

// lower[i] = lower[i] op upper[i], and level[i] = level[i] op constant.
#define BLOCK_ARITHMETIC(Name, op)                                                       \
  BLOCK_LOOP void Name##Levels(double* __restrict lower, const double* __restrict upper, \
                               std::size_t count) {                                      \
    for (std::size_t i = 0; i < count; ++i) lower[i] = lower[i] op upper[i];             \
  }                                                                                      \
  BLOCK_LOOP void Name##Constant(double* level, double constant, std::size_t count) {    \
    for (std::size_t i = 0; i < count; ++i) level[i] = level[i] op constant;             \
  }
BLOCK_ARITHMETIC(Add, +)
BLOCK_ARITHMETIC(Subtract, -)
BLOCK_ARITHMETIC(Multiply, *)
BLOCK_ARITHMETIC(Divide, /)
#undef BLOCK_ARITHMETIC

// level[i] = constant op level[i].
#define BLOCK_FROM_CONSTANT(Name, op)                                                 \
  BLOCK_LOOP void Constant##Name(double* level, double constant, std::size_t count) { \
    for (std::size_t i = 0; i < count; ++i) level[i] = constant op level[i];          \
  }
BLOCK_FROM_CONSTANT(Subtract, -)
BLOCK_FROM_CONSTANT(Divide, /)
#undef BLOCK_FROM_CONSTANT

BLOCK_LOOP void NegateLevel(double* level, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) level[i] = -level[i];
}

// The first failure of a value decides: a code once set stays.
BLOCK_LOOP void FailWhereZero(const double* divisors, std::uint8_t* codes, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    codes[i] = codes[i] != EvalOk ? codes[i]
               : divisors[i] == 0 ? std::uint8_t{EvalDivideByZero}
                                  : std::uint8_t{EvalOk};
}

void FailAll(std::uint8_t code, std::uint8_t* codes, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    if (codes[i] == EvalOk) codes[i] = code;
}

}  // namespace

void RunProgramBlock(const ExpressionProgram& program, const double* slot_values, std::size_t count,
                     int angle_mode, double* stack, double* values, std::uint8_t* codes) {
  auto finish = [&] {
    for (std::size_t i = 0; i < count; ++i)
      if (codes[i] != EvalOk) values[i] = 0.0;
  };
  if (program.verdict != EvalOk) {
    FailAll(program.verdict, codes, count);
    return finish();
  }
  auto level = [stack](std::size_t depth) { return stack + depth * kMaxBlockValues; };
  std::size_t depth = 0;  // values on the stack, the same for every value of the block
  for (const Instruction* instruction = program.instructions;; ++instruction) {
    double* top = depth > 0 ? level(depth - 1) : nullptr;
    double* below = depth > 1 ? level(depth - 2) : nullptr;
    switch (instruction->step) {
      case Step::kConstant:
        FillLevel(level(depth++), instruction->value, count);
        break;
      case Step::kSlot:
        CopyLevel(level(depth++), slot_values, count);
        break;
      case Step::kNegate:
        NegateLevel(top, count);
        break;
      case Step::kAdd:
        AddLevels(below, top, count);
        --depth;
        break;
      case Step::kSubtract:
        SubtractLevels(below, top, count);
        --depth;
        break;
      case Step::kMultiply:
        MultiplyLevels(below, top, count);
        --depth;
        break;
      case Step::kDivide:
        FailWhereZero(top, codes, count);
        DivideLevels(below, top, count);
        --depth;
        break;
      case Step::kPower:
        for (std::size_t i = 0; i < count; ++i) below[i] = Power(below[i], top[i]);
        --depth;
        break;
      case Step::kAddConstant:
        AddConstant(top, instruction->value, count);
        break;
      case Step::kSubtractConstant:
        SubtractConstant(top, instruction->value, count);
        break;
      case Step::kMultiplyConstant:
        MultiplyConstant(top, instruction->value, count);
        break;
      case Step::kDivideConstant:
        DivideConstant(top, instruction->value, count);
        break;
      case Step::kConstantSubtract:
        ConstantSubtract(top, instruction->value, count);
        break;
      case Step::kConstantDivide:
        FailWhereZero(top, codes, count);
        ConstantDivide(top, instruction->value, count);
        break;
      case Step::kConstantPower:
        for (std::size_t i = 0; i < count; ++i) top[i] = Power(instruction->value, top[i]);
        break;
      case Step::kPowerConstant:
        for (std::size_t i = 0; i < count; ++i) top[i] = Power(top[i], instruction->value);
        break;
      case Step::kSquare:
        SquareValues(top, count);
        break;
      case Step::kFunction: {
        // The functions read at most the three values at the top; each value's
        // own stack is gathered, worked and put back.
        const std::size_t taken = depth < 3 ? depth : 3;
        for (std::size_t i = 0; i < count; ++i) {
          double own[3];
          for (std::size_t k = 0; k < taken; ++k) own[k] = level(depth - taken + k)[i];
          std::size_t left = taken;
          const std::uint8_t failed =
              expression_functions::ApplyFunction(instruction->function, own, left, angle_mode);
          if (failed != EvalOk && codes[i] == EvalOk) codes[i] = failed;
          for (std::size_t k = 0; k < left; ++k) level(depth - taken + k)[i] = own[k];
        }
        // A function takes its arguments (the compiler saw they are there)
        // and leaves one value; a failed value's stack no longer matters.
        depth -= expression_functions::ArgumentCount(instruction->function) - 1;
        break;
      }
      case Step::kFailBadInput:
        FailAll(EvalBadInput, codes, count);
        return finish();
      case Step::kFailCompoundInterest:
        for (std::size_t i = 0; i < count; ++i) {
          if (codes[i] != EvalOk) continue;
          codes[i] = top[i] <= 0 || std::floor(top[i]) != top[i] ? EvalMeaningless : EvalBadInput;
        }
        return finish();
      case Step::kEnd: {
        const double* bottom = level(0);
        for (std::size_t i = 0; i < count; ++i) {
          if (codes[i] != EvalOk) continue;
          const ExprResult result = Classified(bottom[i]);
          values[i] = result.value;
          codes[i] = result.code;
        }
        return finish();
      }
    }
  }
}

}  // namespace engine
