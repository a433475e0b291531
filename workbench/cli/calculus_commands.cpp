// SPDX-License-Identifier: GPL-3.0-or-later
// integral and derivative: the calculus page's two computations, with the
// page's checks and texts; a failed evaluation prints the page's message on
// standard error with status 1.
#include <memory>
#include <string>

#include "workbench/actions/calculus.h"
#include "workbench/cli/cli_io.h"
#include "workbench/cli/commands.h"
#include "workbench/cli/expression_arguments.h"
#include "workbench/cli/plot_option.h"
#include "workbench/pictures/page_pictures.h"

namespace cli {
namespace {

// The option strings live in a shared object that the run function also holds, because the parser
// writes them long after this function has returned.
void AddIntegral(Command program) {
  struct Arguments {
    Bound lower, upper;
    std::string precision = "0.0001", depth = "10", integrand, plot;
  };
  auto arguments = std::make_shared<Arguments>();
  Command command = program.Add("integral");
  arguments->lower.AddOption(command, "--lower", "lower limit");
  arguments->upper.AddOption(command, "--upper", "upper limit");
  AddNumberOption(command, "--precision", arguments->precision, "precision").ShowDefault();
  AddNumberOption(command, "--depth", arguments->depth, "most rows of the Romberg table")
      .TypeName("N")
      .ShowDefault();
  AddExpressionArgument(command, arguments->integrand, "the integrand, in x");
  // Each limit can be given as an option or by position, and Given below yields the text for both.
  // CLI11 fills positionals in the order they are added, so LOWER has to precede UPPER.
  arguments->lower.AddPositional(command, "LOWER");
  arguments->upper.AddPositional(command, "UPPER");
  command.AddOption(kPlotOption, arguments->plot, kPlotOptionHelp).TypeName(kPlotOptionType);
  command.OnRun([arguments] {
    // Comes before any field is read, so that a file name that is turned down costs no
    // integration.
    CheckPlotFile(arguments->plot);
    // In the order the page reads its fields.
    double lower = NumberOption(arguments->lower.Given());
    // NumberOption throws on text it cannot read, so the first bad field ends the command and the
    // later ones are not looked at.
    double upper = NumberOption(arguments->upper.Given());
    const GivenText integrand_text = ExpressionArgument(arguments->integrand);
    const std::string integrand = integrand_text.Read();
    double precision = NumberOption(arguments->precision);
    int depth = DepthOption(arguments->depth);
    // Checked after the numbers: with a bad precision and a bad integrand, the precision is what
    // gets refused.
    CheckExpressionInX(integrand_text);
    const auto result = *WithProgress("integral, Romberg rows", [&](TerminalProgress& bar) {
      return actions::calculus::Integrate(integrand, lower, upper, precision, depth, bar);
    });
    // A refused evaluation has no picture. The plot comes before the printing, so a refusal while
    // writing it leaves the result unprinted. Without the option, arguments->plot is empty here.
    if (!result.refused)
      WritePlotOrRefuse(arguments->plot,
                        pictures::IntegralPicture(integrand, lower, upper, result.text));
    PrintEvaluationOrRefuse(result);
  });
}

// Built like integral, with the same shared object for the strings, but it reads its fields in
// another order and runs without a progress display.
void AddDerivative(Command program) {
  struct Arguments {
    Bound point;
    std::string step = "0.01", precision = "0.0001", depth = "10", expression, plot;
  };
  auto arguments = std::make_shared<Arguments>();
  Command command = program.Add("derivative");
  arguments->point.AddOption(command, "--at", "the point x0");
  AddNumberOption(command, "--step", arguments->step, "initial step").ShowDefault();
  AddNumberOption(command, "--precision", arguments->precision, "precision").ShowDefault();
  // Starts as a number option labelled NUMBER; the TypeName that follows replaces the label with
  // N, as DepthOption yields an int.
  AddNumberOption(command, "--depth", arguments->depth, "most difference quotients")
      .TypeName("N")
      .ShowDefault();
  AddExpressionArgument(command, arguments->expression, "the expression in x");
  arguments->point.AddPositional(command, "AT");
  command.AddOption(kPlotOption, arguments->plot, kPlotOptionHelp).TypeName(kPlotOptionType);
  command.OnRun([arguments] {
    CheckPlotFile(arguments->plot);
    // Only the text of the point is fetched here; it is converted after the step. If both --at and
    // --step hold unreadable numbers, the step is refused first.
    const std::string point_text = arguments->point.Given();
    double precision = NumberOption(arguments->precision);
    // The precision has been converted by now, so an unreadable one ends the command before the
    // expression is fetched.
    const GivenText expression_text = ExpressionArgument(arguments->expression);
    const std::string expression = expression_text.Read();
    double step = NumberOption(arguments->step);
    double point = NumberOption(point_text);
    int depth = DepthOption(arguments->depth);
    // Takes the GivenText and not the string from Read, so both are kept.
    CheckExpressionInX(expression_text);
    const auto result = actions::calculus::Differentiate(expression, point, step, precision, depth);
    if (!result.refused)
      WritePlotOrRefuse(arguments->plot,
                        pictures::DerivativePicture(expression, point, result.text));
    PrintEvaluationOrRefuse(result);
  });
}

}  // namespace

void AddCalculusCommands(Command program) {
  AddIntegral(program);
  AddDerivative(program);
}

}  // namespace cli
