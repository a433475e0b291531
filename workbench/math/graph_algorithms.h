// SPDX-License-Identifier: GPL-3.0-or-later
// Shortest path (Dijkstra), critical path (longest path in dependency order)
// and minimum spanning tree (Prim) on the graph in GraphWorkspace.
#ifndef WORKBENCH_MATH_GRAPH_ALGORITHMS_H
#define WORKBENCH_MATH_GRAPH_ALGORITHMS_H

#include <string>

#include "workbench/math/graph_workspace.h"

namespace math {

// Length of the shortest path from node s to node t, -1 when there is none
// (s = t included, and nodes outside the graph). On success the route is stored
// in the workspace. The workspace's missing edges become GraphInfinity.
double ShortestPath(int s, int t);

// The stored route as "0→1→2" (the arrow is GBK A1 FA); "" when there is none.
std::string FormatShortestPath();

// Length of the longest weighted path from the graph's single start node (the
// one node without incoming edges) to node t; -1 when there is no single start
// node or t depends on a cycle.
double CriticalPathLength(int t);

// Grows a minimum spanning tree from node 0 and writes it into the first n × n
// cells of tree, the weight of each edge in both directions and 0 elsewhere.
// Returns the number of nodes the tree reached: n unless some node cannot be
// joined, in which case the growth stops there.
int MinimumSpanningTree(GraphGrid& tree);

}  // namespace math

#endif  // WORKBENCH_MATH_GRAPH_ALGORITHMS_H
