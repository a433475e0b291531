// SPDX-License-Identifier: GPL-3.0-or-later
// logic: the logic page's five computations, the truth table, the two tests
// and the two principal normal forms.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "workbench/actions/logic.h"
#include "workbench/cli/cli_io.h"
#include "workbench/cli/commands.h"
#include "workbench/cli/strict_reading.h"
#include "workbench/math/logic_formula.h"

namespace cli {
namespace {

constexpr const char* kFormula = "the formula";

// Refuses, unless reading as the page does, a formula whose evaluation leaves
// values side by side: the page takes the last one ("A~B" is ~B), and what
// stands before it is quoted. The shape decides, not the values, so one
// assignment shows it. A formula the page refuses is left to the page.
void CheckFormulaUsedWhole(const std::string& formula) {
  if (ReadingAsPage()) return;
  static math::logic::FormulaWorkspace workspace;
  if (!math::logic::CheckFormulaOne(workspace, formula)) return;
  char substituted[math::logic::kFormulaBufferSize];
  math::logic::SubstituteAssignment(workspace, formula, substituted);
  static math::logic::LogicEvaluator evaluator;
  if (evaluator.Evaluate(substituted) == math::logic::LogicEvaluator::kMalformed ||
      evaluator.OperandsLeft() < 2)
    return;
  // What stands before the last value, the result, is what the page drops.
  const auto first = static_cast<std::size_t>(evaluator.OperandStart(0));
  auto result = static_cast<std::size_t>(evaluator.OperandStart(evaluator.OperandsLeft() - 1));
  // A value ends with a letter or ")": a connective before the result joins
  // it to what follows ("^" of "A^B~C" is B's).
  while (result > first &&
         std::string_view("~^v>-#(").find(formula[result - 1]) != std::string_view::npos)
    --result;
  Refuse(QuotedPartMessage("公式中有并列的值，只有最后一个有效", formula, first, result - first) +
         " (values side by side; join them with a connective)");
}

std::string Formula(const std::string& argument, const char* what) {
  std::string formula = LineArgument(argument, what);
  CheckFormulaUsedWhole(formula);
  return formula;
}

void RunTruthTable(const std::string& formula) {
  const actions::ActionResult<std::unique_ptr<math::logic::TruthTable>> result =
      actions::logic::BuildTruthTable(Formula(formula, kFormula));
  PrintOrRefuse(result);
  math::logic::TruthTable& table = *result.payload;
  // Rows are ASCII; up to 2^26 of them go out in large pieces.
  std::string rows;
  for (std::uint64_t k = 0; k < table.RowCount(); ++k) {
    table.AppendRow(k, rows);
    rows += '\n';
    if (rows.size() > (1u << 20)) {
      WriteOutput(rows);
      rows.clear();
    }
  }
  WriteOutput(rows);
}

struct FormulaPair {
  std::string one;
  std::string two;
  bool quiet = false;
};

void RunTest(math::logic::FormulaTest kind, const FormulaPair& formulas) {
  if (ReadsStandardInput(formulas.one) && ReadsStandardInput(formulas.two))
    RefuseUsage("FORMULA1 and FORMULA2", "only one of them can be read from \"-\"");
  const std::string one = Formula(formulas.one, "formula one");
  const std::string two = Formula(formulas.two, "formula two");
  const actions::ActionResult<> result = actions::logic::Test(kind, one, two);
  if (!formulas.quiet) return PrintOrRefuse(result);
  Accepted(result);
  const char* yes = kind == math::logic::FormulaTest::kEquivalence
                        ? actions::logic::kEquivalentMessage
                        : actions::logic::kImpliesMessage;
  if (result.text != yes) throw Exit{kExitRefused};
}

}  // namespace

void AddLogicCommands(Command program) {
  Command logic = program.Add("logic");
  logic.RequireCommand();

  auto formula = std::make_shared<std::string>();
  Command table = logic.Add("logic table");
  AddTextArgument(table, "FORMULA", *formula, "the formula", true);
  table.OnRun([formula] { RunTruthTable(*formula); });

  struct Test {
    const char* path;
    math::logic::FormulaTest test;
  };
  for (const Test& test : {Test{"logic equiv", math::logic::FormulaTest::kEquivalence},
                           Test{"logic implies", math::logic::FormulaTest::kImplication}}) {
    auto formulas = std::make_shared<FormulaPair>();
    Command command = logic.Add(test.path);
    command.AddFlag("-q,--quiet", formulas->quiet,
                    "print nothing: status 0 for yes, 1 for no (as grep -q)");
    AddTextArgument(command, "FORMULA1", formulas->one, "formula one", true);
    AddTextArgument(command, "FORMULA2", formulas->two, "formula two", true);
    command.OnRun([formulas, kind = test.test] { RunTest(kind, *formulas); });
  }

  struct Form {
    const char* path;
    math::logic::NormalForm form;
  };
  for (const Form& form : {Form{"logic cnf", math::logic::NormalForm::kConjunctive},
                           Form{"logic dnf", math::logic::NormalForm::kDisjunctive}}) {
    auto text = std::make_shared<std::string>();
    Command command = logic.Add(form.path);
    AddTextArgument(command, "FORMULA", *text, "the formula", true);
    command.OnRun([text, kind = form.form] {
      PrintOrRefuse(actions::logic::PrincipalForm(kind, Formula(*text, kFormula)));
    });
  }
}

}  // namespace cli
