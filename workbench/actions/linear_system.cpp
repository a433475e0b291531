// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/actions/linear_system.h"

#include "platform/crt/number_format.h"
#include "workbench/actions/number_text_messages.h"
#include "workbench/math/number_text.h"

namespace actions::linear_system {
namespace {

// Solves a system through the caller's augmented matrix: Solve checks the input, reads the
// coefficients, lets the solver work in that grid, and SolutionLines then reads each variable from
// column n of its own row. The payload records how far the solve got, so even a refusal can tell
// the page what to update.
std::vector<std::string> SolutionLines(int n, const math::LinearSystemGrid& grid) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(n));
  for (int j = 0; j < n; ++j) lines.push_back(crt::Sprintf("x%d = %lg", j, grid[j][n]));
  return lines;
}

}  // namespace

ActionResult<Solution> Solve(int variables, std::string_view text, math::LinearSystemGrid& grid) {
  using Result = ActionResult<Solution>;
  if (variables == 0) return Result::Refused(kLinearSystemNoVariablesMessage);
  if (variables < 1 || variables > math::kMaxLinearSystemVariables)
    return Result::Refused(kLinearSystemVariablesRangeMessage);
  if (math::NumberTextTooLong(text)) return Result::Refused(kNumberTextTooLongMessage);
  Solution solution;
  solution.solutions_cleared = true;
  const int n = variables;
  // Each of the n equations has n coefficients and a right-hand side, so 3 variables need 3 * 4 =
  // 12 elements. Too few refuses with solutions_cleared set but fields_written_back still false.
  if (math::ReadNumberGrid(text, n, n + 1, &grid[0][0], math::kLinearSystemStride) < n * (n + 1))
    return Result::Refused(kLinearSystemCountMessage, std::move(solution));
  solution.fields_written_back = true;
  if (math::SolveLinearSystem(n, grid) == 1)
    return Result::Refused(kLinearSystemNoUniqueSolutionMessage, std::move(solution));
  solution.lines = SolutionLines(n, grid);
  return Result::Shown("", std::move(solution));
}

}  // namespace actions::linear_system
