// SPDX-License-Identifier: GPL-3.0-or-later
// A weighted adjacency matrix laid out by Graphviz: an undirected graph
// (symmetric matrix) by its spring layout, a directed one in ranks from left
// to right, as a critical path reads. The route of the last shortest path and
// the edges of the last spanning tree are marked on the edges they use.
// Layouts run one at a time (Graphviz keeps global state), on any thread.
#ifndef WORKBENCH_PICTURES_GRAPH_LAYOUT_H
#define WORKBENCH_PICTURES_GRAPH_LAYOUT_H

#include <utility>
#include <vector>

#include "workbench/pictures/picture.h"

namespace pictures {

struct GraphInput {
  int nodes = 0;
  std::vector<double> weights;  // nodes × nodes, row = from; 0 off the diagonal: no edge
  std::vector<int> route;       // the last shortest path's nodes, in order; empty for none
  std::vector<std::pair<int, int>> tree;  // the last spanning tree's edges
};

bool IsSymmetric(const GraphInput& input);

// The graph laid out; false (and the graph left empty) when Graphviz could not.
bool LayOutGraph(const GraphInput& input, Graph& graph);

}  // namespace pictures

#endif  // WORKBENCH_PICTURES_GRAPH_LAYOUT_H
