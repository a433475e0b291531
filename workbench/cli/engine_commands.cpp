// calc, integral, derivative, sum and product: each runs the same
// checks and prints the same texts as the page action it mirrors.
#include <climits>
#include <memory>
#include <optional>
#include <string>

#include "workbench/actions/calculator.h"
#include "workbench/actions/calculus.h"
#include "workbench/actions/series.h"
#include "workbench/cli/cli_io.h"
#include "workbench/cli/commands.h"
#include "workbench/engine/evaluation.h"

namespace cli {
namespace {

int DepthOption(const std::string& utf8) {
  return static_cast<int>(IntegerOption(utf8, INT_MIN, INT_MAX));
}

constexpr const char* kExpressionHelp =
    "the expression in x (\"-\" or none: standard input; put \"--\" before one that starts "
    "with \"-\")";

void AddCalc(CLI::App& app) {
  struct Arguments {
    std::string angle = "radians";
    std::string expression;
  };
  auto arguments = std::make_shared<Arguments>();
  CLI::App* command = app.add_subcommand(
      "calc", "The calculator's \"=\": lower-cases the expression and evaluates it.");
  command->add_option("--angle", arguments->angle, "how sin, cos, tan and cot read angles")
      ->check(CLI::IsMember({"radians", "degrees", "hundredths"}))
      ->capture_default_str();
  command->add_option("EXPR", arguments->expression,
                      "the expression (\"-\" or none: standard input)");
  command->callback([arguments] {
    std::string line = ExpressionArgument(arguments->expression);
    if (line.empty()) return;  // "=" on an empty input changes nothing
    int mode = arguments->angle == "degrees"      ? AngleDegrees
               : arguments->angle == "hundredths" ? AngleHundredths
                                                  : AngleRadians;
    PrintOrRefuse(actions::CalculateLine(line, mode));
  });
}

void AddIntegral(CLI::App& app) {
  struct Arguments {
    std::string lower, upper, precision = "0.0001", depth = "10", integrand;
  };
  auto arguments = std::make_shared<Arguments>();
  CLI::App* command =
      app.add_subcommand("integral", "Definite integral of the expression by Romberg's method.");
  command->add_option("--lower", arguments->lower, "lower limit")->required();
  command->add_option("--upper", arguments->upper, "upper limit")->required();
  command->add_option("--precision", arguments->precision, "precision")->capture_default_str();
  command->add_option("--depth", arguments->depth, "most rows of the Romberg table")
      ->capture_default_str();
  command->add_option("EXPR", arguments->integrand, kExpressionHelp);
  command->callback([arguments] {
    // In the order the page reads its fields.
    double lower = NumberOption(arguments->lower);
    double upper = NumberOption(arguments->upper);
    std::string integrand = ExpressionArgument(arguments->integrand);
    double precision = NumberOption(arguments->precision);
    int depth = DepthOption(arguments->depth);
    PrintOrRefuse(actions::Integrate(integrand, lower, upper, precision, depth));
  });
}

void AddDerivative(CLI::App& app) {
  struct Arguments {
    std::string point, step = "0.01", precision = "0.0001", depth = "10", expression;
  };
  auto arguments = std::make_shared<Arguments>();
  CLI::App* command = app.add_subcommand(
      "derivative", "Derivative of the expression at a point by central differences.");
  command->add_option("--at", arguments->point, "the point x0")->required();
  command->add_option("--step", arguments->step, "initial step")->capture_default_str();
  command->add_option("--precision", arguments->precision, "precision")->capture_default_str();
  command->add_option("--depth", arguments->depth, "most difference quotients")
      ->capture_default_str();
  command->add_option("EXPR", arguments->expression, kExpressionHelp);
  command->callback([arguments] {
    double precision = NumberOption(arguments->precision);
    std::string expression = ExpressionArgument(arguments->expression);
    double step = NumberOption(arguments->step);
    double point = NumberOption(arguments->point);
    int depth = DepthOption(arguments->depth);
    PrintOrRefuse(actions::Differentiate(expression, point, step, precision, depth));
  });
}

void AddSeries(CLI::App& app, const char* name, const char* description, char operation) {
  struct Arguments {
    std::string start, end, step = "1", term;
  };
  auto arguments = std::make_shared<Arguments>();
  CLI::App* command = app.add_subcommand(name, description);
  command->add_option("--from", arguments->start, "first x")->required();
  command->add_option("--to", arguments->end, "last admissible x")->required();
  command->add_option("--step", arguments->step, "increment of x")->capture_default_str();
  command->add_option("EXPR", arguments->term, kExpressionHelp);
  command->callback([arguments, operation] {
    double start = NumberOption(arguments->start);
    double end = NumberOption(arguments->end);
    std::string term = ExpressionArgument(arguments->term);
    double step = NumberOption(arguments->step);
    PrintOrRefuse(actions::ComputeSeries(term, start, end, step, operation));
  });
}

}  // namespace

void AddEngineCommands(CLI::App& app) {
  AddCalc(app);
  AddIntegral(app);
  AddDerivative(app);
  AddSeries(app, "sum", "Sum of the term over x = from, from + step, ... up to to.", '+');
  AddSeries(app, "product", "Product of the term over x = from, from + step, ... up to to.", '*');
}

}  // namespace cli
