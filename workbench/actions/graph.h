// SPDX-License-Identifier: GPL-3.0-or-later
// The graph page's three calculations: the checks in the page's order, the
// reading of the adjacency matrix, the workspace reload and the algorithm. A
// refusal leaves the page's results as they were.
#ifndef WORKBENCH_ACTIONS_GRAPH_H
#define WORKBENCH_ACTIONS_GRAPH_H

#include <string>
#include <string_view>

#include "workbench/actions/action_result.h"
#include "workbench/math/graph_workspace.h"

namespace actions::graph {

inline constexpr const char* kGraphNoMatrixMessage = "请输入矩阵与结点数。";
inline constexpr const char* kGraphPathCountMessage = "邻接矩阵输入错误，元素个数不正确。";
inline constexpr const char* kGraphNoNodeCountMessage = "请输入结点数。";
inline constexpr const char* kGraphCountMessage = "图的邻接矩阵输入不正确。";
inline constexpr const char* kGraphSameNodeText = "它们是同一点";
inline constexpr const char* kGraphNotConnectedText = "这两点不连通";
inline constexpr const char* kGraphNodeCountRangeMessage = "结点数必须在1到50之间。";
inline constexpr const char* kGraphNodeNumberMessage = "结点号必须在0到结点数减1之间。";
inline constexpr const char* kGraphTreeIncompleteMessage =
    "图不连通，有的结点无法连入生成树，求不出最小生成树。";

struct Route {
  double length = -1;  // -1 when there is no route
  std::string route;   // "0→1→2", or the page's text for no route
};

// Shortest path from node `from` to node `to`: the text is the length as its
// edit shows it.
ActionResult<Route> FindShortestPath(int nodes, std::string_view matrix_text, int from, int to,
                                     math::GraphGrid& adjacency);

// Critical path length from the start node to node `target`, -1 when none: the
// text as its edit shows it, the payload the value.
ActionResult<double> FindCriticalPath(int nodes, std::string_view matrix_text, int target,
                                      math::GraphGrid& adjacency);

// Minimum spanning tree into tree (the page's picture draws it); the text is the
// tree as matrix text. A graph whose nodes cannot all be joined is refused.
ActionResult<> FindMinimumSpanningTree(int nodes, std::string_view matrix_text,
                                       math::GraphGrid& adjacency, math::GraphGrid& tree);

}  // namespace actions::graph

#endif  // WORKBENCH_ACTIONS_GRAPH_H
