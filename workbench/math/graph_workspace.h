// SPDX-License-Identifier: GPL-3.0-or-later
// The graph that the shortest path, the critical path and the spanning tree
// read: a weighted adjacency matrix of up to 50 nodes, row = from, column = to,
// 0 off the diagonal meaning no edge.
#ifndef WORKBENCH_MATH_GRAPH_WORKSPACE_H
#define WORKBENCH_MATH_GRAPH_WORKSPACE_H

namespace math {

inline constexpr int kMaxGraphNodes = 50;
inline constexpr int kGraphStride = kMaxGraphNodes;
using GraphGrid = double[kMaxGraphNodes][kGraphStride];

// A route reaching this length is no route; an edge this heavy is never taken.
inline constexpr double GraphInfinity = 1e9;

struct GraphWorkspaceState {
  int node_count = 0;
  GraphGrid weights = {};
  int path_length = 0;                            // nodes of the last shortest path, 0 for none
  unsigned char path_nodes[kMaxGraphNodes] = {};  // from the start node to the end node
};

// Refilled before every calculation, so what one algorithm rewrites never
// reaches the others.
extern GraphWorkspaceState GraphWorkspace;

// Copies n and the whole grid (all 2500 values) into the workspace and forgets
// the stored route.
void LoadGraph(int n, const GraphGrid& grid);

}  // namespace math

#endif  // WORKBENCH_MATH_GRAPH_WORKSPACE_H
