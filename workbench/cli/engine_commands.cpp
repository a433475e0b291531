// SPDX-License-Identifier: GPL-3.0-or-later
// calc, integral, derivative, sum and product: each runs the same
// checks and prints the same texts as the page action it mirrors; a failed
// evaluation prints the page's message on standard error with status 1.
#include <climits>
#include <memory>
#include <string>

#include "workbench/actions/calculator.h"
#include "workbench/actions/calculus.h"
#include "workbench/actions/series.h"
#include "workbench/cli/cli_io.h"
#include "workbench/cli/commands.h"
#include "workbench/cli/terminal.h"
#include "workbench/engine/evaluation.h"
#include "workbench/math/progress.h"

namespace cli {
namespace {

// The loops' progress shown as a bar on the terminal. It never stops them:
// Ctrl-C ends the whole program at once.
class TerminalProgress final : public math::ProgressMonitor {
 public:
  explicit TerminalProgress(std::string label) : bar_(std::move(label)) {}
  bool Continue(double done) override {
    bar_.Show(done);
    return true;
  }

 private:
  ProgressBar bar_;
};

int DepthOption(const std::string& utf8) {
  return static_cast<int>(IntegerOption(utf8, INT_MIN, INT_MAX));
}

CLI::Option* AddExpressionArgument(CLI::App& command, std::string& text, const char* help,
                                   bool required = false) {
  return AddTextArgument(command, "EXPR", text,
                         std::string(help) + "; put \"--\" before one that starts with \"-\"",
                         required);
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
  AddExpressionArgument(*command, arguments->expression, "the expression");
  command->callback([arguments] {
    std::string line = ExpressionArgument(arguments->expression);
    if (line.empty()) return;  // "=" on an empty input changes nothing
    int mode = arguments->angle == "degrees"      ? engine::AngleDegrees
               : arguments->angle == "hundredths" ? engine::AngleHundredths
                                                  : engine::AngleRadians;
    PrintEvaluationOrRefuse(actions::calculator::Calculate(line, mode));
  });
}

void AddIntegral(CLI::App& app) {
  struct Arguments {
    std::string lower, upper, precision = "0.0001", depth = "10", integrand;
  };
  auto arguments = std::make_shared<Arguments>();
  CLI::App* command = AddCommand(app, "integral");
  AddNumberOption(*command, "--lower", arguments->lower, "lower limit")->required();
  AddNumberOption(*command, "--upper", arguments->upper, "upper limit")->required();
  AddNumberOption(*command, "--precision", arguments->precision, "precision")
      ->capture_default_str();
  AddNumberOption(*command, "--depth", arguments->depth, "most rows of the Romberg table")
      ->type_name("N")
      ->capture_default_str();
  AddExpressionArgument(*command, arguments->integrand, "the integrand, in x");
  command->callback([arguments] {
    // In the order the page reads its fields.
    double lower = NumberOption(arguments->lower);
    double upper = NumberOption(arguments->upper);
    std::string integrand = ExpressionArgument(arguments->integrand);
    double precision = NumberOption(arguments->precision);
    int depth = DepthOption(arguments->depth);
    TerminalProgress progress("integral, Romberg rows");
    PrintEvaluationOrRefuse(
        *actions::calculus::Integrate(integrand, lower, upper, precision, depth, progress));
  });
}

void AddDerivative(CLI::App& app) {
  struct Arguments {
    std::string point, step = "0.01", precision = "0.0001", depth = "10", expression;
  };
  auto arguments = std::make_shared<Arguments>();
  CLI::App* command = AddCommand(app, "derivative");
  AddNumberOption(*command, "--at", arguments->point, "the point x0")->required();
  AddNumberOption(*command, "--step", arguments->step, "initial step")->capture_default_str();
  AddNumberOption(*command, "--precision", arguments->precision, "precision")
      ->capture_default_str();
  AddNumberOption(*command, "--depth", arguments->depth, "most difference quotients")
      ->type_name("N")
      ->capture_default_str();
  AddExpressionArgument(*command, arguments->expression, "the expression in x");
  command->callback([arguments] {
    double precision = NumberOption(arguments->precision);
    std::string expression = ExpressionArgument(arguments->expression);
    double step = NumberOption(arguments->step);
    double point = NumberOption(arguments->point);
    int depth = DepthOption(arguments->depth);
    PrintEvaluationOrRefuse(
        actions::calculus::Differentiate(expression, point, step, precision, depth));
  });
}

void AddSeries(CLI::App& app, const std::string& name, char operation) {
  struct Arguments {
    std::string start, end, step = "1", term;
  };
  auto arguments = std::make_shared<Arguments>();
  CLI::App* command = AddCommand(app, name);
  AddNumberOption(*command, "--from", arguments->start, "first x")->required();
  AddNumberOption(*command, "--to", arguments->end, "last admissible x")->required();
  AddNumberOption(*command, "--step", arguments->step, "increment of x")->capture_default_str();
  AddExpressionArgument(*command, arguments->term, "the term, in x");
  command->callback([arguments, operation, label = name + ", terms"] {
    double start = NumberOption(arguments->start);
    double end = NumberOption(arguments->end);
    std::string term = ExpressionArgument(arguments->term, "the term");
    double step = NumberOption(arguments->step);
    TerminalProgress progress(label);
    PrintEvaluationOrRefuse(*actions::series::Compute(term, start, end, step, operation, progress));
  });
}

}  // namespace

void AddEngineCommands(CLI::App& app) {
  AddCalc(app);
  AddIntegral(app);
  AddDerivative(app);
  AddSeries(app, "sum", '+');
  AddSeries(app, "product", '*');
}

}  // namespace cli
