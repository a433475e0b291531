// The calculator's "=": the line is lower-cased (the input box shows it so
// afterwards) and evaluated with the page's angle mode.
#ifndef WORKBENCH_ENGINE_CALCULATOR_LINE_H
#define WORKBENCH_ENGINE_CALCULATOR_LINE_H

#include <string>

#include "workbench/engine/expression.h"

// Lower-cases the ASCII letters of a GBK text in place. The second byte of a
// double-byte character can look like an ASCII letter; it is left alone.
void LowerCaseGbk(std::string& text);

// Lower-cases line in place and evaluates it; a line longer than the
// evaluator's 1023 characters gives EvalBadInput.
ExprResult CalculateLine(std::string& line, int angleMode);

#endif  // WORKBENCH_ENGINE_CALCULATOR_LINE_H
