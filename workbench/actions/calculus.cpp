// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/actions/calculus.h"

#include "workbench/engine/evaluation.h"
#include "workbench/math/calculus.h"

namespace actions::calculus {
namespace {

// What both pages refuse before computing, in their order; "" when nothing.
const char* PrecisionAndDepthRefusal(double precision, int depth) {
  // Written as a negation so that NaN is refused too; precision <= 0 would be false for it and let
  // it through.
  if (!(precision > 0)) return "精度值必须为正数";
  if (depth <= 0) return "深度值必须为正整数";
  // Callers test the first character of the result, so "nothing to refuse" must be an empty string
  // and not a null pointer.
  return "";
}

}  // namespace

ActionResult<> Integrate(std::string_view integrand, double lower, double upper, double precision,
                         int depth) {
  if (const char* refusal = PrecisionAndDepthRefusal(precision, depth); *refusal)
    return ActionResult<>::Refused(refusal);
  // DefiniteIntegral takes no expression and works on the engine's current one, so this must come
  // first. A refusal returns earlier and leaves the previous expression in place.
  engine::SetCurrentExpression(integrand);
  return ActionResult<>::Shown(
      engine::FormatExprResult(DefiniteIntegral(lower, upper, precision, depth)));
}

std::optional<ActionResult<>> Integrate(std::string_view integrand, double lower, double upper,
                                        double precision, int depth,
                                        math::ProgressMonitor& monitor) {
  if (const char* refusal = PrecisionAndDepthRefusal(precision, depth); *refusal)
    return ActionResult<>::Refused(refusal);
  engine::SetCurrentExpression(integrand);
  std::optional<engine::ExprResult> result =
      DefiniteIntegral(lower, upper, precision, depth, monitor);
  // An empty optional means stopped by the monitor; a refused input comes back as a filled one.
  // The integrand stays the current expression even after a stop.
  if (!result) return std::nullopt;
  return ActionResult<>::Shown(engine::FormatExprResult(*result));
}

ActionResult<> Differentiate(std::string_view expression, double point, double step,
                             double precision, int depth) {
  if (const char* refusal = PrecisionAndDepthRefusal(precision, depth); *refusal)
    return ActionResult<>::Refused(refusal);
  // Replaces the same current expression that the integrals use.
  engine::SetCurrentExpression(expression);
  return ActionResult<>::Shown(
      engine::FormatExprResult(DerivativeAt(point, step, precision, depth)));
}

}  // namespace actions::calculus
