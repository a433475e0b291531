// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/actions/graph.h"

#include <initializer_list>

#include "workbench/actions/number_text_messages.h"
#include "workbench/math/graph_algorithms.h"
#include "workbench/math/number_text.h"

namespace actions::graph {
namespace {

// Each of the three public functions first rejects a missing node count, then hands its text and
// node numbers to LoadAdjacency, which validates them, fills the caller's adjacency grid and loads
// the shared graph workspace. The algorithms take no graph argument from here, so they must run
// after that load and before another graph replaces it. Helpers report failure as a message and
// success as "", which callers test through the first character.
bool IsNode(int node, int nodes) {
  return node >= 0 && node < nodes;
}

// The node count the grids hold, then the node numbers asked for; "" when both pass.
const char* NodeRefusal(int nodes, std::initializer_list<int> chosen) {
  // The node count is checked before the node numbers because IsNode measures them against it, and
  // before the caller uses it as the grid's dimensions. With 5 nodes, 0 to 4 pass and 5 is
  // refused.
  if (nodes < 1 || nodes > math::kMaxGraphNodes) return kGraphNodeCountRangeMessage;
  for (int node : chosen)
    if (!IsNode(node, nodes)) return kGraphNodeNumberMessage;
  return "";
}

// The nodes, the text's length, then its element count (refused with
// count_message); on success the adjacency is read and loaded into the
// workspace. "" when everything passes.
const char* LoadAdjacency(int nodes, std::initializer_list<int> chosen,
                          std::string_view matrix_text, math::GraphGrid& adjacency,
                          const char* count_message) {
  if (const char* refusal = NodeRefusal(nodes, chosen); *refusal) return refusal;
  if (math::NumberTextTooLong(matrix_text)) return kNumberTextTooLongMessage;
  // Rows are read nodes wide but laid out kGraphStride apart, so the grid keeps its fixed row
  // spacing for smaller graphs. Three nodes need 9 elements; a return of 8 is refused before
  // LoadGraph, leaving the previously loaded graph in the workspace.
  if (math::ReadNumberGrid(matrix_text, nodes, nodes, &adjacency[0][0], math::kGraphStride) <
      nodes * nodes)
    return count_message;
  math::LoadGraph(nodes, adjacency);
  return "";
}

}  // namespace

ActionResult<Route> FindShortestPath(int nodes, std::string_view matrix_text, int from, int to,
                                     math::GraphGrid& adjacency) {
  using Result = ActionResult<Route>;
  if (nodes == 0 || matrix_text.empty()) return Result::Refused(kGraphNoMatrixMessage);
  if (const char* refusal =
          LoadAdjacency(nodes, {from, to}, matrix_text, adjacency, kGraphPathCountMessage);
      *refusal)
    return Result::Refused(refusal);
  Route path;
  path.length = math::ShortestPath(from, to);
  // A length of -1 marks the absence of a route, and only then does from == to choose between the
  // two explanatory texts. This is still a shown result, with the -1 formatted as its length, not
  // a refusal.
  if (path.length != -1)
    path.route = math::FormatShortestPath();
  else
    path.route = from == to ? kGraphSameNodeText : kGraphNotConnectedText;
  std::string length_text = math::FormatResultNumber(path.length);
  return Result::Shown(std::move(length_text), std::move(path));
}

ActionResult<double> FindCriticalPath(int nodes, std::string_view matrix_text, int target,
                                      math::GraphGrid& adjacency) {
  using Result = ActionResult<double>;
  if (nodes == 0) return Result::Refused(kGraphNoNodeCountMessage);
  if (const char* refusal =
          LoadAdjacency(nodes, {target}, matrix_text, adjacency, kGraphCountMessage);
      *refusal)
    return Result::Refused(refusal);
  const double length = math::CriticalPathLength(target);
  return Result::Shown(math::FormatResultNumber(length), length);
}

ActionResult<> FindMinimumSpanningTree(int nodes, std::string_view matrix_text,
                                       math::GraphGrid& adjacency, math::GraphGrid& tree) {
  if (nodes == 0) return ActionResult<>::Refused(kGraphNoNodeCountMessage);
  if (const char* refusal = LoadAdjacency(nodes, {}, matrix_text, adjacency, kGraphCountMessage);
      *refusal)
    return ActionResult<>::Refused(refusal);
  // The return value is compared with the node count, so a tree that reaches 3 of 4 nodes is
  // refused and its grid is never formatted as a result.
  if (math::MinimumSpanningTree(tree) < nodes)
    return ActionResult<>::Refused(kGraphTreeIncompleteMessage);
  return ActionResult<>::Shown(
      math::FormatMatrixText(&tree[0][0], nodes, nodes, math::kGraphStride));
}

}  // namespace actions::graph
