// Four passes over fixed work areas: the parenthesis count, the tokens, the
// conversion to postfix order (shunting-yard with the priority table below)
// and the evaluation of the postfix list on a value stack.
#include "workbench/engine/expression.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include "platform/crt/number_read.h"
#include "workbench/engine/expression_functions.h"

namespace {

using expression_functions::IsFunctionCode;

constexpr char kNumberCode = '`';
constexpr char kUnaryMinusCode = '_';

// A token: its one-character code and, for a number, its value.
struct ExprToken {
  char code;
  double value;
};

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

// Turns a finished word into a token. A word names a function only when an
// operator character closes it; otherwise it must start like a number, whose
// value is the longest decimal prefix ("2pi" is 2; a lone "." is 0).
bool ClassifyWord(std::string_view word, bool mayBeFunction, ExprToken& token) {
  if (StartsNumber(word[0])) {
    token = {kNumberCode, crt::Atof(word)};
    return true;
  }
  if (!mayBeFunction) return false;
  char code = expression_functions::FunctionCode(word);
  token = {code, 0.0};
  return code != 0;
}

bool ParenthesesBalance(const char* text, std::size_t length) {
  int balance = 0;
  for (std::size_t i = 0; i < length; ++i) {
    if (text[i] == '(') ++balance;
    if (text[i] == ')') --balance;
  }
  return balance == 0;
}

// Splits text into tokens. Spaces belong to words; a "+" or "-" right after a
// lower-case "e" (not at the start) stays in its word, so "1e-5" is one number.
// Returns false at the first word that is neither a function nor a number.
bool Tokenize(const char* text, std::size_t length, ExprToken* tokens, std::size_t& count) {
  count = 0;
  std::size_t wordStart = 0;
  bool wordPending = false;
  for (std::size_t i = 0; i < length; ++i) {
    char c = text[i];
    bool exponentSign = (c == '-' || c == '+') && i > 0 && text[i - 1] == 'e';
    if (!IsOperatorCharacter(c) || exponentSign) {
      if (!wordPending) wordStart = i;
      wordPending = true;
      continue;
    }
    if (wordPending) {
      if (!ClassifyWord({text + wordStart, i - wordStart}, true, tokens[count++])) return false;
      wordPending = false;
    }
    bool unary = c == '-' && (i == 0 || text[i - 1] == '(');
    tokens[count++] = {unary ? kUnaryMinusCode : c, 0.0};
  }
  if (wordPending)
    return ClassifyWord({text + wordStart, length - wordStart}, false, tokens[count++]);
  return true;
}

// Shunting-yard: every operator is left-associative, "^" included. A ")" that
// finds no "(" (counts equal, order wrong) empties the stack to the output and
// goes on. Returns the length of the postfix list.
std::size_t ToPostfix(const ExprToken* tokens, std::size_t count, ExprToken* postfix) {
  char stack[kWorkAreaSize];
  std::size_t top = 0;
  std::size_t out = 0;
  auto popToOutput = [&] { postfix[out++] = {stack[--top], 0.0}; };
  for (std::size_t i = 0; i < count; ++i) {
    char code = tokens[i].code;
    switch (code) {
      case kNumberCode:
        postfix[out++] = tokens[i];
        break;
      case ',':
        while (top > 0 && stack[top - 1] != '(') popToOutput();
        break;
      case '(':
        stack[top++] = code;
        break;
      case ')':
        while (top > 0 && stack[top - 1] != '(') popToOutput();
        if (top > 0) {
          --top;
          if (top > 0 && IsFunctionCode(stack[top - 1])) popToOutput();
        }
        break;
      default:
        while (top > 0 && stack[top - 1] != '(' && Priority(stack[top - 1]) >= Priority(code))
          popToOutput();
        stack[top++] = code;
        break;
    }
  }
  while (top > 0) popToOutput();
  return out;
}

// Runs the postfix list; the first operation that fails decides the code.
ExprResult RunPostfix(const ExprToken* postfix, std::size_t count, int angleMode) {
  double values[kWorkAreaSize];
  std::size_t depth = 0;
  for (std::size_t i = 0; i < count; ++i) {
    char code = postfix[i].code;
    if (code == kNumberCode) {
      values[depth++] = postfix[i].value;
      continue;
    }
    if (depth == 0) return Failure(EvalBadInput);
    if (code == kUnaryMinusCode) {
      values[depth - 1] = -values[depth - 1];
      continue;
    }
    if (IsFunctionCode(code)) {
      if (std::uint8_t failure =
              expression_functions::ApplyFunction(code, values, depth, angleMode))
        return Failure(failure);
      continue;
    }
    if (code != '+' && code != '-' && code != '*' && code != '/' && code != '^')
      continue;  // a stray "(" from parentheses out of order
    if (depth < 2) return Failure(EvalBadInput);
    double right = values[--depth];
    double& left = values[depth - 1];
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
        if (right == 0) return Failure(EvalDivideByZero);
        left = left / right;
        break;
      default:
        left = std::pow(left, right);
        break;
    }
  }
  // Values left above the bottom one are ignored: "(1)(2)" is 1. A text with
  // no value at all (empty, or "()") is an input error.
  if (depth == 0) return Failure(EvalBadInput);
  double result = values[0];
  switch (std::fpclassify(result)) {
    case FP_NAN:
    case FP_INFINITE:
    case FP_SUBNORMAL:
      return Failure(EvalMeaningless);
    default:
      return {result, EvalOk};
  }
}

}  // namespace

ExprResult EvaluateExpression(const char* text, int mode) {
  std::size_t length = strnlen(text, kWorkAreaSize);
  if (length > kMaxExpressionLength) return Failure(EvalBadInput);
  if (!ParenthesesBalance(text, length)) return Failure(EvalParenMismatch);
  ExprToken tokens[kWorkAreaSize];
  std::size_t tokenCount = 0;
  if (!Tokenize(text, length, tokens, tokenCount)) return Failure(EvalBadInput);
  ExprToken postfix[kWorkAreaSize];
  std::size_t postfixCount = ToPostfix(tokens, tokenCount, postfix);
  return RunPostfix(postfix, postfixCount, mode);
}
