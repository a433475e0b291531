// SPDX-License-Identifier: GPL-3.0-or-later
// custom and expressions: the user-expression page's computation, with the
// expression typed or taken by name from an expression file, and the list an
// expression file holds. A file that the page refuses is refused here with the
// page's message; a failed evaluation prints its message on standard error.

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "workbench/actions/custom_expressions.h"
#include "workbench/cli/calculation.h"
#include "workbench/cli/cli_io.h"
#include "workbench/cli/commands.h"
#include "workbench/cli/expression_arguments.h"
#include "workbench/cli/strict_reading.h"
#include "workbench/engine/evaluation.h"
#include "workbench/math/parameter_text.h"

namespace cli {
namespace {

// The expressions of the file, or the end of the program with the page's
// message. A short file also prints its whole records when printWhole says so.
std::vector<custom_expressions::Expression> ReadExpressionFile(const std::string& path,
                                                               bool print_whole) {
  actions::ActionResult<actions::custom_expressions::OpenedList> opened =
      actions::custom_expressions::OpenExpressionFile(path);
  if (opened.refused && print_whole) {
    for (const custom_expressions::Expression& expression : opened.payload.expressions)
      PrintResult(expression.name + "\t" + expression.text);
  }
  return std::move(Accepted(opened).payload.expressions);
}

// The refusal, reading strictly, of an expression and values the page would
// read only in part: a part of the expression left unused, a value that is
// not wholly a number, or a number of values other than of parameters (the
// page gives a letter without a value 0 and ignores values without a letter).
std::string StrictRefusal(const GivenText& expression, const std::string& values) {
  ParameterValues parameters;
  if (values.empty() || !SplitParameterText(values, parameters)) return "";  // the page refuses
  engine::SetCurrentExpression(expression.Read());
  std::string message = UnusedExpressionMessage(expression, engine::UnusedInParameterReading());
  if (message.empty())
    message = NonNumberMessage(values, std::span(parameters.tokens.data(), parameters.count));
  const std::size_t letters = engine::ParameterLetterCount();
  if (message.empty() && letters != parameters.count)
    message = "表达式有 " + std::to_string(letters) + " 个参数，参数表有 " +
              std::to_string(parameters.count) + " 个值 (give one value per parameter letter)";
  return message;
}

// The page's refusals and a text it refuses as a whole come first: they say
// more than a count of values would.
LineOutcome Compute(const GivenText& expression, const std::string& values) {
  const actions::ActionResult<> result =
      actions::custom_expressions::ComputeWithParameterText(expression.Read(), values);
  const bool text_refused =
      result.text == engine::FormatExprResult({0.0, engine::EvalBadInput}) ||
      result.text == engine::FormatExprResult({0.0, engine::EvalParenMismatch});
  if (!ReadingAsPage() && !result.refused && !text_refused) {
    std::string refusal = StrictRefusal(expression, values);
    if (!refusal.empty()) return {true, std::move(refusal)};
  }
  return {result.refused || IsEvaluationFailure(result.text), result.text};
}

// VALUES "-": each line of standard input that is not blank is one set of
// values, giving one line of output, as calc's lines do; reading strictly, an
// input without any is refused.
void ComputeLines(const GivenText& expression) {
  ComputeEachLine("set of values", EmptyInputMessage("参数值", "no parameter values given"),
                  [&expression](const std::string& values) { return Compute(expression, values); });
}

void AddExpressions(Command program) {
  auto path = std::make_shared<std::string>();
  Command command = program.Add("expressions");
  command.AddOption("FILE", *path, "the expression file").TypeName("").Required();
  command.OnRun([path] {
    for (const custom_expressions::Expression& expression : ReadExpressionFile(*path, true))
      PrintResult(expression.name + "\t" + expression.text);
  });
}

void AddCustom(Command program) {
  struct Arguments {
    std::string file, name;
    std::vector<std::string> operands;
  };
  auto arguments = std::make_shared<Arguments>();
  Command command = program.Add("custom");
  Option file = command.AddOption("--file", arguments->file,
                                  "an expression file; the expression is the one named --name");
  file.TypeName("FILE");
  Option name =
      command.AddOption("--name", arguments->name, "the name of the expression in --file");
  name.TypeName("NAME");
  file.Needs(name);
  name.Needs(file);
  command
      .AddOption("EXPR VALUES", arguments->operands,
                 "the expression (none with --file) and the parameter values; one of them "
                 "\"-\": standard input; put \"--\" before an expression that starts with \"-\"")
      .TypeName("")
      .Required()
      .Expected(1, 2);
  command.OnRun([arguments] {
    const bool from_file = !arguments->file.empty();
    const std::vector<std::string>& operands = arguments->operands;
    if (operands.size() != (from_file ? 1u : 2u))
      RefuseUsage(from_file ? "with --file, VALUES is the only argument" : "VALUES is required");
    if (!from_file && operands[0] == "-" && operands[1] == "-")
      RefuseUsage("EXPR and VALUES", "only one of them can be read from \"-\"");
    GivenText expression;
    if (from_file) {
      std::string wanted = ArgumentText(arguments->name);
      std::vector<custom_expressions::Expression> list = ReadExpressionFile(arguments->file, false);
      auto found =
          std::find_if(list.begin(), list.end(),
                       [&](const custom_expressions::Expression& e) { return e.name == wanted; });
      if (found == list.end()) Refuse("表达式文件中没有名为“" + wanted + "”的表达式");
      expression = {found->text, {0, found->text.size()}};
    } else {
      expression = ExpressionArgument(operands[0]);
    }
    if (operands.back() == "-") return ComputeLines(expression);
    const LineOutcome outcome = Compute(expression, ArgumentText(operands.back()));
    if (outcome.refused) Refuse(outcome.text);
    PrintResult(outcome.text);
  });
}

}  // namespace

void AddCustomExpressionCommands(Command program) {
  AddCustom(program);
  AddExpressions(program);
}

}  // namespace cli
