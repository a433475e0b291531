// SPDX-License-Identifier: GPL-3.0-or-later
// custom and expressions: the user-expression page's computation, with the
// expression typed or taken by name from an expression file, and the list an
// expression file holds. A file that the page refuses is refused here with the
// page's message; a failed evaluation prints its message on standard error.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "workbench/actions/custom_expressions.h"
#include "workbench/cli/cli_io.h"
#include "workbench/cli/commands.h"

namespace cli {
namespace {

// The expressions of the file, or the end of the program with the page's
// message. A short file also prints its whole records when printWhole says so.
std::vector<exprfile::Expression> ReadExpressionFile(const std::string& path, bool print_whole) {
  actions::ActionResult<actions::custom_expressions::OpenedList> opened =
      actions::custom_expressions::OpenExpressionFile(path);
  if (opened.refused && print_whole) {
    for (const exprfile::Expression& expression : opened.payload.expressions)
      PrintResult(expression.name + "\t" + expression.text);
  }
  return std::move(Accepted(opened).payload.expressions);
}

void AddExpressions(CLI::App& app) {
  auto path = std::make_shared<std::string>();
  CLI::App* command = AddCommand(app, "expressions");
  command->add_option("FILE", *path, "the expression file")->type_name("")->required();
  command->callback([path] {
    for (const exprfile::Expression& expression : ReadExpressionFile(*path, true))
      PrintResult(expression.name + "\t" + expression.text);
  });
}

void AddCustom(CLI::App& app) {
  struct Arguments {
    std::string file, name;
    std::vector<std::string> operands;
  };
  auto arguments = std::make_shared<Arguments>();
  CLI::App* command = AddCommand(app, "custom");
  CLI::Option* file = command->add_option(
      "--file", arguments->file, "an expression file; the expression is the one named --name");
  file->type_name("FILE");
  CLI::Option* name =
      command->add_option("--name", arguments->name, "the name of the expression in --file");
  name->type_name("NAME");
  file->needs(name);
  name->needs(file);
  command
      ->add_option("EXPR VALUES", arguments->operands,
                   "the expression (none with --file) and the parameter values; one of them "
                   "\"-\": standard input; put \"--\" before an expression that starts with \"-\"")
      ->type_name("")
      ->required()
      ->expected(1, 2);
  command->callback([arguments] {
    const bool from_file = !arguments->file.empty();
    const std::vector<std::string>& operands = arguments->operands;
    if (operands.size() != (from_file ? 1u : 2u))
      throw CLI::ValidationError(from_file ? "with --file, VALUES is the only argument"
                                           : "VALUES is required");
    if (!from_file && operands[0] == "-" && operands[1] == "-")
      throw CLI::ValidationError("EXPR and VALUES", "only one of them can be read from \"-\"");
    std::string expression;
    if (from_file) {
      std::string wanted = ArgumentText(arguments->name);
      std::vector<exprfile::Expression> list = ReadExpressionFile(arguments->file, false);
      auto found = std::find_if(list.begin(), list.end(),
                                [&](const exprfile::Expression& e) { return e.name == wanted; });
      if (found == list.end()) Refuse("表达式文件中没有名为“" + wanted + "”的表达式");
      expression = found->text;
    } else {
      expression = ExpressionArgument(operands[0]);
    }
    const std::string values = operands.back() == "-"
                                   ? LineArgument(operands.back(), "the parameter values")
                                   : ArgumentText(operands.back());
    PrintEvaluationOrRefuse(
        actions::custom_expressions::ComputeWithParameterText(expression, values));
  });
}

}  // namespace

void AddCustomExpressionCommands(CLI::App& app) {
  AddCustom(app);
  AddExpressions(app);
}

}  // namespace cli
