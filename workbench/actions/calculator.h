// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's "=": the line is lower-cased (the input box shows it so
// afterwards) and evaluated with the page's angle mode. It never refuses: a
// failure is the evaluator's message in the result box.
#ifndef WORKBENCH_ACTIONS_CALCULATOR_H
#define WORKBENCH_ACTIONS_CALCULATOR_H

#include <string>

#include "workbench/actions/action_result.h"
#include "workbench/engine/expression.h"

namespace actions::calculator {

// Lower-cases the ASCII letters of a GBK text in place. The second byte of a
// double-byte character can look like an ASCII letter; it is left alone.
void LowerCaseGbk(std::string& text);

// Lower-cases line in place and evaluates it: the text is the result box's, the
// payload the evaluator's result (the page keeps only lines that evaluate). A
// line longer than the evaluator's 1023 characters gives EvalBadInput. When
// unused is given it receives what the reading of the line left unused.
ActionResult<engine::ExprResult> Calculate(std::string& line, int angle_mode,
                                           engine::UnusedPart* unused = nullptr);

}  // namespace actions::calculator

#endif  // WORKBENCH_ACTIONS_CALCULATOR_H
