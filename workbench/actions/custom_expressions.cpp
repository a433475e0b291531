#include "workbench/actions/custom_expressions.h"

#include "workbench/engine/evaluation.h"
#include "workbench/math/parameter_text.h"

namespace actions {

ActionResult<> ComputeWithParameterText(std::optional<std::string_view> expression,
                                        std::string_view parameter_text) {
  if (!expression) return ActionResult<>::Refused("请选择表达式");
  if (parameter_text.empty()) return ActionResult<>::Refused("请输入参数表");
  ParameterValues parameters;
  if (!SplitParameterText(parameter_text, parameters))
    return ActionResult<>::Refused("参数个数不能超过49个");
  SetCurrentExpression(*expression);
  return ActionResult<>::Shown(FormatExprResult(EvaluateWithParameters(parameters.values)));
}

}  // namespace actions
