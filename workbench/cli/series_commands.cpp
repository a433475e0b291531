// SPDX-License-Identifier: GPL-3.0-or-later
// sum and product: the series page's computation over x = from, from + step,
// ... up to to, with the page's checks and texts.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "workbench/actions/series.h"
#include "workbench/cli/cli_io.h"
#include "workbench/cli/commands.h"
#include "workbench/cli/expression_arguments.h"
#include "workbench/cli/plot_option.h"
#include "workbench/cli/strict_reading.h"
#include "workbench/engine/evaluation.h"
#include "workbench/pictures/page_pictures.h"

namespace cli {
namespace {

// Reading strictly, a series over an empty range is read as one over any
// other: the loop evaluates no term there, so what the reading alone decides
// is asked of the term here. A step that could never reach the end is refused
// as it is for a range with terms, a text the reader refuses as a whole is
// refused with its message, and so is a term without x, which has the same
// value at every x, when that value fails.
void CheckUncomputedSeries(const std::string& term, double start, double end, double step) {
  if (ReadingAsPage() || term.empty() || !(start > end)) return;
  if (!(step > 0)) Refuse("步长值必须为正数");
  const int flag = engine::EvalErrorFlag;
  const int code = engine::EvalErrorCode;
  engine::EvalErrorFlag = 0;
  engine::EvaluateAtX(start);
  const std::uint8_t failure =
      static_cast<std::uint8_t>(engine::EvalErrorFlag ? engine::EvalErrorCode : engine::EvalOk);
  engine::EvalErrorFlag = flag;
  engine::EvalErrorCode = code;
  const bool read_as_a_whole =
      failure == engine::EvalBadInput || failure == engine::EvalParenMismatch;
  if (read_as_a_whole || (failure != engine::EvalOk && term.find('x') == std::string::npos))
    Refuse(engine::FormatExprResult({0.0, failure}));
}

void AddSeries(Command program, const std::string& name, char operation) {
  struct Arguments {
    Bound start, end, step{"1"};
    std::string term, plot;
  };
  auto arguments = std::make_shared<Arguments>();
  Command command = program.Add(name);
  arguments->start.AddOption(command, "--from", "first x");
  arguments->end.AddOption(command, "--to", "last admissible x");
  arguments->step.AddOption(command, "--step", "increment of x");
  AddExpressionArgument(command, arguments->term, "the term, in x");
  arguments->start.AddPositional(command, "FROM");
  arguments->end.AddPositional(command, "TO");
  arguments->step.AddPositional(command, "STEP");
  command.AddOption(kPlotOption, arguments->plot, kPlotOptionHelp).TypeName(kPlotOptionType);
  command.OnRun([arguments, operation, label = name + ", terms"] {
    CheckPlotFile(arguments->plot);
    double start = NumberOption(arguments->start.Given());
    double end = NumberOption(arguments->end.Given());
    const GivenText term_text = ExpressionArgument(arguments->term, "the term");
    const std::string term = term_text.Read();
    double step = NumberOption(arguments->step.Given());
    if (!term.empty()) CheckExpressionInX(term_text);
    CheckUncomputedSeries(term, start, end, step);
    // The picture is gathered in the loop that computes the result.
    std::optional<pictures::SeriesPictureMaker> picture;
    if (!arguments->plot.empty()) picture.emplace(term, start, end, step, operation);
    const auto result = *WithProgress(label, [&](TerminalProgress& bar) {
      return actions::series::Compute(term, start, end, step, operation, bar,
                                      picture ? &*picture : nullptr);
    });
    if (!result.refused && picture) WritePlotOrRefuse(arguments->plot, picture->Finish());
    PrintEvaluationOrRefuse(result);
  });
}

}  // namespace

void AddSeriesCommands(Command program) {
  AddSeries(program, "sum", '+');
  AddSeries(program, "product", '*');
}

}  // namespace cli
