// mathloom-cli poly and logic: the polynomial page's chain of products and the
// logic page's five computations.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "workbench/actions/logic.h"
#include "workbench/actions/polynomial.h"
#include "workbench/cli/cli_io.h"
#include "workbench/cli/commands.h"

namespace cli {
namespace {

// A text piped in usually ends with a line break that nobody typed into the page.
std::string InputWithoutFinalLineBreak(const std::string& argument) {
  std::string text = ArgumentOrStandardInput(argument);
  if (argument.empty() || argument == "-") {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  }
  return text;
}

void RunPoly(const std::string& argument) {
  std::string input = InputWithoutFinalLineBreak(argument);
  Accepted(actions::CheckPolynomialInput(input));
  const actions::ActionResult<actions::PolynomialProduct> result =
      actions::MultiplyPolynomials(input);
  PrintOrRefuse(result);
  const poly::PolyProduct* product = result.payload.product.get();
  PrintResult(std::to_string(product->term_count));
  PrintResult(product->picture.UpperRow(product->picture_length));
  PrintResult(product->picture.LowerRow(product->picture_length));
}

void RunTruthTable(const std::string& formula) {
  const actions::ActionResult<std::unique_ptr<logic::TruthTable>> result =
      actions::BuildTruthTable(ArgumentText(formula));
  PrintOrRefuse(result);
  logic::TruthTable& table = *result.payload;
  // Rows are ASCII; up to 2^26 of them go out in large pieces.
  std::string rows;
  for (std::uint64_t k = 0; k < table.RowCount(); ++k) {
    table.AppendRow(k, rows);
    rows += '\n';
    if (rows.size() > (1u << 20)) {
      std::cout.write(rows.data(), static_cast<std::streamsize>(rows.size()));
      rows.clear();
    }
  }
  std::cout.write(rows.data(), static_cast<std::streamsize>(rows.size()));
}

void AddLogicCommands(CLI::App& app) {
  CLI::App* logic = app.add_subcommand("logic",
                                       "Propositional logic: truth tables, tests and "
                                       "principal normal forms of formulas");
  logic->require_subcommand(1);

  auto formula = std::make_shared<std::string>();
  CLI::App* table = logic->add_subcommand("table", "The truth table of a formula");
  table->add_option("formula", *formula, "A formula such as A^B")->required();
  table->callback([formula] { RunTruthTable(*formula); });

  struct Test {
    const char* name;
    const char* description;
    logic::FormulaTest test;
  };
  for (const Test& test : {Test{"equiv", "Whether formula one is equivalent to formula two",
                                logic::FormulaTest::kEquivalence},
                           Test{"implies", "Whether formula one implies formula two",
                                logic::FormulaTest::kImplication}}) {
    auto one = std::make_shared<std::string>();
    auto two = std::make_shared<std::string>();
    CLI::App* command = logic->add_subcommand(test.name, test.description);
    command->add_option("formula1", *one, "Formula one")->required();
    command->add_option("formula2", *two, "Formula two")->required();
    command->callback([one, two, kind = test.test] {
      PrintOrRefuse(actions::TestFormulas(kind, ArgumentText(*one), ArgumentText(*two)));
    });
  }

  struct Form {
    const char* name;
    const char* description;
    logic::NormalForm form;
  };
  for (const Form& form :
       {Form{"cnf", "The principal conjunctive normal form", logic::NormalForm::kConjunctive},
        Form{"dnf", "The principal disjunctive normal form", logic::NormalForm::kDisjunctive}}) {
    auto text = std::make_shared<std::string>();
    CLI::App* command = logic->add_subcommand(form.name, form.description);
    command->add_option("formula", *text, "A formula such as AvB")->required();
    command->callback([text, kind = form.form] {
      PrintOrRefuse(actions::PrincipalNormalForm(kind, ArgumentText(*text)));
    });
  }
}

}  // namespace

void AddPolyLogicCommands(CLI::App& app) {
  auto input = std::make_shared<std::string>();
  CLI::App* poly = app.add_subcommand(
      "poly",
      "Multiply polynomials such as a2-b2*x2y3-xy2: prints the product, its number of "
      "terms and the two rows of its picture (exponents above)");
  CLI::Option* given = poly->add_option("input", *input, "The product, or - for standard input");
  // A product may begin with a sign ("-xy2+1*x"), which the parser takes for an
  // unknown option and leaves among the extras; it is the input all the same.
  poly->allow_extras();
  poly->callback([poly, given, input] {
    std::vector<std::string> arguments;
    if (given->count() > 0) arguments.push_back(*input);
    for (const std::string& extra : poly->remaining()) {
      if (extra != "--") arguments.push_back(extra);  // the parser keeps the separator
    }
    if (arguments.size() != 1) throw CLI::ArgumentMismatch("input", 1, arguments.size());
    RunPoly(arguments.front());
  });
  AddLogicCommands(app);
}

}  // namespace cli
