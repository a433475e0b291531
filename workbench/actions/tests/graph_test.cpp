// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/actions/graph.h"

#include <gtest/gtest.h>

#include <string>

#include "workbench/math/graph_algorithms.h"
#include "workbench/math/graph_workspace.h"
#include "workbench/math/number_text.h"

namespace math {
namespace {

// Checks the three graph actions, shortest path, critical path and minimum spanning tree, together
// with the routines beneath them. An action takes the adjacency matrix as text and uses the grids
// declared here, while the graph being worked on lives in the global GraphWorkspace. That
// workspace keeps its weights and route after a call, so some tests look into it once an action is
// done, and others fill it directly through Load. Small helpers check that an action was not
// refused and that its text matches its payload, then hand back the payload.
GraphGrid adjacency;
GraphGrid tree;

// Loads an n-node graph given in row order.
void Load(int n, const std::string& matrix) {
  // Zeroing the grid matters because only the first n columns of the first n rows are read in, and
  // LoadGraph copies all of it. The stride places each short row at the start of a full grid row.
  GraphGrid grid = {};
  ASSERT_EQ(ReadNumberGrid(matrix, n, n, &grid[0][0], kGraphStride), n * n);
  LoadGraph(n, grid);
}

// The refusing message, or "" when the action computed.
template <typename Payload>
std::string Refusal(const actions::ActionResult<Payload>& result) {
  return result.refused ? result.text : "";
}

// The action's text is the length alone; the route travels in the payload. Having no route is not
// a refusal either, so the cases with length -1 pass through here too.
actions::graph::Route Shortest(int n, const std::string& matrix, int from, int to) {
  actions::ActionResult<actions::graph::Route> result =
      actions::graph::FindShortestPath(n, matrix, from, to, adjacency);
  EXPECT_EQ(Refusal(result), "");
  EXPECT_EQ(result.text, FormatResultNumber(result.payload.length));
  return result.payload;
}

TEST(ShortestPath, LengthsAndRoutesWithTheirTieRules) {
  const std::string triangle = "0 1 4 1 0 2 4 2 0";
  actions::graph::Route path = Shortest(3, triangle, 0, 2);
  EXPECT_EQ(path.length, 3);
  EXPECT_EQ(path.route, "0→1→2");
  // Pins the arrow to the two bytes A1 FA. The literal is split after each arrow because a hex
  // escape takes in every hex digit that follows, so "\xFA1" would be read as one longer escape.
  EXPECT_EQ(path.route,
            "0\xA1\xFA"
            "1\xA1\xFA"
            "2");
  // Equal lengths: the start node is the first whose distance plus edge fits.
  path = Shortest(3, "0 1 2 1 0 1 2 1 0", 0, 2);
  EXPECT_EQ(path.length, 2);
  EXPECT_EQ(path.route, "0→2");
  path = Shortest(2, "0 5 0 0", 0, 1);
  EXPECT_EQ(path.length, 5);
  EXPECT_EQ(path.route, "0→1");
  // Four nodes where 1 and 2 tie at distance 1: 1 is chosen first and so is
  // the predecessor of 3, whose route runs through it.
  path = Shortest(4, "0 1 1 0  0 0 0 1  0 0 0 1  0 0 0 0", 0, 3);
  EXPECT_EQ(path.length, 2);
  EXPECT_EQ(path.route, "0→1→3");
  // Node 1 is reached directly and through 2 at the same length 2: the start
  // node comes first in the finishing order, so it is the predecessor.
  path = Shortest(4, "0 2 1 0  0 0 0 1  0 1 0 5  0 0 0 0", 0, 3);
  EXPECT_EQ(path.length, 3);
  EXPECT_EQ(path.route, "0→1→3");
  // The direct edge to node 1 costs 3, but going through node 2 costs 1 + 1 = 2, so the route
  // takes the detour and ends at 2 + 1 = 3.
  path = Shortest(4, "0 3 1 0  0 0 0 1  0 1 0 5  0 0 0 0", 0, 3);
  EXPECT_EQ(path.length, 3);
  EXPECT_EQ(path.route, "0→2→1→3");
}

TEST(ShortestPath, NoRouteGivesMinusOneAndThePagesText) {
  actions::graph::Route same = Shortest(3, "0 1 4 1 0 2 4 2 0", 2, 2);
  EXPECT_EQ(same.length, -1);
  EXPECT_EQ(same.route, "它们是同一点");
  actions::graph::Route apart = Shortest(2, "0 0 0 0", 0, 1);
  EXPECT_EQ(apart.length, -1);
  EXPECT_EQ(apart.route, "这两点不连通");
  EXPECT_EQ(Shortest(2, "0 5 0 0", 1, 0).length, -1);      // directed edge
  EXPECT_EQ(Shortest(2, "0 2e9 2e9 0", 0, 1).length, -1);  // 1e9 or more is no route
  // Both edges are under the limit, but their sum of 1.2e9 is not, so the limit applies to whole
  // paths as well as to single edges.
  EXPECT_EQ(Shortest(3, "0 6e8 0 0 0 6e8 0 0 0", 0, 2).length, -1);
  // A failed search leaves no earlier route behind: the length is 0 and the formatted route is
  // empty.
  EXPECT_EQ(GraphWorkspace.path_length, 0);
  EXPECT_EQ(FormatShortestPath(), "");
}

TEST(ShortestPath, MissingEdgesOfTheWorkspaceBecomeInfinityUntilTheNextLoad) {
  // The matrix has a single edge, from 1 to 0 with weight 3. The search writes infinity over the
  // zero at [0][1] but leaves the diagonal at 0.
  Load(2, "0 0 3 0");
  EXPECT_EQ(ShortestPath(0, 1), -1);
  EXPECT_EQ(GraphWorkspace.weights[0][1], GraphInfinity);
  EXPECT_EQ(GraphWorkspace.weights[0][0], 0);
  // Searches the same workspace again without a reload, so a search must accept weights in which
  // infinity has already replaced the zeros. path_length counts nodes, not edges: 1→0 gives 2.
  EXPECT_EQ(ShortestPath(1, 0), 3);
  EXPECT_EQ(GraphWorkspace.path_length, 2);
  EXPECT_EQ(FormatShortestPath(), "1→0");
  Load(2, "0 0 3 0");
  EXPECT_EQ(GraphWorkspace.weights[0][1], 0);
  EXPECT_EQ(GraphWorkspace.path_length, 0);
}

double Critical(int n, const std::string& matrix, int target) {
  actions::ActionResult<double> result =
      actions::graph::FindCriticalPath(n, matrix, target, adjacency);
  EXPECT_EQ(Refusal(result), "");
  EXPECT_EQ(result.text, FormatResultNumber(result.payload));
  return result.payload;
}

TEST(CriticalPath, LongestPathsFromTheSingleStartNode) {
  const std::string network = "0 3 2 0  0 0 0 4  0 0 0 6  0 0 0 0";
  // The two ways to node 3 cost 3 + 4 = 7 through node 1 and 2 + 6 = 8 through node 2, and the
  // longer one counts.
  EXPECT_EQ(Critical(4, network, 3), 8);
  EXPECT_EQ(Critical(4, network, 1), 3);
  EXPECT_EQ(Critical(4, network, 0), 0);                 // the start node: its diagonal
  EXPECT_EQ(Critical(2, "0 -5 0 0", 1), 0);              // never below 0
  EXPECT_EQ(Critical(3, "0 0 1  0 0 1  0 0 0", 2), -1);  // two start nodes
  EXPECT_EQ(Critical(3, "0 1 0  0 0 1  0 1 0", 2), -1);  // 2 lies on a cycle
  EXPECT_EQ(Critical(3, "0 1 0  0 0 1  1 0 0", 0), -1);  // no start node
  // Node 3 depends on the cycle 1-2, node 4 does not.
  const std::string tangled = "0 1 0 0 7  0 0 1 1 0  0 1 0 0 0  0 0 0 0 0  0 0 0 0 0";
  EXPECT_EQ(Critical(5, tangled, 3), -1);
  EXPECT_EQ(Critical(5, tangled, 4), 7);
}

std::string Tree(int n, const std::string& matrix) {
  actions::ActionResult<> result =
      actions::graph::FindMinimumSpanningTree(n, matrix, adjacency, tree);
  EXPECT_EQ(Refusal(result), "");
  return result.text;
}

TEST(MinimumSpanningTree, PrimFromNodeZeroWithTheFirstEqualEdgeWinning) {
  EXPECT_EQ(Tree(3, "0 1 3 1 0 1 3 1 0"), "0,1,0,\r\n1,0,1,\r\n0,1,0");
  // All the edges at node 0 weigh 2 and the edge between 1 and 2 weighs 5, so both nodes hang from
  // node 0.
  EXPECT_EQ(Tree(3, "0 2 2 2 0 5 2 5 0"), "0,2,2,\r\n2,0,0,\r\n2,0,0");
  EXPECT_EQ(Tree(1, "0"), "0");
  EXPECT_EQ(Tree(4, "0 4 0 0  4 0 1 0  0 1 0 2  0 0 2 0"),
            "0,4,0,0,\r\n4,0,1,0,\r\n0,1,0,2,\r\n0,0,2,0");
  // The 2e9 edge counts as no edge, so node 1 is joined through node 2 with weight 3, and the cell
  // for 0 and 1 shows 0.
  EXPECT_EQ(Tree(3, "0 2e9 1 2e9 0 3 1 3 0"), "0,0,1,\r\n0,0,3,\r\n1,3,0");
  EXPECT_EQ(Tree(2, "0 -4 -4 0"), "0,-4,\r\n-4,0");
}

TEST(MinimumSpanningTree, AGraphThatCannotBeSpannedEndsAndIsRefused) {
  Load(3, "0 1 0 1 0 0 0 0 0");
  GraphGrid partial;
  // Nodes 0 and 1 are joined and node 2 has no edge, which gives 2 for a graph of 3. partial was
  // not initialised, so the zero checked at [2][2] must have been written by the routine.
  EXPECT_EQ(MinimumSpanningTree(partial), 2);
  EXPECT_EQ(partial[0][1], 1);
  EXPECT_EQ(partial[2][2], 0);
  EXPECT_EQ(Refusal(actions::graph::FindMinimumSpanningTree(2, "0 2e9 2e9 0", adjacency, tree)),
            "图不连通，有的结点无法连入生成树，求不出最小生成树。");
}

TEST(GraphActions, RefusalsInThePagesOrder) {
  const std::string eight = "0 1 2 3 4 5 6 7";
  EXPECT_EQ(Refusal(actions::graph::FindShortestPath(0, "0", 0, 0, adjacency)),
            "请输入矩阵与结点数。");
  // The shortest path action has one message for a zero node count and for an empty matrix, while
  // the critical path action below reports an empty matrix as a wrong one.
  EXPECT_EQ(Refusal(actions::graph::FindShortestPath(2, "", 0, 1, adjacency)),
            "请输入矩阵与结点数。");
  EXPECT_EQ(Refusal(actions::graph::FindShortestPath(3, eight, 0, 1, adjacency)),
            "邻接矩阵输入错误，元素个数不正确。");
  EXPECT_EQ(Refusal(actions::graph::FindCriticalPath(0, eight, 0, adjacency)), "请输入结点数。");
  EXPECT_EQ(Refusal(actions::graph::FindCriticalPath(3, eight, 0, adjacency)),
            "图的邻接矩阵输入不正确。");
  EXPECT_EQ(Refusal(actions::graph::FindCriticalPath(2, "", 0, adjacency)),
            "图的邻接矩阵输入不正确。");
  EXPECT_EQ(Refusal(actions::graph::FindMinimumSpanningTree(0, eight, adjacency, tree)),
            "请输入结点数。");
  EXPECT_EQ(Refusal(actions::graph::FindMinimumSpanningTree(3, eight, adjacency, tree)),
            "图的邻接矩阵输入不正确。");
  // The grids hold 50 nodes, and a node number must name a node of the graph.
  const std::string big(51 * 51 * 2, '0');
  EXPECT_EQ(Refusal(actions::graph::FindShortestPath(51, big, 0, 1, adjacency)),
            "结点数必须在1到50之间。");
  EXPECT_EQ(Refusal(actions::graph::FindCriticalPath(-2, big, 0, adjacency)),
            "结点数必须在1到50之间。");
  EXPECT_EQ(Refusal(actions::graph::FindMinimumSpanningTree(51, big, adjacency, tree)),
            "结点数必须在1到50之间。");
  // With two nodes the valid numbers are 0 and 1, so 2 is the first one past the end.
  EXPECT_EQ(Refusal(actions::graph::FindShortestPath(2, "0 1 1 0", 0, 2, adjacency)),
            "结点号必须在0到结点数减1之间。");
  EXPECT_EQ(Refusal(actions::graph::FindShortestPath(2, "0 1 1 0", -1, 1, adjacency)),
            "结点号必须在0到结点数减1之间。");
  EXPECT_EQ(Refusal(actions::graph::FindCriticalPath(2, "0 1 0 0", 2, adjacency)),
            "结点号必须在0到结点数减1之间。");
}

TEST(GraphWorkspace, LoadCopiesTheWholeGridAndForgetsTheRoute) {
  GraphGrid grid = {};
  grid[49][49] = 3;
  // Set by hand so that the 0 expected below can only come from LoadGraph.
  GraphWorkspace.path_length = 4;
  LoadGraph(2, grid);
  EXPECT_EQ(GraphWorkspace.node_count, 2);
  EXPECT_EQ(GraphWorkspace.weights[49][49], 3);
  EXPECT_EQ(GraphWorkspace.path_length, 0);
}

}  // namespace
}  // namespace math
