// SPDX-License-Identifier: GPL-3.0-or-later
// The user-expression page's actions: the name dialog's checks, opening and
// saving the expression file with the messages the page shows, and computing
// the chosen expression with the values of the parameter text.
#ifndef WORKBENCH_ACTIONS_CUSTOM_EXPRESSIONS_H
#define WORKBENCH_ACTIONS_CUSTOM_EXPRESSIONS_H

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/actions/action_result.h"
#include "workbench/custom_expressions/expression_file.h"

namespace actions::custom_expressions {

// The name dialog's OK: an expression and a name, each short enough for its
// slot of the file (a field is refused whole, never cut).
ActionResult<> CheckNamedExpression(std::string_view name, std::string_view expression);

struct OpenedList {
  bool replaces = false;  // the page's list becomes expressions
  std::vector<::custom_expressions::Expression> expressions;
};

// Reads the file at path (a name of the file system). Refused with the list
// unchanged for a file that cannot be read, is no expression file or ends
// inside its header; refused, yet replacing the list with the whole records,
// for a file shorter than its count promises.
ActionResult<OpenedList> OpenExpressionFile(const std::string& path);

// Before the save dialog: a list with something to store, and not more than
// the file can count.
ActionResult<> CheckListToSave(std::size_t count);

// Saves the list to path; on any failure the file at path is as it was and
// the message says why.
ActionResult<> SaveExpressionFile(const std::string& path,
                                  std::span<const ::custom_expressions::Expression> expressions);

// expression is the chosen row's text, none when no row is chosen. Refuses a
// missing row, an empty parameter text and more than 49 values; otherwise
// evaluates with the values and gives the result text.
ActionResult<> ComputeWithParameterText(std::optional<std::string_view> expression,
                                        std::string_view parameter_text);

}  // namespace actions::custom_expressions

#endif  // WORKBENCH_ACTIONS_CUSTOM_EXPRESSIONS_H
