// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluator's eighteen functions: their names, the one-letter codes the
// conversion to postfix order carries them under, and their computation with
// its domain checks.
#ifndef WORKBENCH_ENGINE_EXPRESSION_FUNCTIONS_H
#define WORKBENCH_ENGINE_EXPRESSION_FUNCTIONS_H

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

namespace expression_functions {

// Function codes run from 'a' ("sin") to 'r' ("arccot") in the order of the
// table; they are the only letters on the operator stack.
inline bool IsFunctionCode(char code) {
  return code >= 'a' && code <= 'r';
}

// "log", "gcd" and "lcm" take two values, "ci" three, the rest one.
inline std::size_t ArgumentCount(char code) {
  return code == 'n' ? 3 : (code == 'e' || code == 'l' || code == 'm') ? 2 : 1;
}

// The code of the function a word names exactly (case matters), 0 for none.
char FunctionCode(std::string_view word);

// Replaces the function's arguments at the top of the value stack (depth
// entries, at least one) by its result. Returns EvalOk, or the code that ends
// the evaluation: EvalBadInput for missing arguments, EvalMeaningless for a
// failed domain check.
std::uint8_t ApplyFunction(char code, double* values, std::size_t& depth, int angle_mode);

}  // namespace expression_functions

}  // namespace engine

#endif  // WORKBENCH_ENGINE_EXPRESSION_FUNCTIONS_H
