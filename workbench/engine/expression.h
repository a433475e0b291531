// SPDX-License-Identifier: GPL-3.0-or-later
// The expression evaluator: one line of arithmetic text in, a number or one of
// a few fixed error codes out. It keeps nothing between calls and allocates
// nothing; its work areas live on the stack of each call.
#ifndef WORKBENCH_ENGINE_EXPRESSION_H
#define WORKBENCH_ENGINE_EXPRESSION_H

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// Error codes of an evaluation. Code 3 is never produced.
enum : std::uint8_t {
  EvalOk = 0,
  EvalBadInput = 1,
  EvalDivideByZero = 2,
  EvalMeaningless = 4,
  EvalParenMismatch = 5,
  EvalIntegralMeaningless = 6,    // raised by the definite integral only
  EvalDerivativeMeaningless = 7,  // raised by the derivative only
};

// How "sin", "cos", "tan" and "cot" read their argument; any other value reads
// radians.
enum AngleMode : int {
  AngleRadians = 0,
  AngleDegrees = 1,
  AngleHundredths = 2,
};

struct ExprResult {
  double value;       // meaningful only when code is EvalOk
  std::uint8_t code;  // one of the Eval codes
};

// The longest text the work areas hold; a longer text is refused with
// EvalBadInput rather than cut, so no caller ever sees the value of a text
// other than the one it passed.
inline constexpr std::size_t kMaxExpressionLength = 1023;

// The first part of a text that its reading did not use for the result: the
// rest of a number word after its decimal prefix ("x" of "2x", "!" of "5!"),
// a ")" that closed no "(", or the values that stood beside the result when
// the text ended ("(3+4)" of "2(3+4)", "4" of "3,4"). White space that only
// ends a number counts as used. start is npos when the whole text counted.
struct UnusedPart {
  std::size_t start = static_cast<std::size_t>(-1);
  std::size_t length = 0;
  explicit operator bool() const { return start != static_cast<std::size_t>(-1); }
};

// Evaluates the zero-terminated text with the given angle mode.
ExprResult EvaluateExpression(const char* text, int mode);
// The same for a text whose length is known.
ExprResult EvaluateExpression(std::string_view text, int mode);
// The same, with *unused receiving what the reading left unused (nothing for
// a text refused as a whole: too long, unbalanced, or with a bad word).
ExprResult EvaluateExpression(std::string_view text, int mode, UnusedPart* unused);

}  // namespace engine

#endif  // WORKBENCH_ENGINE_EXPRESSION_H
