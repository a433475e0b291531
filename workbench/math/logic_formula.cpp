// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/logic_formula.h"

#include <algorithm>
#include <cstring>

namespace math::logic {
namespace {

// Checks formulas as they are typed and evaluates them once digits stand in for their letters. A
// check copies the text into the workspace, flags the capitals it meets and turns the flags into
// the alphabetical variable list, which also fixes the letter each assignment entry belongs to.
// Substitution reads that list and the assignment to write the digit text. The evaluator walks
// this text with an operand stack and an operator stack, and one precedence function decides
// whether a character is pushed, closes a parenthesis or first lets the waiting operator be
// applied.
constexpr bool IsCapital(char c) {
  return c >= 'A' && c <= 'Z';
}
constexpr bool IsAsciiLetter(char c) {
  return IsCapital(c) || (c >= 'a' && c <= 'z');
}

// The character classes of the checks, looked up in one table rather than
// searched for character by character.
enum CharacterClass : unsigned char {
  kInFormula = 1,         // one of kFormulaCharacters
  kOrOrOtherBinary = 2,   // v > # ^ -
  kOtherBinary = 4,       // > # ^ -
  kLetterOtherThanV = 8,  // an ASCII letter but v
};
struct ClassTable {
  unsigned char of[256] = {};
};
// Classes are separate bits, so a character can be in several: '>' gets 1 + 2 + 4 = 7, 'v' gets 1
// + 2 = 3 and 'A' gets 1 + 8 = 9. A small letter such as 'b' gets 8 but not kInFormula.
constexpr ClassTable MakeClassTable() {
  ClassTable table;
  for (char c : kFormulaCharacters) table.of[static_cast<unsigned char>(c)] |= kInFormula;
  for (char c : std::string_view("v>#^-"))
    table.of[static_cast<unsigned char>(c)] |= kOrOrOtherBinary;
  for (char c : std::string_view(">#^-")) table.of[static_cast<unsigned char>(c)] |= kOtherBinary;
  for (int c = 0; c < 256; ++c) {
    if (IsAsciiLetter(static_cast<char>(c)) && c != 'v') table.of[c] |= kLetterOtherThanV;
  }
  return table;
}
constexpr ClassTable kClasses = MakeClassTable();

// The cast matters where char is signed: a byte above 127 would otherwise give a negative index.
unsigned char ClassOf(char c) {
  return kClasses.of[static_cast<unsigned char>(c)];
}

// Refuses two binary connectives in a row (">^", "vv", "^v") and two letters in a row ("AB").
// Because 'v' is both a letter and a connective, it is left out of the letter class; otherwise
// "AvB" would be refused.
bool BadPair(char current, char previous) {
  unsigned char before = ClassOf(previous);
  unsigned char now = ClassOf(current);
  return ((before & kOrOrOtherBinary) && current == 'v') ||
         (previous == 'v' && (now & kOrOrOtherBinary)) ||
         ((before & kLetterOtherThanV) && (now & kLetterOtherThanV)) ||
         ((before & kOtherBinary) && (now & kOtherBinary));
}

// What steps 2 to 5 of the check learn about one formula.
struct FormulaScan {
  bool bad_pair = false;
  bool outside_character = false;
  int depth = 0;
};

// Copies the formula into its buffer and walks it, adding its letters to the
// used flags; stops at the first refused pair.
FormulaScan ScanFormula(std::string_view formula, char (&buffer)[kFormulaBufferSize],
                        unsigned char (&used)[kLetterCount]) {
  FormulaScan scan;
  // The size must have passed Fits, which leaves room for the closing zero. The copy comes before
  // the tests, so a formula refused for its characters or pairs is still in the buffer.
  std::memcpy(buffer, formula.data(), formula.size());
  buffer[formula.size()] = '\0';
  for (char c : formula) {
    if (!(ClassOf(c) & kInFormula)) {
      // Only recorded, not returned: the walk below still runs, so a bad pair can be found in the
      // same formula and its letters are still collected.
      scan.outside_character = true;
      break;
    }
  }
  for (std::size_t i = 0; i < formula.size(); ++i) {
    char c = formula[i];
    if (i > 0 && BadPair(c, formula[i - 1])) {
      scan.bad_pair = true;
      // Leaves the used flags and the depth covering only the part before the pair; both callers
      // return without rebuilding the variable list.
      return scan;
    }
    if (IsCapital(c)) used[c - 'A'] = 1;
    if (c == '(') ++scan.depth;
    if (c == ')') --scan.depth;
  }
  return scan;
}

bool Fits(std::string_view formula) {
  return !formula.empty() && formula.size() <= static_cast<std::size_t>(kMaxFormulaLength);
}

// The order is alphabetical whatever the order in the text: "C>A" gives A, then C, so
// assignment[0] belongs to A.
void BuildVariableList(FormulaWorkspace& workspace) {
  workspace.variable_count = 0;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (workspace.used[letter]) {
      workspace.variables[workspace.variable_count++] = static_cast<char>('A' + letter);
    }
  }
}

bool Accepted(const FormulaScan& scan) {
  return !scan.outside_character && scan.depth == 0;
}

}  // namespace

int IsBadPair(char current, char previous) {
  return BadPair(current, previous) ? 1 : 0;
}

int CheckFormulaOne(FormulaWorkspace& workspace, std::string_view formula) {
  if (!Fits(formula)) return 0;
  // Flags from an earlier check would otherwise add letters that this formula does not have.
  std::fill(std::begin(workspace.used), std::end(workspace.used), 0);
  std::fill(std::begin(workspace.assignment), std::end(workspace.assignment), 0);
  FormulaScan scan = ScanFormula(formula, workspace.formula_one, workspace.used);
  if (scan.bad_pair) return 0;
  BuildVariableList(workspace);
  return Accepted(scan) ? 1 : 0;
}

int CheckBothFormulas(FormulaWorkspace& workspace, std::string_view formula_one,
                      std::string_view formula_two) {
  if (!Fits(formula_one) || !Fits(formula_two)) return 0;
  std::fill(std::begin(workspace.used), std::end(workspace.used), 0);
  std::fill(std::begin(workspace.assignment), std::end(workspace.assignment), 0);
  FormulaScan one = ScanFormula(formula_one, workspace.formula_one, workspace.used);
  // Returns before formula two is scanned, so its buffer and the variable list keep what an
  // earlier check left there.
  if (one.bad_pair || !Accepted(one)) return 0;
  // The used flags are deliberately not cleared between the scans; that is what makes the list a
  // union. "A>B" and "BvC" give A, B, C.
  FormulaScan two = ScanFormula(formula_two, workspace.formula_two, workspace.used);
  if (two.bad_pair) return 0;
  BuildVariableList(workspace);
  return Accepted(two) ? 1 : 0;
}

// With variables A, C and assignment 1, 0 the text "A>C" becomes "1>0". Each variable turns into
// exactly one character, so positions in the result match those in text, provided the assigned
// values are single digits.
std::size_t SubstituteAssignment(const FormulaWorkspace& workspace, std::string_view text,
                                 char (&out)[kFormulaBufferSize]) {
  std::size_t length = std::min(text.size(), static_cast<std::size_t>(kMaxFormulaLength));
  for (std::size_t i = 0; i < length; ++i) {
    out[i] = text[i];
    for (int v = 0; v < workspace.variable_count; ++v) {
      if (text[i] == workspace.variables[v]) {
        out[i] = static_cast<char>('0' + workspace.assignment[v]);
        break;
      }
    }
  }
  out[length] = '\0';
  return length;
}

// Decides grouping. Equal connectives shift and so group from the right: "0>1>0" is 0>(1>0) = 1,
// while grouping from the left would give 0. '^' binds tighter than 'v', and an incoming '~' waits
// for its operand. The remaining pairs reduce, so "1-0#1" is (1-0)#1 = 1.
Relation CompareOperators(char top, char incoming) {
  if (incoming == '(') return Relation::kShift;
  if (top == '(') return incoming == ')' ? Relation::kMatch : Relation::kShift;
  if (top == incoming || incoming == '~') return Relation::kShift;
  if (incoming == '^' && top == 'v') return Relation::kShift;
  return Relation::kReduce;
}

// For '~' only a counts and b is ignored. The other connectives expect operands of 0 or 1.
int ApplyOperator(int a, char op, int b) {
  switch (op) {
    case '~':
      return a != 1 ? 1 : 0;
    case '^':
      return a & b;
    case 'v':
      return a | b;
    case '>':
      return a == 1 && b == 0 ? 0 : 1;
    case '-':
      return a == b ? 1 : 0;
    case '#':
      return a != b ? 1 : 0;
    default:
      return 0;
  }
}

int LogicEvaluator::Evaluate(std::string_view text) {
  operand_count_ = 0;
  operator_count_ = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    bool digit = c >= '0' && c <= '9';
    // With no operator waiting there is nothing to compare against, so the character is pushed
    // whatever it is.
    if (digit || operator_count_ == 0) {
      // Each character pushes at most one entry, so a text longer than the stacks
      // is the only way to fill them.
      if (operand_count_ == kStackSize || operator_count_ == kStackSize) return kMalformed;
      if (digit) {
        operand_starts_[operand_count_] = static_cast<int>(i);
        operands_[operand_count_++] = c - '0';
      } else {
        operator_positions_[operator_count_] = static_cast<int>(i);
        operators_[operator_count_++] = c;
      }
      ++i;
      continue;
    }
    switch (CompareOperators(operators_[operator_count_ - 1], c)) {
      case Relation::kShift:
        if (operator_count_ == kStackSize) return kMalformed;
        operator_positions_[operator_count_] = static_cast<int>(i);
        operators_[operator_count_++] = c;
        ++i;
        break;
      case Relation::kMatch:
        --operator_count_;
        // The popped '(' is still in the slot just above the new count, so its position can be
        // read there. In "(1^0)" the operand's start moves from 1 back to 0.
        if (operand_count_ > 0)
          operand_starts_[operand_count_ - 1] =
              std::min(operand_starts_[operand_count_ - 1], operator_positions_[operator_count_]);
        ++i;
        break;
      case Relation::kReduce:
        // i stays put, so the same character is compared with the next operator down. Each round
        // removes one operator, which ends the loop.
        if (!Reduce()) return kMalformed;
        break;
    }
  }
  // Applies what still waits from the top down, so the rightmost operators go first.
  while (operator_count_ > 0) {
    if (!Reduce()) return kMalformed;
  }
  return operand_count_ > 0 ? operands_[operand_count_ - 1] : kMalformed;
}

bool LogicEvaluator::Reduce() {
  char op = operators_[--operator_count_];
  if (op == '~') {
    if (operand_count_ < 1) return false;
    operands_[operand_count_ - 1] = ApplyOperator(operands_[operand_count_ - 1], '~', 0);
    operand_starts_[operand_count_ - 1] =
        std::min(operand_starts_[operand_count_ - 1], operator_positions_[operator_count_]);
    return true;
  }
  // Too few operands is how a formula such as "1^" is noticed.
  if (operand_count_ < 2) return false;
  int b = operands_[--operand_count_];
  int a = operands_[operand_count_ - 1];
  // The result takes the left operand's slot, so its recorded start is already right for the
  // combined text.
  operands_[operand_count_ - 1] = ApplyOperator(a, op, b);
  return true;
}

}  // namespace math::logic
