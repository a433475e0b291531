// Two passes over the text: the parenthesis count, then the tokens, each handed
// at once to the conversion to postfix order (shunting-yard with the priority
// table below), whose output is evaluated on a value stack as it leaves the
// conversion. Entries leave it in postfix order, so this is the evaluation of
// the finished postfix list, without the list.
#include "workbench/engine/expression.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include "workbench/engine/expression_functions.h"
#include "workbench/engine/number_word.h"

namespace {

using expression_functions::IsFunctionCode;

constexpr char kUnaryMinusCode = '_';

// Every work area holds one entry per character of the longest text, so no
// pass can run past its end.
constexpr std::size_t kWorkAreaSize = kMaxExpressionLength + 1;

ExprResult Failure(std::uint8_t code) {
  return {0.0, code};
}

bool IsOperatorCharacter(char c) {
  switch (c) {
    case '+':
    case '-':
    case '*':
    case '/':
    case '^':
    case '(':
    case ')':
    case ',':
      return true;
    default:
      return false;
  }
}

// The conversion's priorities: "/" above "*" and "-" above "+", so "2*3/4" is
// 2·(3/4) and "5-3+1" is (5-3)+1; unary minus below "*", "/" and "^", so "-2^2"
// is -4; functions above everything.
int Priority(char code) {
  switch (code) {
    case '(':
      return 0;
    case '+':
      return 1;
    case '-':
      return 2;
    case kUnaryMinusCode:
      return 3;
    case '*':
      return 4;
    case '/':
      return 5;
    case '^':
      return 6;
    default:
      return 7;
  }
}

bool StartsNumber(char c) {
  return (c >= '0' && c <= '9') || c == '.';
}

bool ParenthesesBalance(std::string_view text) {
  int balance = 0;
  for (char c : text) balance += (c == '(') - (c == ')');
  return balance == 0;
}

// The value stack that runs the postfix entries. The first operation that
// fails decides the code; later entries are ignored, while the text is still
// read to the end, because a bad word further on decides before it.
class ValueStack {
 public:
  explicit ValueStack(int angleMode) : angleMode_(angleMode) {}

  void Number(double value) {
    if (failure_ == EvalOk) values_[depth_++] = value;
  }

  void Operation(char code) {
    if (failure_ == EvalOk) failure_ = Apply(code);
  }

  // The failure, or the bottom value classified: values left above it are
  // ignored ("(1)(2)" is 1); NaN, infinities and subnormals are meaningless.
  ExprResult Result() const {
    if (failure_ != EvalOk) return Failure(static_cast<std::uint8_t>(failure_));
    if (depth_ == 0) return Failure(EvalBadInput);  // no value at all: "" or "()"
    switch (std::fpclassify(values_[0])) {
      case FP_NAN:
      case FP_INFINITE:
      case FP_SUBNORMAL:
        return Failure(EvalMeaningless);
      default:
        return {values_[0], EvalOk};
    }
  }

 private:
  int Apply(char code) {
    if (depth_ == 0) return EvalBadInput;
    if (code == kUnaryMinusCode) {
      values_[depth_ - 1] = -values_[depth_ - 1];
      return EvalOk;
    }
    if (IsFunctionCode(code))
      return expression_functions::ApplyFunction(code, values_, depth_, angleMode_);
    if (code == '(') return EvalOk;  // a stray "(" from parentheses out of order
    if (depth_ < 2) return EvalBadInput;
    double right = values_[--depth_];
    double& left = values_[depth_ - 1];
    switch (code) {
      case '+':
        left = left + right;
        break;
      case '-':
        left = left - right;
        break;
      case '*':
        left = left * right;
        break;
      case '/':
        if (right == 0) return EvalDivideByZero;
        left = left / right;
        break;
      default:
        left = std::pow(left, right);
        break;  // "^"; NaN is caught at the end
    }
    return EvalOk;
  }

  int angleMode_;
  int failure_ = EvalOk;  // int, not a byte: see the operator stack below
  std::size_t depth_ = 0;
  double values_[kWorkAreaSize];
};

// Shunting-yard, fed token by token as the text is read: every operator is
// left-associative, "^" included. A ")" that finds no "(" (counts equal,
// order wrong) empties the stack to the output and goes on.
class PostfixConverter {
 public:
  explicit PostfixConverter(ValueStack& out) : out_(out) {}

  void Number(double value) { out_.Number(value); }

  void Operator(char code) {
    switch (code) {
      case ',':
        PopUntilOpeningParenthesis();
        break;
      case '(':
        stack_[top_++] = code;
        break;
      case ')':
        PopUntilOpeningParenthesis();
        if (top_ > 0) {
          --top_;
          if (top_ > 0 && IsFunctionCode(static_cast<char>(stack_[top_ - 1]))) PopToOutput();
        }
        break;
      default:
        while (top_ > 0 && stack_[top_ - 1] != '(' &&
               Priority(static_cast<char>(stack_[top_ - 1])) >= Priority(code))
          PopToOutput();
        stack_[top_++] = code;
        break;
    }
  }

  void Finish() {
    while (top_ > 0) PopToOutput();
  }

 private:
  void PopToOutput() { out_.Operation(static_cast<char>(stack_[--top_])); }
  void PopUntilOpeningParenthesis() {
    while (top_ > 0 && stack_[top_ - 1] != '(') PopToOutput();
  }

  ValueStack& out_;
  std::size_t top_ = 0;
  // Entries are characters, stored as int: a store through a char may alias
  // anything, which would keep every member of both stacks in memory.
  int stack_[kWorkAreaSize];
};

// Hands a finished word to the converter. A word names a function only when
// an operator character closes it; otherwise it must start like a number,
// whose value is the longest decimal prefix ("2pi" is 2; a lone "." is 0).
bool AddWord(std::string_view word, bool mayBeFunction, PostfixConverter& converter) {
  if (StartsNumber(word[0])) {
    converter.Number(ReadNumberWord(word));
    return true;
  }
  if (!mayBeFunction) return false;
  char code = expression_functions::FunctionCode(word);
  if (code == 0) return false;
  converter.Operator(code);
  return true;
}

// Reads text token by token into the converter. Spaces belong to words; a "+"
// or "-" right after a lower-case "e" (not at the start) stays in its word, so
// "1e-5" is one number. Returns false at the first word that is neither a
// function nor a number.
bool ReadTokens(std::string_view text, PostfixConverter& converter) {
  std::size_t wordStart = 0;
  bool wordPending = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    bool exponentSign = (c == '-' || c == '+') && i > 0 && text[i - 1] == 'e';
    if (!IsOperatorCharacter(c) || exponentSign) {
      if (!wordPending) wordStart = i;
      wordPending = true;
      continue;
    }
    if (wordPending) {
      if (!AddWord(text.substr(wordStart, i - wordStart), true, converter)) return false;
      wordPending = false;
    }
    bool unary = c == '-' && (i == 0 || text[i - 1] == '(');
    converter.Operator(unary ? kUnaryMinusCode : c);
  }
  if (wordPending && !AddWord(text.substr(wordStart), false, converter)) return false;
  converter.Finish();
  return true;
}

}  // namespace

ExprResult EvaluateExpression(const char* text, int mode) {
  return EvaluateExpression(std::string_view(text, strnlen(text, kWorkAreaSize)), mode);
}

// The order of the failures: the length, the parenthesis count, the first bad
// word, then the first failing operation and the classification of the result.
ExprResult EvaluateExpression(std::string_view text, int mode) {
  if (text.size() > kMaxExpressionLength) return Failure(EvalBadInput);
  if (!ParenthesesBalance(text)) return Failure(EvalParenMismatch);
  ValueStack values(mode);
  PostfixConverter converter(values);
  if (!ReadTokens(text, converter)) return Failure(EvalBadInput);
  return values.Result();
}
