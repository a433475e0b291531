// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/graph_algorithms.h"

namespace math {

int MinimumSpanningTree(GraphGrid& tree) {
  const int n = GraphWorkspace.node_count;
  const GraphGrid& w = GraphWorkspace.weights;
  bool in_tree[kMaxGraphNodes] = {};
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) tree[i][j] = 0.0;
  if (n <= 0) return 0;
  in_tree[0] = true;
  int reached = 1;
  while (reached < n) {
    // The lightest edge from the tree to a node outside it; the first in scan
    // order wins among equal weights, and nothing of GraphInfinity or more.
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
    if (from < 0) break;  // no edge leads out: the rest cannot be joined
    in_tree[to] = true;
    ++reached;
    tree[to][from] = tree[from][to] = best;
  }
  return reached;
}

}  // namespace math
