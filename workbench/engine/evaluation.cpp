#include "workbench/engine/evaluation.h"

#include <cstring>

#include "platform/crt/number_format.h"
#include "workbench/engine/number_word.h"

std::string CurrentExpression;
int EvalErrorFlag = 0;
int EvalErrorCode = 0;

namespace {

constexpr std::size_t kTextBufferSize = kMaxExpressionLength + 1;

// Builds a substituted text in a fixed buffer. A text that outgrows the
// evaluator's limit is marked too long instead of being cut.
class SubstitutedText {
 public:
  void Append(const char* text, std::size_t length) {
    if (length > kMaxExpressionLength - length_) {
      tooLong_ = true;
      return;
    }
    std::memcpy(buffer_ + length_, text, length);
    length_ += length;
  }
  void Append(char c) { Append(&c, 1); }

  ExprResult Evaluate() const {
    if (tooLong_) return {0.0, EvalBadInput};
    return EvaluateExpression(std::string_view(buffer_, length_), AngleRadians);
  }

 private:
  char buffer_[kTextBufferSize];
  std::size_t length_ = 0;
  bool tooLong_ = false;
};

// "(" + the value with six significant digits + ")"; returns the length.
std::size_t ParenthesizedG(double value, char* out) {
  out[0] = '(';
  std::size_t length = crt::FormatG(value, 6, out + 1) + 1;
  out[length++] = ')';
  return length;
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

}  // namespace

void SetCurrentExpression(std::string_view text) {
  CurrentExpression.assign(text);
}

double EvaluateAtX(double x) {
  // The "(%g)" text is not built: the evaluator reads each "x" as that text
  // would read, from the number word's value.
  char text[crt::kFormatGBufferSize];
  std::size_t length = crt::FormatG(x, 6, text);
  bool negative = text[0] == '-';
  SubstitutedNumber number{length, negative,
                           ReadNumberWord(std::string_view(text + negative, length - negative))};
  ExprResult result = EvaluateWithX(CurrentExpression, number, AngleRadians);
  if (result.code != EvalOk) {
    EvalErrorFlag = 1;
    EvalErrorCode = result.code;
    return 0.0;
  }
  return result.value;
}

ExprResult EvaluateWithParameters(std::span<const double> values) {
  std::string_view expression = CurrentExpression;
  bool present[26] = {};
  for (std::size_t i = 0; i < expression.size(); ++i)
    if (IsStandaloneLetter(expression, i)) present[LetterIndex(expression[i])] = true;
  int valueIndex[26];
  for (int letter = 0, next = 0; letter < 26; ++letter)
    valueIndex[letter] = present[letter] ? next++ : -1;

  SubstitutedText text;
  for (std::size_t i = 0; i < expression.size(); ++i) {
    if (!IsStandaloneLetter(expression, i)) {
      text.Append(expression[i]);
      continue;
    }
    std::size_t index = static_cast<std::size_t>(valueIndex[LetterIndex(expression[i])]);
    char number[crt::kFormatGBufferSize + 2];
    text.Append(number, ParenthesizedG(index < values.size() ? values[index] : 0.0, number));
  }
  return text.Evaluate();
}

std::string FormatExprResult(ExprResult result) {
  switch (result.code) {
    case EvalBadInput:
      return "表达式输入错误";
    case EvalDivideByZero:
      return "除数为零错误";
    case EvalMeaningless:
      return "运算结果无意义";
    case EvalParenMismatch:
      return "左右括号不匹配";
    case EvalIntegralMeaningless:
      return "所求的定积分在指定精度和深度下无意义";
    case EvalDerivativeMeaningless:
      return "所求的微分在指定精度和深度下无意义";
    default: {
      char buffer[crt::kFormatGBufferSize];
      return std::string(buffer, crt::FormatG(result.value, 15, buffer));
    }
  }
}
