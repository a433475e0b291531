// The graph page's three calculations without the window: the checks in the
// page's order with its messages, the reading of the adjacency matrix, the
// workspace reload and the algorithm. Each returns the message the page shows
// when it refuses (its results then stay as they were), or "" with the results
// written.
#ifndef WORKBENCH_MATH_GRAPH_ACTIONS_H
#define WORKBENCH_MATH_GRAPH_ACTIONS_H

#include <string>
#include <string_view>

#include "workbench/math/graph_workspace.h"

namespace math {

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

// Shortest path from node `from` to node `to`: *length is the length or -1,
// *path_text the route, or the page's text for no route.
std::string FindShortestPath(int nodes, std::string_view matrix_text, int from, int to,
                             GraphGrid& adjacency, double* length, std::string* path_text);

// Critical path length from the start node to node `target`, -1 when none.
std::string FindCriticalPath(int nodes, std::string_view matrix_text, int target,
                             GraphGrid& adjacency, double* length);

// Minimum spanning tree into tree and, as matrix text, into *tree_text. A graph
// whose nodes cannot all be joined is refused.
std::string FindMinimumSpanningTree(int nodes, std::string_view matrix_text, GraphGrid& adjacency,
                                    GraphGrid& tree, std::string* tree_text);

}  // namespace math

#endif  // WORKBENCH_MATH_GRAPH_ACTIONS_H
