// SPDX-License-Identifier: GPL-3.0-or-later
// The spanning tree keeps, for every node outside the tree, its lightest edge
// in; these tests hold it to the plain rescan of every tree-to-outside edge per
// step, whose first equal edge in row-major order wins, on graphs full of ties.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "workbench/math/graph_algorithms.h"
#include "workbench/math/graph_workspace.h"

namespace math {
namespace {

// The rescanning Prim the fast one replaced.
int RescanningTree(GraphGrid& tree) {
  const int n = GraphWorkspace.node_count;
  const GraphGrid& w = GraphWorkspace.weights;
  bool in_tree[kMaxGraphNodes] = {};
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) tree[i][j] = 0.0;
  if (n <= 0) return 0;
  in_tree[0] = true;
  int reached = 1;
  while (reached < n) {
    double best = GraphInfinity;
    int from = -1;
    int to = -1;
    for (int i = 0; i < n; ++i) {
      if (!in_tree[i]) continue;
      for (int j = 0; j < n; ++j) {
        if (!in_tree[j] && w[i][j] != 0.0 && w[i][j] < best) {
          best = w[i][j];
          from = i;
          to = j;
        }
      }
    }
    if (from < 0) break;
    in_tree[to] = true;
    ++reached;
    tree[to][from] = tree[from][to] = best;
  }
  return reached;
}

// Both trees of the workspace's graph, compared bit for bit over the whole grid.
void ExpectSameTree(const char* what) {
  static GraphGrid fast;
  static GraphGrid plain;
  std::memset(fast, 0x5a, sizeof fast);
  std::memcpy(plain, fast, sizeof plain);
  int fast_reached = MinimumSpanningTree(fast);
  int plain_reached = RescanningTree(plain);
  EXPECT_EQ(fast_reached, plain_reached) << what;
  EXPECT_EQ(std::memcmp(fast, plain, sizeof fast), 0) << what;
}

void LoadRows(int n, const std::vector<double>& values) {
  static GraphGrid grid;
  std::memset(grid, 0, sizeof grid);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) grid[i][j] = values[static_cast<std::size_t>(i * n + j)];
  LoadGraph(n, grid);
}

TEST(MinimumSpanningTree, TiesGoToTheLowestTreeNodeThenTheLowestOutsideNode) {
  const double inf = GraphInfinity;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    int n;
    std::vector<double> rows;
  };
  const std::vector<Case> cases = {
      {"all edges equal", 4, {0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0}},
      // node 2 joins last through 1 or 3 at equal weight: the lower tree node 1 wins
      {"a later, lower tree node", 4, {0, 5, 9, 4, 5, 0, 2, 9, 9, 2, 0, 2, 4, 9, 2, 0}},
      // an equal edge from a node added later but numbered lower than the holder
      {"equal edge from a lower node added later", 5, {0, 0, 0, 3, 1, 0, 0, 2, 0, 1, 0, 2, 0,
                                                       0, 0, 3, 0, 0, 0, 0, 1, 1, 0, 2, 0}},
      {"only one direction of each edge", 4, {0, 3, 0, 0, 0, 0, 3, 0, 0, 0, 0, 3, 3, 0, 0, 0}},
      {"asymmetric weights", 3, {0, 7, 2, 1, 0, 1, 9, 1, 0}},
      {"negative and minus zero",
       4,
       {0, -1, -0.0, -1, -1, 0, -1, -2, -0.0, -1, 0, -2, -1, -2, -2, 0}},
      {"infinity and beyond are no edges", 3, {0, inf, 2 * inf, inf, 0, 1, 2 * inf, 1, 0}},
      {"just below infinity", 3, {0, inf - 64, 0, inf - 64, 0, inf - 64, 0, inf - 64, 0}},
      {"NaN is no edge", 3, {0, nan, 4, nan, 0, 4, 4, 4, 0}},
      {"minus infinity", 3, {0, -HUGE_VAL, 1, -HUGE_VAL, 0, -HUGE_VAL, 1, -HUGE_VAL, 0}},
      {"a node that cannot be joined", 4, {0, 1, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0}},
      {"one node", 1, {0}},
  };
  for (const Case& c : cases) {
    LoadRows(c.n, c.rows);
    ExpectSameTree(c.what);
  }
}

TEST(MinimumSpanningTree, MatchesTheRescanOnRandomGraphsWithManyTies) {
  std::mt19937 random(20270103);
  for (int trial = 0; trial < 3000; ++trial) {
    int n = 1 + static_cast<int>(random() % kMaxGraphNodes);
    int distinct = 1 + static_cast<int>(random() % 4);  // few weights: ties everywhere
    int sparsity = static_cast<int>(random() % 5);      // share of missing edges
    bool symmetric = random() % 2 == 0;
    std::vector<double> rows(static_cast<std::size_t>(n * n), 0.0);
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        if (symmetric && j < i) {
          rows[static_cast<std::size_t>(i * n + j)] = rows[static_cast<std::size_t>(j * n + i)];
          continue;
        }
        double weight = 0.0;
        if (static_cast<int>(random() % 5) >= sparsity) {
          unsigned pick = random() % 16;
          weight = pick == 0 ? GraphInfinity : pick == 1 ? -1.0 : 1.0 + random() % distinct;
        }
        rows[static_cast<std::size_t>(i * n + j)] = weight;
      }
    }
    LoadRows(n, rows);
    ExpectSameTree("random graph");
    if (HasFailure()) {
      ADD_FAILURE() << "trial " << trial << " with " << n << " nodes";
      return;
    }
  }
}

}  // namespace
}  // namespace math
