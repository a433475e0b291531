// SPDX-License-Identifier: GPL-3.0-or-later
// sum and product: the series page's computation over x = from, from + step,
// ... up to to, with the page's checks and texts.
#include <memory>
#include <optional>
#include <string>

#include "workbench/actions/series.h"
#include "workbench/cli/cli_io.h"
#include "workbench/cli/commands.h"
#include "workbench/cli/expression_arguments.h"
#include "workbench/cli/plot_option.h"
#include "workbench/pictures/page_pictures.h"

namespace cli {
namespace {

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
    std::string term = ExpressionArgument(arguments->term, "the term");
    double step = NumberOption(arguments->step.Given());
    if (!term.empty()) CheckExpressionInX(term);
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
