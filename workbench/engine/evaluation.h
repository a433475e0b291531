// SPDX-License-Identifier: GPL-3.0-or-later
// Evaluation services: one stored formula evaluated many times, at a value of
// x (the integral, derivative and series loops) or with single-letter
// parameters (user-defined expressions), and the text a page shows for any
// evaluation result. All of it belongs to the user-interface thread.
#ifndef WORKBENCH_ENGINE_EVALUATION_H
#define WORKBENCH_ENGINE_EVALUATION_H

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "workbench/engine/expression.h"

namespace engine {

// The formula EvaluateAtX and EvaluateWithParameters evaluate.
extern std::string CurrentExpression;
// Set to 1 (and EvalErrorCode to the evaluator's code) by a failing EvaluateAtX;
// only the loops that use EvaluateAtX clear them, each before it starts.
extern int EvalErrorFlag;
extern int EvalErrorCode;

// Stores text as CurrentExpression and compiles it once for EvaluateAtX and
// EvaluateWithParameters; the only way CurrentExpression changes.
void SetCurrentExpression(std::string_view text);

// What the readings of CurrentExpression left unused (see UnusedPart): with
// each "x" a number put in, and with each standalone letter a parameter.
UnusedPart UnusedInXReading();
UnusedPart UnusedInParameterReading();
// How many parameter letters CurrentExpression holds.
std::size_t ParameterLetterCount();

// Evaluates CurrentExpression in radians with every "x" replaced by x written
// as "(%g)": six significant digits, so the formula sees the nearest six-digit
// number. On failure sets EvalErrorFlag and EvalErrorCode and returns 0.0.
// Allocates nothing.
double EvaluateAtX(double x);

// The most abscissas EvaluateAtXBlock takes at once.
inline constexpr std::size_t kMaxXBlock = 256;

// EvaluateAtX for count (at most kMaxXBlock) abscissas at once, each step of
// the formula taken for all of them together: values[i] is what
// EvaluateAtX(xs[i]) returns and codes[i] the code it would store (EvalOk
// where it stores none). EvalErrorFlag and EvalErrorCode are left alone, for
// the loop to set as it takes the values in its own order.
void EvaluateAtXBlock(const double* xs, std::size_t count, double* values, std::uint8_t* codes);

// Evaluates CurrentExpression in radians with every standalone letter (upper
// and lower case alike) replaced by "(%lg)" of its value: values[k] belongs to
// the k-th present letter in alphabetical order. A letter past the end of
// values reads 0. Leaves EvalErrorFlag and EvalErrorCode alone.
ExprResult EvaluateWithParameters(std::span<const double> values);

// The result box's text: the fixed message of codes 1, 2, 4, 5, 6 and 7,
// otherwise the value with "%.15g".
std::string FormatExprResult(ExprResult result);

}  // namespace engine

#endif  // WORKBENCH_ENGINE_EVALUATION_H
