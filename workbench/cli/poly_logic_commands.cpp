// SPDX-License-Identifier: GPL-3.0-or-later
// mathloom-cli poly and logic: the polynomial page's chain of products and the
// logic page's five computations.
#include <memory>
#include <string>
#include <vector>

#include "workbench/actions/logic.h"
#include "workbench/actions/polynomial.h"
#include "workbench/cli/cli_io.h"
#include "workbench/cli/commands.h"

namespace cli {
namespace {

constexpr const char* kFormula = "the formula";

// The input is checked before it is multiplied, and PrintOrRefuse comes before the payload is
// touched, because the product pointer is dereferenced without a test of its own. The term count
// and the two rows of the picture follow the result text.
void RunPoly(const std::string& argument) {
  std::string input = LineArgument(argument, "the product");
  Accepted(actions::polynomial::CheckInput(input));
  const actions::ActionResult<actions::polynomial::PolynomialProduct> result =
      actions::polynomial::Multiply(input);
  PrintOrRefuse(result);
  const math::poly::PolyProduct* product = result.payload.product.get();
  PrintResult("结果项数: " + std::to_string(product->term_count));
  PrintResult(product->picture.UpperRow(product->picture_length));
  PrintResult(product->picture.LowerRow(product->picture_length));
}

// A product may begin with a sign ("-xy2+1*x"), which the parser takes for an
// unknown option: an argument with one "-" and then a product's characters
// only is the input all the same. One that starts with "--" is an option
// ("--help-all" is a product's text too); after "--" it is the input.
bool LooksLikeProduct(const std::string& argument) {
  // A lone "-" is no product. Neither is "-X" or "-x=2", since capitals and "=" are outside the
  // allowed characters.
  if (argument.size() < 2 || argument[0] != '-' || argument[1] == '-') return false;
  for (char c : argument) {
    const bool allowed =
        (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '*';
    if (!allowed) return false;
  }
  return true;
}

void RunTruthTable(const std::string& formula) {
  const actions::ActionResult<std::unique_ptr<math::logic::TruthTable>> result =
      actions::logic::BuildTruthTable(LineArgument(formula, kFormula));
  PrintOrRefuse(result);
  // The table stays owned by the result, which therefore has to live until the last row is
  // appended.
  math::logic::TruthTable& table = *result.payload;
  // Rows are ASCII; up to 2^26 of them go out in large pieces.
  std::string rows;
  for (std::uint64_t k = 0; k < table.RowCount(); ++k) {
    table.AppendRow(k, rows);
    rows += '\n';
    // The size is tested after a whole row, so a piece is never cut inside one and exceeds 1 MiB
    // by at most one row with its line break.
    if (rows.size() > (1u << 20)) {
      WriteOutput(rows);
      rows.clear();
    }
  }
  // Sends what the last full piece left over; for a small table this is the only write.
  WriteOutput(rows);
}

// What the parser fills in for one equiv or implies command, kept until its callback runs.
struct FormulaPair {
  std::string one;
  std::string two;
  bool quiet = false;
};

void RunTest(math::logic::FormulaTest kind, const FormulaPair& formulas) {
  // Standard input can be consumed only once, so this has to come before the first LineArgument,
  // which would leave nothing for the second formula.
  if (ReadsStandardInput(formulas.one) && ReadsStandardInput(formulas.two))
    throw CLI::ValidationError("FORMULA1 and FORMULA2", "only one of them can be read from \"-\"");
  const std::string one = LineArgument(formulas.one, "formula one");
  const std::string two = LineArgument(formulas.two, "formula two");
  const actions::ActionResult<> result = actions::logic::Test(kind, one, two);
  // Without --quiet the answer is only printed: a "no" is an ordinary result here and does not
  // change the status.
  if (!formulas.quiet) return PrintOrRefuse(result);
  // A refused result is dealt with before the comparison below, which would otherwise take its
  // text for a "no".
  Accepted(result);
  const char* yes = kind == math::logic::FormulaTest::kEquivalence
                        ? actions::logic::kEquivalentMessage
                        : actions::logic::kImpliesMessage;
  // Yes and no are told apart by the message text alone, so the constant chosen above must be the
  // one the action uses for that kind of test.
  if (result.text != yes) throw Exit{kExitRefused};
}

// Parsing happens after this function has returned. The parser writes into strings held by shared
// pointers, and each callback keeps a copy of its pointer, which keeps those strings alive until
// the command runs.
void AddLogicCommands(CLI::App& app) {
  CLI::App* logic = AddCommand(app, "logic");
  // Exactly one subcommand must follow; "logic" by itself is a usage error.
  logic->require_subcommand(1);

  auto formula = std::make_shared<std::string>();
  CLI::App* table = AddCommand(*logic, "logic table");
  AddTextArgument(*table, "FORMULA", *formula, "the formula", true);
  table->callback([formula] { RunTruthTable(*formula); });

  struct Test {
    const char* path;
    math::logic::FormulaTest test;
  };
  for (const Test& test : {Test{"logic equiv", math::logic::FormulaTest::kEquivalence},
                           Test{"logic implies", math::logic::FormulaTest::kImplication}}) {
    // Made anew in each pass, so equiv and implies do not share formulas or the quiet flag.
    auto formulas = std::make_shared<FormulaPair>();
    CLI::App* command = AddCommand(*logic, test.path);
    command->add_flag("-q,--quiet", formulas->quiet,
                      "print nothing: status 0 for yes, 1 for no (as grep -q)");
    AddTextArgument(*command, "FORMULA1", formulas->one, "formula one", true);
    AddTextArgument(*command, "FORMULA2", formulas->two, "formula two", true);
    // The kind is copied into the callback because the loop's Test is gone by the time the command
    // runs.
    command->callback([formulas, kind = test.test] { RunTest(kind, *formulas); });
  }

  struct Form {
    const char* path;
    math::logic::NormalForm form;
  };
  for (const Form& form : {Form{"logic cnf", math::logic::NormalForm::kConjunctive},
                           Form{"logic dnf", math::logic::NormalForm::kDisjunctive}}) {
    auto text = std::make_shared<std::string>();
    CLI::App* command = AddCommand(*logic, form.path);
    AddTextArgument(*command, "FORMULA", *text, "the formula", true);
    command->callback([text, kind = form.form] {
      PrintOrRefuse(actions::logic::PrincipalForm(kind, LineArgument(*text, kFormula)));
    });
  }
}

}  // namespace

void AddPolyLogicCommands(CLI::App& app) {
  auto input = std::make_shared<std::string>();
  CLI::App* poly = AddCommand(app, "poly");
  CLI::Option* given = AddTextArgument(*poly, "PRODUCT", *input, "the product");
  // Without this the parser itself would reject "-x+2" as an unknown option, and the callback
  // would never get to look at it.
  poly->allow_extras();
  poly->callback([poly, given, input] {
    std::vector<std::string> arguments;
    // The parsed argument goes first and the extras after it, so "-x+2 a" gives two arguments, "a"
    // and "-x+2", and fails the count below.
    if (given->count() > 0) arguments.push_back(*input);
    for (const std::string& extra : poly->remaining()) {
      if (extra == "--") continue;  // the parser keeps the separator
      // Only an extra that begins with "-" is reported as unknown; any other surplus text is kept
      // and refused by the count.
      if (!LooksLikeProduct(extra) && extra.starts_with('-'))
        throw CLI::ExtrasError(poly->get_name(), {extra});
      arguments.push_back(extra);
    }
    if (arguments.size() != 1) throw CLI::ArgumentMismatch("PRODUCT", 1, arguments.size());
    RunPoly(arguments.front());
  });
  AddLogicCommands(app);
}

}  // namespace cli
