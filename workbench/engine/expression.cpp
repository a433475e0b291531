// One pass over the text: each token is handed at once to the conversion to
// postfix order (shunting-yard with the priority table below), whose output is
// evaluated on a value stack as it leaves the conversion. Entries leave it in
// postfix order, so this is the evaluation of the finished postfix list,
// without the list. The parenthesis count is taken in the same pass; its
// verdict comes first all the same.
#include "workbench/engine/expression.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string_view>

#include "workbench/engine/expression_functions.h"
#include "workbench/engine/number_word.h"

namespace {

using expression_functions::IsFunctionCode;

constexpr char kUnaryMinusCode = '_';
// The entry below the operator stack: no character of a text, no function code.
constexpr char kStackBottom = '\0';

// Every work area holds one entry per character of the longest text, so no
// pass can run past its end; the operator stack has one more for its bottom.
constexpr std::size_t kWorkAreaSize = kMaxExpressionLength + 1;

ExprResult Failure(std::uint8_t code) {
  return {0.0, code};
}

// What a character does in the text. Spaces and every other byte belong to
// words; an "x" that is put in stands for its number.
enum CharacterClass : std::uint8_t {
  kWordCharacter,
  kNumberStart,        // a digit or "."
  kOperatorCharacter,  // "+", "*", "/" and "^"
  kMinus,
  kOpeningParenthesis,
  kClosingParenthesis,
  kComma,
  kVariable,
};

constexpr std::array<CharacterClass, 256> CharacterClasses(bool variableX) {
  std::array<CharacterClass, 256> table{};
  for (char c : std::string_view("0123456789."))
    table[static_cast<unsigned char>(c)] = kNumberStart;
  for (char c : std::string_view("+*/^")) table[static_cast<unsigned char>(c)] = kOperatorCharacter;
  table['-'] = kMinus;
  table['('] = kOpeningParenthesis;
  table[')'] = kClosingParenthesis;
  table[','] = kComma;
  if (variableX) table['x'] = kVariable;
  return table;
}

// Every class from here on ends a word.
constexpr CharacterClass kFirstWordEnd = kOperatorCharacter;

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

int Priority(int code) {
  return kPriorities[static_cast<unsigned char>(code)];
}

// The work areas belong to the caller: only the values escape (to the
// functions), so the stack counters stay in registers. Operator entries are
// characters, stored as int: a store through a char may alias anything. The
// value stack keeps its top apart, so most operations never wait for memory;
// the values below it sit at values[1 ...], values[0] takes the store of a
// first value's empty "top".
struct WorkAreas {
  int operators[kWorkAreaSize + 1];
  double values[kWorkAreaSize + 1];
};

// Shunting-yard whose output runs at once on the value stack: every operator
// is left-associative, "^" included. A ")" that finds no "(" (counts equal,
// order wrong) empties the stack to the output and goes on. The first
// operation that fails decides the code; the text is still read to the end,
// because a bad word further on decides before it, and what the stack computes
// after a failure is never used.
class Evaluation {
 public:
  Evaluation(WorkAreas& areas, int angleMode)
      : angleMode_(angleMode), operators_(areas.operators), values_(areas.values) {
    operators_[0] = kStackBottom;
  }

  void Number(double value) {
    values_[depth_++] = top_value_;
    top_value_ = value;
  }

  void OpeningParenthesis() { operators_[++top_] = '('; }

  void Comma() { PopWhilePriorityAtLeast(1); }  // down to the "(" (which stays) or the bottom

  void ClosingParenthesis() {
    PopWhilePriorityAtLeast(1);
    if (operators_[top_] == '(') {
      --top_;
      PopFunction();
    }
  }

  // Operators and function codes.
  void Operator(char code) {
    PopWhilePriorityAtLeast(Priority(code));
    operators_[++top_] = code;
  }

  // A "(", the value and its ")" in one step: the value goes on the stack
  // (negated when a unary minus stood before it) and a function waiting for
  // the parenthesis takes it.
  void ParenthesizedNumber(double value) {
    Number(value);
    PopFunction();
  }

  void Finish() {
    while (top_ > 0) Pop();
  }

  // The failure, or the bottom value classified: values left above it are
  // ignored ("(1)(2)" is 1); NaN, infinities and subnormals are meaningless.
  ExprResult Result() const {
    if (failure_ != EvalOk) return Failure(failure_);
    if (depth_ == 0) return Failure(EvalBadInput);  // no value at all: "" or "()"
    double bottom = depth_ == 1 ? top_value_ : values_[1];
    switch (std::fpclassify(bottom)) {
      case FP_NAN:
      case FP_INFINITE:
      case FP_SUBNORMAL:
        return Failure(EvalMeaningless);
      default:
        return {bottom, EvalOk};
    }
  }

 private:
  void PopWhilePriorityAtLeast(int priority) {
    while (Priority(operators_[top_]) >= priority) Pop();
  }

  void PopFunction() {
    if (IsFunctionCode(static_cast<char>(operators_[top_]))) {
      --top_;
      ApplyFunction(static_cast<char>(operators_[top_ + 1]));
    }
  }

  void Pop() {
    char code = static_cast<char>(operators_[top_--]);
    if (depth_ == 0) return Fail(EvalBadInput);
    double left;
    switch (code) {
      case kUnaryMinusCode:
        top_value_ = -top_value_;
        return;
      case '(':
        return;  // a stray "(" from parentheses out of order
      case '+':
        if (TakeLeftOperand(left)) top_value_ = left + top_value_;
        return;
      case '-':
        if (TakeLeftOperand(left)) top_value_ = left - top_value_;
        return;
      case '*':
        if (TakeLeftOperand(left)) top_value_ = left * top_value_;
        return;
      case '/':
        if (!TakeLeftOperand(left)) return;
        if (top_value_ == 0) return Fail(EvalDivideByZero);
        top_value_ = left / top_value_;
        return;
      case '^':
        // No check: a negative base with a fractional power is NaN, caught at
        // the end.
        if (TakeLeftOperand(left)) top_value_ = std::pow(left, top_value_);
        return;
      default:
        return ApplyFunction(code);
    }
  }

  // The value below the top, taken off the stack, for a two-operand operator.
  bool TakeLeftOperand(double& left) {
    if (depth_ < 2) {
      Fail(EvalBadInput);
      return false;
    }
    left = values_[--depth_];
    return true;
  }

  void ApplyFunction(char code) {
    if (depth_ == 0) return Fail(EvalBadInput);
    values_[depth_] = top_value_;
    std::size_t depth = depth_;
    std::uint8_t failed = expression_functions::ApplyFunction(code, values_ + 1, depth, angleMode_);
    depth_ = depth;
    top_value_ = values_[depth_];
    if (failed) Fail(failed);
  }

  void Fail(std::uint8_t code) {
    if (failure_ == EvalOk) failure_ = code;
  }

  int angleMode_;
  std::uint8_t failure_ = EvalOk;
  int* operators_;
  double* values_;
  std::size_t top_ = 0;    // operators_[top_] is the top entry, [0] the bottom
  std::size_t depth_ = 0;  // values: top_value_ and values_[1 ... depth_ - 1] below it
  double top_value_ = 0;
};

// The text read with or without a number put in for every "x".
struct NoVariable {
  static constexpr bool kPutIn = false;
};
struct VariableX {
  static constexpr bool kPutIn = true;
  const SubstitutedNumber& number;
};

template <typename Variable>
constexpr std::array<CharacterClass, 256> kClasses = CharacterClasses(Variable::kPutIn);

template <typename Variable>
CharacterClass ClassOf(char c) {
  return kClasses<Variable>[static_cast<unsigned char>(c)];
}

// The end of the word that goes on after position i. A "+" or "-" right after
// a lower-case "e" stays in its word, so "1e-5" is one number (the "e" comes
// first, so the sign is never the text's first character). An "x" that is put
// in ends the word as the "(" of its number would.
template <typename Variable>
std::size_t WordEnd(std::string_view text, std::size_t i) {
  for (++i; i < text.size(); ++i) {
    if (ClassOf<Variable>(text[i]) >= kFirstWordEnd &&
        !((text[i] == '-' || text[i] == '+') && text[i - 1] == 'e'))
      break;
  }
  return i;
}

// Reads the number word that starts at i (with a digit or a point) and returns
// its end. Its value is the longest decimal prefix ("2pi" is 2, a lone "." 0).
// Most words hold nothing but their digits and are read in the same pass.
template <typename Variable>
std::size_t ReadNumber(std::string_view text, std::size_t i, double& value) {
  number_word::Digits digits = number_word::ReadDigits(text, i);
  // After a digit or a point no sign is an exponent's.
  if (digits.end == text.size() || ClassOf<Variable>(text[digits.end]) >= kFirstWordEnd) {
    std::string_view word = text.substr(i, digits.end - i);
    if (digits.count == 0)
      value = 0.0;
    else if (!number_word::ExactValue(digits, value))
      value = number_word::ReadByRuntime(word);
    return digits.end;
  }
  std::size_t end = WordEnd<Variable>(text, digits.end - 1);
  value = ReadNumberWord(text.substr(i, end - i));
  return end;
}

// The number of "(" less the number of ")".
int ParenthesisBalance(std::string_view text) {
  int balance = 0;
  for (char c : text) balance += (c == '(') - (c == ')');
  return balance;
}

// Reads text token by token into the evaluation and takes its parenthesis
// balance. Returns false at the first word that is neither a function nor a
// number; the balance then covers the text up to it.
//
// An "x" that is put in reads as the text "(" + number + ")" would: its "("
// closes the word before it, a "-" right after that "(" is unary, the number
// text is one word (its only signs follow an "e"), and its ")" leaves no word
// pending. The character after the ")" sees the same as after the "x": neither
// an "e" nor a "(".
template <typename Variable>
bool ReadTokens(std::string_view text, Variable variable, Evaluation& evaluation, int& balance) {
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    switch (ClassOf<Variable>(c)) {
      case kNumberStart: {
        double value;
        i = ReadNumber<Variable>(text, i, value);
        evaluation.Number(value);
        continue;
      }
      case kOperatorCharacter:
        evaluation.Operator(c);
        ++i;
        continue;
      case kMinus:
        evaluation.Operator(i == 0 || text[i - 1] == '(' ? kUnaryMinusCode : '-');
        ++i;
        continue;
      case kOpeningParenthesis:
        ++balance;
        evaluation.OpeningParenthesis();
        ++i;
        continue;
      case kClosingParenthesis:
        --balance;
        evaluation.ClosingParenthesis();
        ++i;
        continue;
      case kComma:
        evaluation.Comma();
        ++i;
        continue;
      case kVariable:
        if constexpr (Variable::kPutIn) {
          const SubstitutedNumber& number = variable.number;
          evaluation.ParenthesizedNumber(number.negative ? -number.value : number.value);
        }
        ++i;
        continue;
      case kWordCharacter: {
        std::size_t end = WordEnd<Variable>(text, i);
        // A function name is recognised only when something closes it; at the
        // end of the text a word is a number or nothing.
        if (end == text.size()) return false;
        char code = expression_functions::FunctionCode(text.substr(i, end - i));
        if (code == 0) return false;
        evaluation.Operator(code);
        i = end;
        continue;
      }
    }
  }
  evaluation.Finish();
  return true;
}

// The order of the failures after the length: the parenthesis count, the
// first bad word, then the first failing operation and the classification of
// the result. The text is at most kMaxExpressionLength long, so the work areas
// hold it.
template <typename Variable>
ExprResult Evaluate(std::string_view text, Variable variable, int mode) {
  WorkAreas areas;
  Evaluation evaluation(areas, mode);
  int balance = 0;
  bool wordsRead = ReadTokens(text, variable, evaluation, balance);
  if (!wordsRead) balance = ParenthesisBalance(text);
  if (balance != 0) return Failure(EvalParenMismatch);
  if (!wordsRead) return Failure(EvalBadInput);
  return evaluation.Result();
}

}  // namespace

ExprResult EvaluateExpression(const char* text, int mode) {
  return EvaluateExpression(std::string_view(text, strnlen(text, kWorkAreaSize)), mode);
}

ExprResult EvaluateExpression(std::string_view text, int mode) {
  if (text.size() > kMaxExpressionLength) return Failure(EvalBadInput);
  return Evaluate(text, NoVariable{}, mode);
}

ExprResult EvaluateWithX(std::string_view text, const SubstitutedNumber& x, int mode) {
  if (text.size() > kMaxExpressionLength) return Failure(EvalBadInput);
  // Each "x" becomes the number text and its two parentheses. Only a text
  // that could outgrow the limit even if every character were an "x" needs
  // its "x" counted.
  std::size_t extraLength = x.textLength + 1;
  if (text.size() * (extraLength + 1) > kMaxExpressionLength) {
    auto variables = static_cast<std::size_t>(std::count(text.begin(), text.end(), 'x'));
    if (variables * extraLength > kMaxExpressionLength - text.size()) return Failure(EvalBadInput);
  }
  return Evaluate(text, VariableX{x}, mode);
}
