// SPDX-License-Identifier: GPL-3.0-or-later
// calc, integral, derivative, sum and product: each runs the same
// checks and prints the same texts as the page action it mirrors; a failed
// evaluation prints the page's message on standard error with status 1.
#include <unistd.h>

#include <climits>
#include <iostream>
#include <memory>
#include <string>

#include "workbench/actions/calculator.h"
#include "workbench/actions/calculus.h"
#include "workbench/actions/series.h"
#include "workbench/cli/calculation.h"
#include "workbench/cli/cli_io.h"
#include "workbench/cli/commands.h"
#include "workbench/cli/plot_option.h"
#include "workbench/cli/prompt.h"
#include "workbench/cli/strict_reading.h"
#include "workbench/cli/terminal.h"
#include "workbench/engine/evaluation.h"
#include "workbench/math/progress.h"
#include "workbench/pictures/page_pictures.h"

namespace cli {
namespace {

// The loops' progress shown as a bar on the terminal. It never stops them:
// Ctrl-C ends the whole program at once.
class TerminalProgress final : public math::ProgressMonitor {
 public:
  explicit TerminalProgress(std::string label) : bar_(std::move(label)) {}
  // Called with the progress so far. The constant true is the go-ahead for the next round.
  bool Continue(double done) override {
    bar_.Show(done);
    return true;
  }

 private:
  ProgressBar bar_;
};

// The bounds are int's own limits, so the cast cannot change a value that lies within them;
// 3000000000 lies outside. Zero and negative depths are within the bounds and go on to the action.
int DepthOption(const std::string& utf8) {
  return static_cast<int>(IntegerOption(utf8, INT_MIN, INT_MAX));
}

// The note about "--" is needed because the parser would take "-x^2" for an option.
// AddTextArgument then adds its own note on standard input, so the two follow each other in the
// help line.
CLI::Option* AddExpressionArgument(CLI::App& command, std::string& text, const char* help,
                                   bool required = false) {
  return AddTextArgument(command, "EXPR", text,
                         std::string(help) + "; put \"--\" before one that starts with \"-\"",
                         required);
}

int AngleMode(const std::string& name) {
  return name == "degrees"      ? engine::AngleDegrees
         : name == "hundredths" ? engine::AngleHundredths
                                : engine::AngleRadians;
}

// Spaces and tabs alone are a line with nothing on it, as an empty one.
bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

// calc -, and calc with standard input that is no terminal: each line that is
// not blank gives one line of output, in order, as bc does; a refused line
// gives its message on standard error, after its number, and the status 1.
void CalculateLines(int mode) {
  if (isatty(STDIN_FILENO))
    std::cerr << "mathloom-cli: type one expression per line; Ctrl-D at the start of a line "
                 "ends.\n";
  LineReader reader;
  std::string utf8;
  bool refused = false;
  for (long long number = 1; reader.Next(utf8); ++number) {
    if (IsBlank(utf8)) continue;
    const LineOutcome outcome = CalculateLine(ArgumentText(utf8), mode);
    if (outcome.refused) {
      refused = true;
      PrintMessage("第 " + std::to_string(number) + " 行：" + outcome.text);
    } else {
      PrintResult(outcome.text);
    }
  }
  if (refused) throw Exit{kExitRefused};
}

void AddCalc(CLI::App& app) {
  struct Arguments {
    std::string angle = "radians";
    std::string expression;
  };
  auto arguments = std::make_shared<Arguments>();
  CLI::App* command = AddCommand(app, "calc");
  command
      ->add_option("--angle", arguments->angle,
                   "how sin, cos, tan and cot read angles: radians, degrees, or hundredths "
                   "(30.3 is 30 degrees 30 minutes)")
      ->check(CLI::IsMember({"radians", "degrees", "hundredths"}))
      ->type_name("MODE")
      ->capture_default_str();
  CLI::Option* expression = command->add_option(
      "EXPR", arguments->expression,
      "the expression; \"-\", or none with standard input that is no terminal: one "
      "expression per line; none on a terminal: the prompt; put \"--\" before one that "
      "starts with \"-\"");
  expression->type_name("");
  command->callback([arguments, expression] {
    const int mode = AngleMode(arguments->angle);
    if (expression->count() == 0 && isatty(STDIN_FILENO)) throw Exit{RunPrompt(mode)};
    if (expression->count() == 0 || arguments->expression == "-") return CalculateLines(mode);
    std::string line = WithoutFinalLineBreaks(ArgumentText(arguments->expression));
    if (line.empty() && ReadingAsPage()) return;  // "=" on an empty input changes nothing
    const LineOutcome outcome = CalculateLine(std::move(line), mode);
    if (outcome.refused) Refuse(outcome.text);
    PrintResult(outcome.text);
  });
}

// A bound that an option or a positional argument gives ("--lower 0" or the
// LOWER after the expression), not both; text is what was given, or the
// default when it has one.
struct Bound {
  std::string text;
  std::string positional_text;
  CLI::Option* option = nullptr;
  CLI::Option* positional = nullptr;
  const char* option_name = "";
  bool required = true;

  std::string Given() const {
    if (positional->count() > 0) return positional_text;
    if (required && option->count() == 0) throw CLI::RequiredError(option_name);
    return text;
  }
};

// Options first, then the expression, then the positional bounds in their order.
void AddBoundOption(CLI::App& command, Bound& bound, const char* option_name, const char* help) {
  bound.option_name = option_name;
  bound.option = AddNumberOption(command, option_name, bound.text, help);
  if (!bound.required) bound.option->capture_default_str();
}

void AddBoundPositional(CLI::App& command, Bound& bound, const char* name) {
  bound.positional =
      command
          .add_option(name, bound.positional_text, std::string("the same as ") + bound.option_name)
          ->type_name("");
  bound.positional->excludes(bound.option);
}

// The bar is gone from the terminal before the result or the message comes.
template <typename Compute>
auto WithProgress(const std::string& label, Compute compute) {
  TerminalProgress progress(label);
  return compute(progress);
}

// Refuses, unless reading as the page does, an expression in x of which its
// reading leaves a part unused: what the page computes from it is not the
// expression's.
void CheckExpressionInX(const std::string& gbk) {
  if (ReadingAsPage()) return;
  engine::SetCurrentExpression(gbk);
  RefuseIfAny(UnusedExpressionMessage(gbk, engine::UnusedInXReading()));
}

void AddIntegral(CLI::App& app) {
  struct Arguments {
    Bound lower, upper;
    std::string precision = "0.0001", depth = "10", integrand, plot;
  };
  auto arguments = std::make_shared<Arguments>();
  CLI::App* command = AddCommand(app, "integral");
  AddBoundOption(*command, arguments->lower, "--lower", "lower limit");
  AddBoundOption(*command, arguments->upper, "--upper", "upper limit");
  AddNumberOption(*command, "--precision", arguments->precision, "precision")
      ->capture_default_str();
  AddNumberOption(*command, "--depth", arguments->depth, "most rows of the Romberg table")
      ->type_name("N")
      ->capture_default_str();
  AddExpressionArgument(*command, arguments->integrand, "the integrand, in x");
  AddBoundPositional(*command, arguments->lower, "LOWER");
  AddBoundPositional(*command, arguments->upper, "UPPER");
  command->add_option(kPlotOption, arguments->plot, kPlotOptionHelp)->type_name(kPlotOptionType);
  command->callback([arguments] {
    CheckPlotFile(arguments->plot);
    // In the order the page reads its fields.
    double lower = NumberOption(arguments->lower.Given());
    double upper = NumberOption(arguments->upper.Given());
    std::string integrand = ExpressionArgument(arguments->integrand);
    double precision = NumberOption(arguments->precision);
    int depth = DepthOption(arguments->depth);
    CheckExpressionInX(integrand);
    const auto result = *WithProgress("integral, Romberg rows", [&](TerminalProgress& bar) {
      return actions::calculus::Integrate(integrand, lower, upper, precision, depth, bar);
    });
    if (!result.refused)
      WritePlotOrRefuse(arguments->plot,
                        pictures::IntegralPicture(integrand, lower, upper, result.text));
    PrintEvaluationOrRefuse(result);
  });
}

void AddDerivative(CLI::App& app) {
  struct Arguments {
    Bound point;
    std::string step = "0.01", precision = "0.0001", depth = "10", expression, plot;
  };
  auto arguments = std::make_shared<Arguments>();
  CLI::App* command = AddCommand(app, "derivative");
  AddBoundOption(*command, arguments->point, "--at", "the point x0");
  AddNumberOption(*command, "--step", arguments->step, "initial step")->capture_default_str();
  AddNumberOption(*command, "--precision", arguments->precision, "precision")
      ->capture_default_str();
  AddNumberOption(*command, "--depth", arguments->depth, "most difference quotients")
      ->type_name("N")
      ->capture_default_str();
  AddExpressionArgument(*command, arguments->expression, "the expression in x");
  AddBoundPositional(*command, arguments->point, "AT");
  command->add_option(kPlotOption, arguments->plot, kPlotOptionHelp)->type_name(kPlotOptionType);
  command->callback([arguments] {
    CheckPlotFile(arguments->plot);
    const std::string point_text = arguments->point.Given();
    double precision = NumberOption(arguments->precision);
    std::string expression = ExpressionArgument(arguments->expression);
    double step = NumberOption(arguments->step);
    double point = NumberOption(point_text);
    int depth = DepthOption(arguments->depth);
    CheckExpressionInX(expression);
    const auto result = actions::calculus::Differentiate(expression, point, step, precision, depth);
    if (!result.refused)
      WritePlotOrRefuse(arguments->plot,
                        pictures::DerivativePicture(expression, point, result.text));
    PrintEvaluationOrRefuse(result);
  });
}

void AddSeries(CLI::App& app, const std::string& name, char operation) {
  struct Arguments {
    Bound start, end, step;
    std::string term, plot;
  };
  auto arguments = std::make_shared<Arguments>();
  arguments->step.required = false;
  arguments->step.text = "1";
  CLI::App* command = AddCommand(app, name);
  AddBoundOption(*command, arguments->start, "--from", "first x");
  AddBoundOption(*command, arguments->end, "--to", "last admissible x");
  AddBoundOption(*command, arguments->step, "--step", "increment of x");
  AddExpressionArgument(*command, arguments->term, "the term, in x");
  AddBoundPositional(*command, arguments->start, "FROM");
  AddBoundPositional(*command, arguments->end, "TO");
  AddBoundPositional(*command, arguments->step, "STEP");
  command->add_option(kPlotOption, arguments->plot, kPlotOptionHelp)->type_name(kPlotOptionType);
  command->callback([arguments, operation, label = name + ", terms"] {
    CheckPlotFile(arguments->plot);
    double start = NumberOption(arguments->start.Given());
    double end = NumberOption(arguments->end.Given());
    std::string term = ExpressionArgument(arguments->term, "the term");
    double step = NumberOption(arguments->step.Given());
    if (!term.empty()) CheckExpressionInX(term);
    const auto result = *WithProgress(label, [&](TerminalProgress& bar) {
      return actions::series::Compute(term, start, end, step, operation, bar);
    });
    if (!result.refused)
      WritePlotOrRefuse(arguments->plot,
                        pictures::SeriesPicture(term, start, end, step, operation));
    PrintEvaluationOrRefuse(result);
  });
}

}  // namespace

// This only registers the commands; the work starts when the parser runs a callback. Each name
// must have a topic in the help table.
void AddEngineCommands(CLI::App& app) {
  AddCalc(app);
  AddIntegral(app);
  AddDerivative(app);
  AddSeries(app, "sum", '+');
  AddSeries(app, "product", '*');
}

}  // namespace cli
