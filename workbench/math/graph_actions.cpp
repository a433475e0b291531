/*
 * Turns page input into a graph calculation by one fixed sequence: refuse missing input, check the
 * node numbers, parse the matrix text into the caller's grid, reload the shared workspace, run the
 * algorithm. The helpers return "" for "go on", so the first non-empty message ends the call. The
 * algorithms read the workspace and not the caller's grid, so LoadGraph has to come after the
 * parse and before them.
 */
#include "workbench/math/graph_actions.h"

#include <initializer_list>

#include "workbench/math/graph_algorithms.h"
#include "workbench/math/number_text.h"

namespace math {
namespace {

bool IsNode(int node, int nodes) {
  return node >= 0 && node < nodes;
}

// The node count the grids hold, then the node numbers asked for.
std::string NodeRefusal(int nodes, std::initializer_list<int> chosen) {
  // This has to pass before ReadAdjacency runs: the count becomes the number of rows and columns
  // filled in a 50 by 50 grid.
  if (nodes < 1 || nodes > kMaxGraphNodes) return kGraphNodeCountRangeMessage;
  for (int node : chosen)
    if (!IsNode(node, nodes)) return kGraphNodeNumberMessage;
  return "";
}

// The text's length, then its element count, refused with the given message.
std::string ReadAdjacency(int nodes, std::string_view matrix_text, GraphGrid& adjacency,
                          const char* count_message) {
  if (NumberTextTooLong(matrix_text)) return kNumberTextTooLongMessage;
  // Too few numbers refuse the text: 3 nodes need 9.
  if (ReadNumberGrid(matrix_text, nodes, nodes, &adjacency[0][0], kGraphStride) < nodes * nodes)
    return count_message;
  return "";
}

}  // namespace

std::string FindShortestPath(int nodes, std::string_view matrix_text, int from, int to,
                             GraphGrid& adjacency, double* length, std::string* path_text) {
  if (nodes == 0 || matrix_text.empty()) return kGraphNoMatrixMessage;
  std::string refusal = NodeRefusal(nodes, {from, to});
  if (refusal.empty())
    refusal = ReadAdjacency(nodes, matrix_text, adjacency, kGraphPathCountMessage);
  if (!refusal.empty()) return refusal;
  LoadGraph(nodes, adjacency);
  *length = ShortestPath(from, to);
  // ShortestPath also gives -1 when both ends are the same node, so the two cases are told apart
  // here.
  if (*length != -1)
    *path_text = FormatShortestPath();
  else
    *path_text = from == to ? kGraphSameNodeText : kGraphNotConnectedText;
  return "";
}

std::string FindCriticalPath(int nodes, std::string_view matrix_text, int target,
                             GraphGrid& adjacency, double* length) {
  if (nodes == 0) return kGraphNoNodeCountMessage;
  std::string refusal = NodeRefusal(nodes, {target});
  if (refusal.empty()) refusal = ReadAdjacency(nodes, matrix_text, adjacency, kGraphCountMessage);
  if (!refusal.empty()) return refusal;
  LoadGraph(nodes, adjacency);
  *length = CriticalPathLength(target);
  return "";
}

std::string FindMinimumSpanningTree(int nodes, std::string_view matrix_text, GraphGrid& adjacency,
                                    GraphGrid& tree, std::string* tree_text) {
  if (nodes == 0) return kGraphNoNodeCountMessage;
  std::string refusal = NodeRefusal(nodes, {});
  if (refusal.empty()) refusal = ReadAdjacency(nodes, matrix_text, adjacency, kGraphCountMessage);
  if (!refusal.empty()) return refusal;
  LoadGraph(nodes, adjacency);
  // The return value counts the nodes joined, so anything below the node count means a partial
  // tree, and *tree_text is left alone. A single node counts as 1 and passes.
  if (MinimumSpanningTree(tree) < nodes) return kGraphTreeIncompleteMessage;
  *tree_text = FormatMatrixText(&tree[0][0], nodes, nodes, kGraphStride);
  return "";
}

}  // namespace math
