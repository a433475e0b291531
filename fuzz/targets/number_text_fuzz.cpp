// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a matrix or number text, at sizes 1 to 100 taken from the first
// two bytes: every reader and writer, and the determinant, linear-system,
// statistics and graph actions that read such texts.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "workbench/actions/determinant.h"
#include "workbench/actions/graph.h"
#include "workbench/actions/linear_system.h"
#include "workbench/actions/statistics.h"
#include "workbench/math/number_text.h"
#include "workbench/math/number_text_reference.h"

// Turns one input into a grid size and a text, then checks the number readers three ways: against
// each other, against their own reflowed output, and against the reference readers. A mismatch
// traps. The stored count from the first grid read steers the rest, since only a full grid is
// reflowed, read again and formatted. The action calls at the end have their results dropped, so
// they only exercise the code on the same text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  int rows = data[0] % 100 + 1;
  int cols = data[1] % 100 + 1;
  std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

  // Static, so cells that this input does not fill still hold numbers from earlier inputs.
  static double grid[100 * 100];
  int stored = math::ReadNumberGrid(text, rows, cols, grid, 100);
  if (stored < 0 || stored > rows * cols) __builtin_trap();
  if (math::CountNumberTokens(text, rows, cols) != (stored == rows * cols)) __builtin_trap();
  std::string reflowed = math::ReflowMatrixText(text, rows, cols);
  if (stored == rows * cols) {
    // the reflowed text holds the same numbers in the same order
    static double again[100 * 100];
    if (math::ReadNumberGrid(reflowed, rows, cols, again, 100) != stored) __builtin_trap();
    // NaN never equals itself, so the second test lets a NaN cell pass.
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c)
        if (!(grid[r * 100 + c] == again[r * 100 + c]) && !(grid[r * 100 + c] != grid[r * 100 + c]))
          __builtin_trap();
    math::FormatMatrixText(grid, rows, cols, 100);
  }
  std::vector<double> values;
  math::ReadNumberList(text, values);

  // the one-pass readers give what the token-then-number tokenizer gave
  std::vector<double> expected_values;
  // The size is compared first, so memcmp stays within both arrays; it is skipped when empty
  // because data() may then be null. Comparing bytes also tells -0 from 0.
  if (math::reference::ReadNumberList(text, expected_values) != static_cast<int>(values.size()) ||
      (!values.empty() &&
       std::memcmp(values.data(), expected_values.data(), values.size() * sizeof(double)) != 0))
    __builtin_trap();
  const std::vector<math::NumberToken> tokens = math::ReadNumberTokens(text);
  const std::vector<math::NumberToken> expected_tokens = math::reference::ReadNumberTokens(text);
  if (tokens.size() != expected_tokens.size()) __builtin_trap();
  for (std::size_t k = 0; k < tokens.size(); ++k)
    if (tokens[k].start != expected_tokens[k].start ||
        tokens[k].length != expected_tokens[k].length || tokens[k].used != expected_tokens[k].used)
      __builtin_trap();
  static double expected_grid[100 * 100];
  // Starting from a copy makes cells the reference reader leaves alone compare equal, whatever
  // earlier inputs left there.
  std::memcpy(expected_grid, grid, sizeof grid);
  if (math::reference::ReadNumberGrid(text, rows, cols, expected_grid, 100) != stored ||
      std::memcmp(expected_grid, grid, sizeof grid) != 0)
    __builtin_trap();

  static math::DeterminantGrid determinant;
  actions::determinant::Evaluate(rows, text, determinant);
  static math::LinearSystemGrid system;
  actions::linear_system::Solve(rows, text, system);
  actions::statistics::Compute(cols % 10, text);

  // Gives 1 to 50 nodes: rows 49 gives 50, rows 50 gives 1. Never zero, so cols % nodes is defined
  // and below nodes.
  int nodes = rows % 50 + 1;
  static math::GraphGrid adjacency;
  static math::GraphGrid tree;
  actions::graph::FindShortestPath(nodes, text, 0, cols % nodes, adjacency);
  actions::graph::FindCriticalPath(nodes, text, cols % nodes, adjacency);
  actions::graph::FindMinimumSpanningTree(nodes, text, adjacency, tree);
  return 0;
}
