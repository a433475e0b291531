// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/graph_algorithms.h"

namespace math {

int MinimumSpanningTree(GraphGrid& tree) {
  const int n = GraphWorkspace.node_count;
  const GraphGrid& w = GraphWorkspace.weights;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) tree[i][j] = 0.0;
  if (n <= 0) return 0;
  // The tree takes the lightest edge from a tree node i to an outside node j,
  // and among equal weights the first (i, j) in row-major order. Each outside
  // node keeps its lightest edge in from the tree and, among equal ones, the
  // lowest tree node: the pair chosen is then the one with the lightest weight,
  // then the lowest tree node, then the lowest outside node. Edges of weight 0
  // (none), GraphInfinity or more, or NaN never count.
  bool in_tree[kMaxGraphNodes] = {};
  double lightest[kMaxGraphNodes];
  int source[kMaxGraphNodes];
  for (int j = 0; j < n; ++j) {
    lightest[j] = GraphInfinity;
    source[j] = -1;
  }
  int added = 0;
  in_tree[0] = true;
  int reached = 1;
  while (true) {
    const double* row = w[added];
    for (int j = 0; j < n; ++j) {
      if (in_tree[j]) continue;
      double weight = row[j];
      if (weight == 0.0 || !(weight < GraphInfinity)) continue;
      if (weight < lightest[j] || (weight == lightest[j] && added < source[j])) {
        lightest[j] = weight;
        source[j] = added;
      }
    }
    if (reached == n) break;
    int to = -1;
    for (int j = 0; j < n; ++j) {
      if (in_tree[j] || source[j] < 0) continue;
      if (to < 0 || lightest[j] < lightest[to] ||
          (lightest[j] == lightest[to] && source[j] < source[to]))
        to = j;
    }
    if (to < 0) break;  // no edge leads out: the rest cannot be joined
    const int from = source[to];
    in_tree[to] = true;
    ++reached;
    tree[to][from] = tree[from][to] = lightest[to];
    added = to;
  }
  return reached;
}

}  // namespace math
