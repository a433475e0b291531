// SPDX-License-Identifier: GPL-3.0-or-later
// calc: the calculator's "=" on an expression, on each line of standard
// input, or at the prompt on a terminal; a failed evaluation prints the page's
// message on standard error with status 1.
#include <unistd.h>

#include <memory>
#include <string>
#include <string_view>

#include "workbench/cli/calculation.h"
#include "workbench/cli/cli_io.h"
#include "workbench/cli/commands.h"
#include "workbench/cli/prompt.h"
#include "workbench/cli/strict_reading.h"
#include "workbench/engine/expression.h"

namespace cli {
namespace {

int AngleMode(const std::string& name) {
  return name == "degrees"      ? engine::AngleDegrees
         : name == "hundredths" ? engine::AngleHundredths
                                : engine::AngleRadians;
}

// calc -, and calc with standard input that is no terminal: each line that is
// not blank gives one line of output, in order, as bc does; a refused line
// gives its message on standard error, after its number, and the status 1.
// Reading strictly, an input without any expression is refused as an empty
// expression is.
void CalculateLines(int mode) {
  ComputeEachLine("expression", EmptyInputMessage("表达式", "nothing to evaluate"),
                  [mode](const std::string& gbk) { return CalculateLine(gbk, mode); });
}

}  // namespace

void AddCalculatorCommands(Command program) {
  struct Arguments {
    std::string angle = "radians";
    std::string expression;
  };
  auto arguments = std::make_shared<Arguments>();
  Command command = program.Add("calc");
  command
      .AddOption("--angle", arguments->angle,
                 "how sin, cos, tan and cot read angles: radians, degrees, or hundredths "
                 "(30.3 is 30 degrees 30 minutes)")
      .OneOf({"radians", "degrees", "hundredths"})
      .TypeName("MODE")
      .ShowDefault();
  Option expression = command.AddOption(
      "EXPR", arguments->expression,
      "the expression; \"-\", or none with standard input that is no terminal: one "
      "expression per line; none on a terminal: the prompt; put \"--\" before one that "
      "starts with \"-\"");
  expression.TypeName("");
  command.OnRun([arguments, expression] {
    const int mode = AngleMode(arguments->angle);
    if (!expression.Given() && isatty(STDIN_FILENO)) throw Exit{RunPrompt(mode)};
    if (!expression.Given() || arguments->expression == "-") return CalculateLines(mode);
    std::string line = WithoutFinalLineBreaks(ArgumentText(arguments->expression));
    if (line.empty() && ReadingAsPage()) return;  // "=" on an empty input changes nothing
    const LineOutcome outcome = CalculateLine(std::move(line), mode);
    if (outcome.refused) Refuse(outcome.text);
    PrintResult(outcome.text);
  });
}

}  // namespace cli
