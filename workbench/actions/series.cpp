// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/actions/series.h"

#include "workbench/engine/evaluation.h"
#include "workbench/math/series.h"

namespace actions::series {

namespace {

// What the page refuses before computing, in its order; "" when nothing.
const char* SeriesRefusal(std::string_view term, double start, double end, double step) {
  if (term.empty()) return "请输入表达式";
  // The step is examined only once the term is known to be present, so an empty term with a bad
  // step reports the term. kReachesEnd is the one outcome that lets the computation go on.
  switch (CheckSeriesStep(start, end, step)) {
    case SeriesStep::kNotPositive:
      return "步长值必须为正数";
    case SeriesStep::kTooSmall:
      return "步长值太小，x无法到达终值";
    case SeriesStep::kReachesEnd:
      break;
  }
  return "";
}

}  // namespace

ActionResult<> Compute(std::string_view term, double start, double end, double step,
                       char operation) {
  if (const char* refusal = SeriesRefusal(term, start, end, step); *refusal)
    return ActionResult<>::Refused(refusal);
  // AccumulateSeries is not given the term, so it has to be made the engine's current expression
  // first. A refusal returns above this line and leaves the previous expression in place.
  engine::SetCurrentExpression(term);
  return ActionResult<>::Shown(
      engine::FormatExprResult(AccumulateSeries(start, end, step, operation)));
}

std::optional<ActionResult<>> Compute(std::string_view term, double start, double end, double step,
                                      char operation, math::ProgressMonitor& monitor,
                                      SeriesObserver* observer) {
  if (const char* refusal = SeriesRefusal(term, start, end, step); *refusal)
    return ActionResult<>::Refused(refusal);
  engine::SetCurrentExpression(term);
  std::optional<engine::ExprResult> result =
      AccumulateSeries(start, end, step, operation, monitor, observer);
  // An empty result means the monitor stopped the series; it is passed on before the dereference
  // below, which would otherwise have no value to format.
  if (!result) return std::nullopt;
  return ActionResult<>::Shown(engine::FormatExprResult(*result));
}

}  // namespace actions::series
