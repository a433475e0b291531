// SPDX-License-Identifier: GPL-3.0-or-later
// Definite integrals by Romberg's method and derivatives by central
// differences, both over the current expression through EvaluateAtX.
#ifndef WORKBENCH_MATH_CALCULUS_H
#define WORKBENCH_MATH_CALCULUS_H

#include <optional>

#include "workbench/engine/expression.h"
#include "workbench/math/progress.h"

// Integrates CurrentExpression from lower to upper: the first diagonal entry of
// the Romberg table (rows 2 to depth) that differs from the one before by less
// than precision. A failure at an end point gives the evaluator's code; a
// precision not met, a failure inside a row before it or a non-finite value
// give EvalIntegralMeaningless.
engine::ExprResult DefiniteIntegral(double lower, double upper, double precision, int depth);
// The same, telling the monitor how many of the evaluations up to the depth
// are done; nullopt when the monitor stopped it.
std::optional<engine::ExprResult> DefiniteIntegral(double lower, double upper, double precision,
                                                   int depth, math::ProgressMonitor& monitor);

// Differentiates CurrentExpression at point: central difference quotients with
// the step halved, at most depth of them, until two successive ones (the first
// compared with 0) differ by less than precision. A failure gives the
// evaluator's code; a precision not met or a non-finite value gives
// EvalDerivativeMeaningless.
engine::ExprResult DerivativeAt(double point, double step, double precision, int depth);

#endif  // WORKBENCH_MATH_CALCULUS_H
