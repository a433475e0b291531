#include "workbench/actions/series.h"

#include "workbench/engine/evaluation.h"
#include "workbench/math/series.h"

namespace actions {

ActionResult<> ComputeSeries(std::string_view term, double start, double end, double step,
                             char operation) {
  if (term.empty()) return ActionResult<>::Refused("请输入表达式");
  switch (CheckSeriesStep(start, end, step)) {
    case SeriesStep::kNotPositive:
      return ActionResult<>::Refused("步长值必须为正数");
    case SeriesStep::kTooSmall:
      return ActionResult<>::Refused("步长值太小，x无法到达终值");
    case SeriesStep::kReachesEnd:
      break;
  }
  SetCurrentExpression(term);
  return ActionResult<>::Shown(FormatExprResult(AccumulateSeries(start, end, step, operation)));
}

}  // namespace actions
