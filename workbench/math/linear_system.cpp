#include "workbench/math/linear_system.h"

#include <cmath>

#include "platform/crt/number_format.h"
#include "workbench/math/matrix_elimination.h"
#include "workbench/math/number_text.h"

namespace math {

int SolveLinearSystem(int n, LinearSystemGrid& grid) {
  double* cells = &grid[0][0];
  const int width = n + 1;
  for (int i = 0; i < n; ++i) {
    if (ReplaceZeroPivot(cells, kLinearSystemStride, n, width, i, i) < 0) return 1;
    EliminateAroundPivot(cells, kLinearSystemStride, n, width, i);
  }
  for (int i = 0; i < n; ++i) {
    if (grid[i][i] == 0.0) return 1;
    double solution = grid[i][n] / grid[i][i];
    grid[i][n] = std::fabs(solution) < 1e-10 ? 0.0 : solution;
  }
  return 0;
}

std::vector<std::string> FormatSolutionLines(int n, const LinearSystemGrid& grid) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(n));
  for (int j = 0; j < n; ++j) lines.push_back(crt::Sprintf("x%d = %lg", j, grid[j][n]));
  return lines;
}

LinearSystemOutcome SolveLinearSystemText(int variables, std::string_view text,
                                          LinearSystemGrid& grid) {
  LinearSystemOutcome outcome;
  if (variables == 0) {
    outcome.message = kLinearSystemNoVariablesMessage;
  } else if (variables < 1 || variables > kMaxLinearSystemVariables) {
    outcome.message = kLinearSystemVariablesRangeMessage;
  } else if (NumberTextTooLong(text)) {
    outcome.message = kNumberTextTooLongMessage;
  } else {
    outcome.clears_list = true;
    const int n = variables;
    if (ReadNumberGrid(text, n, n + 1, &grid[0][0], kLinearSystemStride) < n * (n + 1)) {
      outcome.message = kLinearSystemCountMessage;
    } else if (SolveLinearSystem(n, grid) == 1) {
      outcome.message = kLinearSystemNoUniqueSolutionMessage;
      outcome.shows_fields = true;
    } else {
      outcome.lines = FormatSolutionLines(n, grid);
      outcome.shows_fields = true;
    }
  }
  return outcome;
}

}  // namespace math
