// SPDX-License-Identifier: GPL-3.0-or-later
// det: the determinant page's evaluation of N x N numbers.
#include <memory>
#include <string>

#include "workbench/actions/determinant.h"
#include "workbench/cli/cli_io.h"
#include "workbench/cli/commands.h"
#include "workbench/cli/number_arguments.h"
#include "workbench/math/determinant.h"

namespace cli {
namespace {

// Evaluates a determinant from text: the callback reads the elements, settles the order from
// --order or from the text, and passes both to the page's action, whose result or refusal is
// printed.
constexpr Shape kSquare{0,
                        math::kMaxDeterminantOrder,
                        actions::determinant::kDeterminantCountMessage,
                        "N×N 的方阵",
                        "阶数",
                        "do not make N x N; give --order"};

}  // namespace

void AddDeterminantCommands(Command program) {
  struct Arguments {
    std::string order;
    std::string text;
  };
  // The parser fills these strings after this function has returned; the callback's captured
  // pointer keeps them alive until then.
  auto arguments = std::make_shared<Arguments>();
  Command det = program.Add("det");
  const Option order =
      det.AddOption("--order", arguments->order, "the order N (inferred when left out)")
          .TypeName("N");
  AddTextArgument(det, "TEXT", arguments->text, "the elements");
  det.OnRun([arguments, order] {
    // Static storage keeps the grid off the stack; all runs share it.
    static math::DeterminantGrid grid;
    // Read before the count, which may have to be inferred from it.
    const std::string text = ArgumentOrStandardInput(arguments->text, kNumbers);
    const int count = CountOrInferred(order, arguments->order, text, kSquare);
    PrintOrRefuse(actions::determinant::Evaluate(count, text, grid));
  });
}

}  // namespace cli
