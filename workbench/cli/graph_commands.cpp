// SPDX-License-Identifier: GPL-3.0-or-later
// graph: the graph page's shortest path, critical path and minimum spanning
// tree of an adjacency matrix.
#include <memory>
#include <string>

#include "workbench/actions/graph.h"
#include "workbench/cli/cli_io.h"
#include "workbench/cli/commands.h"
#include "workbench/cli/number_arguments.h"
#include "workbench/cli/plot_option.h"
#include "workbench/math/graph_workspace.h"
#include "workbench/pictures/page_pictures.h"

namespace cli {
namespace {

// Registers a "graph" group of three commands that each take an adjacency matrix as text, run the
// matching action on it and print the answer. A command's options sit in a shared_ptr that its
// callback captures, so the texts filled in while parsing are still there when the callback runs,
// after AddGraphCommands has returned. A run goes through ReadGraph, then the action, then the
// picture and last the printed text. The three actions share one grid, graph_adjacency.
constexpr Shape kAdjacency{0,
                           math::kMaxGraphNodes,
                           actions::graph::kGraphCountMessage,
                           "N×N 的邻接矩阵",
                           "结点数",
                           "do not make N x N; give --nodes"};

// Handed to whichever action runs. At namespace scope it has static storage, so the grid object
// itself takes no room on a callback's stack.
math::GraphGrid graph_adjacency;

// Numbers stay text here until the run, where IntegerField and CountOrInferred convert them.
// nodes_option is kept beside nodes so that a count left out can be told from one given.
// "critical" offers no --from, and "mst" neither --from nor --to.
struct GraphOptions {
  std::string nodes;
  Option nodes_option{nullptr};
  std::string from = "0";
  std::string to = "0";
  std::string matrix;
  std::string plot;  // --plot FILE
};

Command AddGraphCommand(Command graph, const char* path, GraphOptions& options) {
  Command command = graph.Add(path);
  options.nodes_option =
      command.AddOption("--nodes", options.nodes, "the node count N (inferred when left out)")
          .TypeName("N");
  AddTextArgument(command, "MATRIX", options.matrix, "the adjacency matrix");
  command.AddOption(kPlotOption, options.plot, kPlotOptionHelp).TypeName(kPlotOptionType);
  return command;
}

struct GraphInput {
  int nodes;
  std::string matrix;
};

// CheckPlotFile comes before the matrix text, which may have to be read from standard input. The
// count needs that text when --nodes is left out: 9 numbers give N = 3. The matrix is moved out
// only after that.
GraphInput ReadGraph(const GraphOptions& options) {
  CheckPlotFile(options.plot);
  std::string matrix = ArgumentOrStandardInput(options.matrix, "the adjacency matrix");
  const int nodes = CountOrInferred(options.nodes_option, options.nodes, matrix, kAdjacency);
  return {nodes, std::move(matrix)};
}

}  // namespace

void AddGraphCommands(Command program) {
  Command graph = program.Add("graph");
  graph.RequireCommand();

  auto path_options = std::make_shared<GraphOptions>();
  Command path = AddGraphCommand(graph, "graph path", *path_options);
  path.AddOption("--from", path_options->from, "the start node").TypeName("NODE").ShowDefault();
  path.AddOption("--to", path_options->to, "the end node").TypeName("NODE").ShowDefault();
  path.OnRun([options = path_options] {
    const GraphInput input = ReadGraph(*options);
    const actions::ActionResult<actions::graph::Route> result =
        actions::graph::FindShortestPath(input.nodes, input.matrix, IntegerField(options->from),
                                         IntegerField(options->to), graph_adjacency);
    // Must come before the payload is used: both the picture and the last printed line take the
    // route from it.
    Accepted(result);
    WritePlotOrRefuse(options->plot, pictures::GraphPicture(pictures::GraphPageInput(
                                         input.nodes, input.matrix, result.payload.route, "")));
    PrintLabelled("最短路径长", result.text);
    PrintResult(result.payload.route);
  });

  auto critical_options = std::make_shared<GraphOptions>();
  Command critical = AddGraphCommand(graph, "graph critical", *critical_options);
  critical.AddOption("--to", critical_options->to, "the end node").TypeName("NODE").ShowDefault();
  critical.OnRun([options = critical_options] {
    const GraphInput input = ReadGraph(*options);
    const auto result = actions::graph::FindCriticalPath(
        input.nodes, input.matrix, IntegerField(options->to), graph_adjacency);
    // A refused result draws no picture; PrintOrRefuse is still reached and deals with both
    // outcomes.
    if (!result.refused)
      WritePlotOrRefuse(options->plot, pictures::GraphPicture(pictures::GraphPageInput(
                                           input.nodes, input.matrix, "", "")));
    PrintOrRefuse(result);
  });

  auto tree_options = std::make_shared<GraphOptions>();
  Command mst = AddGraphCommand(graph, "graph mst", *tree_options);
  mst.OnRun([options = tree_options] {
    static math::GraphGrid tree;
    const GraphInput input = ReadGraph(*options);
    const auto result =
        actions::graph::FindMinimumSpanningTree(input.nodes, input.matrix, graph_adjacency, tree);
    // The tree goes to the picture as the same text that is printed.
    if (!result.refused)
      WritePlotOrRefuse(options->plot, pictures::GraphPicture(pictures::GraphPageInput(
                                           input.nodes, input.matrix, "", result.text)));
    PrintOrRefuse(result);
  });
}

}  // namespace cli
