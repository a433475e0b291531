// det, solve, matrix, stats and graph: the linear algebra, statistics and graph
// pages from the command line. Each subcommand runs the same window-free action
// as its page and prints what the page would show.
#include <algorithm>
#include <cctype>
#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/actions/determinant.h"
#include "workbench/actions/graph.h"
#include "workbench/actions/linear_system.h"
#include "workbench/actions/matrix.h"
#include "workbench/actions/statistics.h"
#include "workbench/cli/cli_io.h"
#include "workbench/cli/commands.h"
#include "workbench/math/matrix_list.h"
#include "workbench/math/matrix_operations.h"
#include "workbench/math/number_text.h"
#include "workbench/math/statistics.h"

namespace cli {
namespace {

// An integer field of a page: any int, refused by the action when out of range.
int IntegerField(const std::string& utf8) {
  return static_cast<int>(IntegerOption(utf8, INT_MIN, INT_MAX));
}

// A list box with LBS_SORT orders its lines as text without regard to case.
void SortAsListBox(std::vector<std::string>& lines) {
  auto folded_less = [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return std::tolower(static_cast<unsigned char>(x)) <
             std::tolower(static_cast<unsigned char>(y));
    });
  };
  std::stable_sort(lines.begin(), lines.end(), folded_less);
}

// A result text that ends with a line break prints without an empty last line.
void PrintText(std::string_view gbk) {
  if (gbk.size() >= 2 && gbk.substr(gbk.size() - 2) == "\r\n") gbk.remove_suffix(2);
  PrintResult(gbk);
}

struct MatrixSize {
  std::string text;  // "ROWSxCOLS" as typed
  int rows = 0;
  int cols = 0;
};

void ParseSize(const char* option, MatrixSize& size) {
  const std::size_t x = size.text.find_first_of("xX");
  if (x == std::string::npos) throw CLI::ValidationError(option, "expects ROWSxCOLS, e.g. 2x3");
  size.rows = IntegerField(size.text.substr(0, x));
  size.cols = IntegerField(size.text.substr(x + 1));
}

// Stores a matrix as the matrix page's add does, with its checks.
void StoreEntry(int index, const MatrixSize& size, const std::string& utf8_text) {
  const std::string text = ArgumentOrStandardInput(utf8_text);
  const std::string_view trimmed = math::TrimMatrixText(text);
  Accepted(actions::CheckMatrixEntry(trimmed, size.rows, size.cols));
  math::MatrixList[index] = {size.rows, size.cols, std::string(trimmed)};
}

void PrintMatrixResult(const actions::ActionResult<actions::MatrixResult>& result) {
  Accepted(result);
  PrintResult(result.payload.name);
  PrintResult(result.text);
  if (result.payload.rank) PrintResult(std::to_string(*result.payload.rank));
}

struct MatrixOptions {
  MatrixSize a;
  MatrixSize b;
  std::string text_a;
  std::string text_b;
};

void AddBinaryMatrixCommand(CLI::App& matrix, const char* name, const char* help, char op) {
  auto options = std::make_shared<MatrixOptions>();
  CLI::App* command = matrix.add_subcommand(name, help);
  command->add_option("--a", options->a.text, "size of A, ROWSxCOLS")->required();
  command->add_option("--b", options->b.text, "size of B, ROWSxCOLS")->required();
  command->add_option("TEXT_A", options->text_a, "the elements of A in row order")->required();
  command->add_option("TEXT_B", options->text_b,
                      "the elements of B; standard input when - or missing");
  command->callback([options, op] {
    ParseSize("--a", options->a);
    ParseSize("--b", options->b);
    StoreEntry(0, options->a, options->text_a);
    StoreEntry(1, options->b, options->text_b);
    PrintMatrixResult(actions::RunMatrixOperation(op, 0, 1));
  });
}

// op is a unary selector, or 0 for the page's automatic format.
void AddUnaryMatrixCommand(CLI::App& matrix, const char* name, const char* help, char op) {
  auto options = std::make_shared<MatrixOptions>();
  CLI::App* command = matrix.add_subcommand(name, help);
  command->add_option("--a", options->a.text, "size of A, ROWSxCOLS")->required();
  command->add_option("TEXT_A", options->text_a,
                      "the elements of A in row order; standard input when - or missing");
  command->callback([options, op] {
    ParseSize("--a", options->a);
    StoreEntry(0, options->a, options->text_a);
    const math::MatrixEntry& entry = math::MatrixList[0];
    if (op == 0)
      PrintText(math::ReflowMatrixText(entry.text, entry.rows, entry.cols));
    else
      PrintMatrixResult(actions::RunMatrixOperation(op, 0, -1));
  });
}

void AddMatrixCommands(CLI::App& app) {
  CLI::App* matrix = app.add_subcommand("matrix", "operations of the matrix page");
  matrix->require_subcommand(1);
  AddBinaryMatrixCommand(*matrix, "sum", "A + B, named Sum", math::kMatrixSum);
  AddBinaryMatrixCommand(*matrix, "difference", "A - B, named Sum as on the page",
                         math::kMatrixDifference);
  AddBinaryMatrixCommand(*matrix, "product", "A x B, named Product", math::kMatrixProduct);
  AddUnaryMatrixCommand(*matrix, "echelon", "reduced row echelon form, then the rank",
                        math::kMatrixEchelon);
  AddUnaryMatrixCommand(*matrix, "inverse", "the inverse, named R", math::kMatrixInverse);
  AddUnaryMatrixCommand(*matrix, "reflow", "the text laid out as the page's automatic format", 0);
}

struct FieldOptions {
  std::string count;  // order, variables or nodes
  std::string from = "0";
  std::string to = "0";
  std::string target = "0";
  int kind = -1;
  std::string text;
};

constexpr const char* kTextHelp = "the numbers; standard input when - or missing";

void AddDeterminantCommand(CLI::App& app) {
  auto options = std::make_shared<FieldOptions>();
  CLI::App* det = app.add_subcommand("det", "the determinant of order N");
  det->add_option("--order", options->count, "the order N")->required();
  det->add_option("TEXT", options->text, kTextHelp);
  det->callback([options] {
    static math::DeterminantGrid grid;
    PrintOrRefuse(actions::EvaluateDeterminant(IntegerField(options->count),
                                               ArgumentOrStandardInput(options->text), grid));
  });
}

void AddSolveCommand(CLI::App& app) {
  auto options = std::make_shared<FieldOptions>();
  CLI::App* solve = app.add_subcommand("solve", "a system of N linear equations, N rows of N + 1");
  solve->add_option("--vars", options->count, "the number of variables N")->required();
  solve->add_option("TEXT", options->text, kTextHelp);
  solve->callback([options] {
    static math::LinearSystemGrid grid;
    actions::ActionResult<actions::LinearSystemSolution> result = actions::SolveLinearSystem(
        IntegerField(options->count), ArgumentOrStandardInput(options->text), grid);
    std::vector<std::string>& lines = result.payload.lines;
    Accepted(result);
    SortAsListBox(lines);
    for (const std::string& line : lines) PrintResult(line);
  });
}

void AddStatisticsCommand(CLI::App& app) {
  auto options = std::make_shared<FieldOptions>();
  CLI::App* stats = app.add_subcommand("stats", "one of the ten statistics of a list of numbers");
  stats
      ->add_option("--kind", options->kind,
                   "0 maximum, 1 minimum, 2 sum, 3 product, 4 arithmetic mean, 5 geometric "
                   "mean, 6 quadratic mean, 7 standard deviation (n - 1), 8 relative standard "
                   "deviation, 9 standard deviation (n)")
      ->required()
      ->check(CLI::Range(0, math::kStatisticKindCount - 1));
  stats->add_option("TEXT", options->text, kTextHelp);
  stats->callback([options] {
    PrintOrRefuse(actions::ComputeStatistic(options->kind, ArgumentOrStandardInput(options->text)));
  });
}

math::GraphGrid graph_adjacency;

CLI::App* AddGraphCommand(CLI::App& graph, const char* name, const char* help,
                          FieldOptions& options) {
  CLI::App* command = graph.add_subcommand(name, help);
  command->add_option("--nodes", options.count, "the node count N")->required();
  command->add_option("TEXT", options.text,
                      "the adjacency matrix, N x N numbers; " + std::string(kTextHelp));
  return command;
}

void AddGraphCommands(CLI::App& app) {
  CLI::App* graph = app.add_subcommand("graph", "shortest path, critical path, spanning tree");
  graph->require_subcommand(1);

  auto path_options = std::make_shared<FieldOptions>();
  CLI::App* path =
      AddGraphCommand(*graph, "path", "the shortest path: length, then the route", *path_options);
  path->add_option("--from", path_options->from, "the start node")->capture_default_str();
  path->add_option("--to", path_options->to, "the end node")->capture_default_str();
  path->callback([options = path_options] {
    const actions::ActionResult<actions::ShortestPath> result = actions::FindShortestPath(
        IntegerField(options->count), ArgumentOrStandardInput(options->text),
        IntegerField(options->from), IntegerField(options->to), graph_adjacency);
    PrintOrRefuse(result);
    PrintResult(result.payload.route);
  });

  auto critical_options = std::make_shared<FieldOptions>();
  CLI::App* critical = AddGraphCommand(*graph, "critical",
                                       "the critical path length from the start node, -1 when none",
                                       *critical_options);
  critical->add_option("--target", critical_options->target, "the end node")->capture_default_str();
  critical->callback([options = critical_options] {
    PrintOrRefuse(actions::FindCriticalPath(IntegerField(options->count),
                                            ArgumentOrStandardInput(options->text),
                                            IntegerField(options->target), graph_adjacency));
  });

  auto tree_options = std::make_shared<FieldOptions>();
  CLI::App* mst =
      AddGraphCommand(*graph, "mst", "a minimum spanning tree grown from node 0", *tree_options);
  mst->callback([options = tree_options] {
    static math::GraphGrid tree;
    PrintOrRefuse(actions::FindMinimumSpanningTree(IntegerField(options->count),
                                                   ArgumentOrStandardInput(options->text),
                                                   graph_adjacency, tree));
  });
}

}  // namespace

void AddLinalgCommands(CLI::App& app) {
  AddDeterminantCommand(app);
  AddSolveCommand(app);
  AddMatrixCommands(app);
  AddStatisticsCommand(app);
  AddGraphCommands(app);
}

}  // namespace cli
