#include "workbench/math/parameter_text.h"

#include "platform/crt/number_read.h"
#include "workbench/engine/evaluation.h"

namespace {

bool IsSeparator(char c) {
  return c == ',' || c == ' ' || c == '\xA3' || c == '\xAC';
}

}  // namespace

bool SplitParameterText(std::string_view text, ParameterValues& out) {
  out = ParameterValues{};
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsSeparator(text[i])) {
      ++i;
      continue;
    }
    std::size_t start = i;
    while (i < text.size() && !IsSeparator(text[i])) ++i;
    if (out.count == kMaxParameterValues) return false;
    out.values[out.count++] = crt::Atof(text.substr(start, i - start));
  }
  return true;
}

ActionOutcome ComputeWithParameterText(std::optional<std::string_view> expression,
                                       std::string_view parameterText) {
  if (!expression) return ActionOutcome::Refusal("请选择表达式");
  if (parameterText.empty()) return ActionOutcome::Refusal("请输入参数表");
  ParameterValues parameters;
  if (!SplitParameterText(parameterText, parameters))
    return ActionOutcome::Refusal("参数个数不能超过49个");
  SetCurrentExpression(*expression);
  return ActionOutcome::Result(FormatExprResult(EvaluateWithParameters(parameters.values)));
}
