// SPDX-License-Identifier: GPL-3.0-or-later
// solve: the linear system page's solution of N equations in N variables,
// its lines in the order of the page's sorted list.
#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "workbench/actions/linear_system.h"
#include "workbench/cli/cli_io.h"
#include "workbench/cli/commands.h"
#include "workbench/cli/number_arguments.h"
#include "workbench/math/linear_system.h"

namespace cli {
namespace {

// N rows of N + 1 numbers hold N * (N + 1) in all: 6 numbers fit N = 2 and 12 fit N = 3, while 7
// fit no N.
constexpr Shape kSystem{1,
                        math::kMaxLinearSystemVariables,
                        actions::linear_system::kLinearSystemCountMessage,
                        "N 行 N+1 列",
                        "元数",
                        "do not make N rows of N + 1; give --vars"};

// A list box with LBS_SORT orders its lines as text without regard to case.
void SortAsListBox(std::vector<std::string>& lines) {
  // Compares text, not numbers: "X10" comes before "x2", as '1' is less than '2'. The casts matter
  // because std::tolower is undefined for a negative char, which UTF-8 bytes can be.
  auto folded_less = [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return std::tolower(static_cast<unsigned char>(x)) <
             std::tolower(static_cast<unsigned char>(y));
    });
  };
  // Lines that differ only in case compare equal; the stable sort leaves them in the order Solve
  // gave.
  std::stable_sort(lines.begin(), lines.end(), folded_less);
}

}  // namespace

void AddLinearSystemCommands(Command program) {
  struct Arguments {
    std::string variables;
    std::string text;
  };
  // The handler runs after this function has returned, so its copy of the pointer keeps the bound
  // strings alive.
  auto arguments = std::make_shared<Arguments>();
  Command solve = program.Add("solve");
  const Option variables = solve
                               .AddOption("--vars", arguments->variables,
                                          "the number of variables N (inferred when left out)")
                               .TypeName("N");
  AddTextArgument(solve, "TEXT", arguments->text, "the N rows of N + 1 numbers");
  solve.OnRun([arguments, variables] {
    static math::LinearSystemGrid grid;
    const std::string text = ArgumentOrStandardInput(arguments->text, kNumbers);
    // Needs the text already read, since N may have to come from it.
    const int count = CountOrInferred(variables, arguments->variables, text, kSystem);
    actions::ActionResult<actions::linear_system::Solution> result =
        actions::linear_system::Solve(count, text, grid);
    // A reference into result, so the sort below reorders the payload itself.
    std::vector<std::string>& lines = result.payload.lines;
    Accepted(result);
    SortAsListBox(lines);
    for (const std::string& line : lines) PrintResult(line);
  });
}

}  // namespace cli
