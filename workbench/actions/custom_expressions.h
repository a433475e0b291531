// The user-expression page's compute action: the chosen expression evaluated
// with the values of the parameter text.
#ifndef WORKBENCH_ACTIONS_CUSTOM_EXPRESSIONS_H
#define WORKBENCH_ACTIONS_CUSTOM_EXPRESSIONS_H

#include <optional>
#include <string_view>

#include "workbench/actions/action_result.h"

namespace actions {

// expression is the chosen row's text, none when no row is chosen. Refuses a
// missing row, an empty parameter text and more than 49 values; otherwise
// evaluates with the values and gives the result text.
ActionResult<> ComputeWithParameterText(std::optional<std::string_view> expression,
                                        std::string_view parameter_text);

}  // namespace actions

#endif  // WORKBENCH_ACTIONS_CUSTOM_EXPRESSIONS_H
