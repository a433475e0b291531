// SPDX-License-Identifier: GPL-3.0-or-later
// det, solve, matrix, stats and graph: the linear algebra, statistics and graph
// pages from the command line. Each command runs the same window-free action
// as its page and prints what the page would show.
#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cstdlib>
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
#include "workbench/cli/plot_option.h"
#include "workbench/cli/strict_reading.h"
#include "workbench/math/matrix_list.h"
#include "workbench/math/matrix_operations.h"
#include "workbench/math/number_text.h"
#include "workbench/math/statistics.h"
#include "workbench/pictures/page_pictures.h"

namespace cli {
namespace {

// Adds five command groups to a CLI::App. Each registration makes a shared options object that the
// parser fills and the command's callback captures, so the texts outlive the function that
// registered them. When a callback runs, it takes its text from the argument or standard input,
// works out a count that was left out, hands both to an action, and prints the result or refuses
// it. Matrix operands travel through slots 0 and 1 of math::MatrixList, and the graph commands
// share one adjacency grid.
constexpr const char* kNumbers = "the numbers";

// An integer field of a page: any int, refused by the action when out of range.
int IntegerField(const std::string& utf8) {
  // The limits passed are those of int itself, so that the cast back to int has nothing to cut
  // off.
  return static_cast<int>(IntegerOption(utf8, INT_MIN, INT_MAX));
}

// What a count (an order, a number of variables or of nodes) shapes: count
// rows of count + extra_columns numbers.
struct Shape {
  int extra_columns;
  int max_count;
  const char* count_message;  // the page's refusal of a wrong number of elements
  const char* shape_gbk;      // the shape, in the refusal
  const char* inferred_gbk;   // what cannot be inferred
  const char* gloss;          // the refusal's English gloss
};

constexpr Shape kSquare{0,
                        math::kMaxDeterminantOrder,
                        actions::determinant::kDeterminantCountMessage,
                        "N×N 的方阵",
                        "阶数",
                        "do not make N x N; give --order"};
constexpr Shape kSystem{1,
                        math::kMaxLinearSystemVariables,
                        actions::linear_system::kLinearSystemCountMessage,
                        "N 行 N+1 列",
                        "元数",
                        "do not make N rows of N + 1; give --vars"};
constexpr Shape kAdjacency{0,
                           math::kMaxGraphNodes,
                           actions::graph::kGraphCountMessage,
                           "N×N 的邻接矩阵",
                           "结点数",
                           "do not make N x N; give --nodes"};

long long Elements(long long count, const Shape& shape) {
  return count * (count + shape.extra_columns);
}

// The count that an option gives, or when it is left out the count whose
// shape the numbers of the text fill. Reading strictly, every token must be a
// number, a given count must take every number (the page reads only as many
// as it needs) and an inferred one must fit exactly; reading as the page does,
// the least count whose shape holds all numbers is taken, and the page's own
// check refuses a shape they do not fill.
int CountOrInferred(const CLI::Option* option, const std::string& utf8, std::string_view gbk_text,
                    const Shape& shape) {
  const long long numbers = static_cast<long long>(StrictNumberTokens(gbk_text).size());
  const bool strict = !ReadingAsPage();
  if (option->count() > 0) {
    const int count = IntegerField(utf8);
    if (strict && count >= 1 && count <= shape.max_count && numbers > Elements(count, shape))
      Refuse(shape.count_message);
    return count;
  }
  if (strict && numbers == 0) Refuse(EmptyInputMessage("数", "no numbers given"));
  long long count = 1;
  while (Elements(count, shape) < numbers) ++count;
  if (strict && Elements(count, shape) != numbers)
    Refuse(std::to_string(numbers) + " 个数排不成 " + shape.shape_gbk + "，无法推断" +
           shape.inferred_gbk + " (" + std::to_string(numbers) + " numbers " + shape.gloss + ")");
  return static_cast<int>(std::min<long long>(count, INT_MAX));
}

// A list box with LBS_SORT orders its lines as text without regard to case.
void SortAsListBox(std::vector<std::string>& lines) {
  // Case is folded for the comparison alone; the lines keep their letters. Digits compare as
  // characters, so a line starting "x10 =" comes before "x2 =", but after "x1 =" because a space
  // sorts before '0'.
  auto folded_less = [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      // The cast matters for bytes above 127, such as those of GBK text: where char is signed they
      // would be negative, and std::tolower is undefined for negative values other than EOF.
      return std::tolower(static_cast<unsigned char>(x)) <
             std::tolower(static_cast<unsigned char>(y));
    });
  };
  // A stable sort keeps lines that differ in case alone in the order the action gave them.
  std::stable_sort(lines.begin(), lines.end(), folded_less);
}

// A result text that ends with a line break prints without an empty last line.
void PrintText(std::string_view gbk) {
  // One line break at most is removed, so a text that ends with two of them still shows one empty
  // line.
  if (gbk.size() >= 2 && gbk.substr(gbk.size() - 2) == "\r\n") gbk.remove_suffix(2);
  PrintResult(gbk);
}

// A number that the page shows beside its caption, printed after it.
void PrintLabelled(std::string_view gbk_caption, std::string_view gbk_value) {
  PrintResult(std::string(gbk_caption) + ": " + std::string(gbk_value));
}

// rows and cols stay 0 until ParseSize has run in the callback; at registration the parser is
// bound to the text alone.
struct MatrixSize {
  std::string text;  // "ROWSxCOLS" as typed
  int rows = 0;
  int cols = 0;
};

// Splits at the first x: "2x3" gives 2 rows and 3 columns, while "2x3x4" leaves "3x4" to be read
// as the column count. Whether the counts suit a matrix is left to CheckMatrixEntry.
void ParseSize(const char* option, MatrixSize& size) {
  const std::size_t x = size.text.find_first_of("xX");
  if (x == std::string::npos) throw CLI::ValidationError(option, "expects ROWSxCOLS, e.g. 2x3");
  size.rows = IntegerField(size.text.substr(0, x));
  size.cols = IntegerField(size.text.substr(x + 1));
}

// Stores a matrix as the matrix page's add does, with its checks.
void StoreEntry(int index, const MatrixSize& size, const std::string& utf8_text) {
  const std::string text = ArgumentOrStandardInput(utf8_text, "the matrix's elements");
  const std::string_view trimmed = math::TrimMatrixText(text);
  const std::size_t numbers = StrictNumberTokens(trimmed).size();
  Accepted(actions::matrix::CheckEntry(trimmed, size.rows, size.cols));
  // The page reads as many numbers as the size asks for and ignores the rest.
  if (!ReadingAsPage() && numbers != static_cast<std::size_t>(size.rows) * size.cols)
    Refuse(actions::matrix::kMatrixSizeMessage);
  actions::matrix::StoreEntry(index, size.rows, size.cols, trimmed);
}

// The name as the command line shows it: the page names a difference "Sum"
// as it names a sum, but here the name says what was computed.
void PrintMatrixResult(const actions::ActionResult<actions::matrix::MatrixResult>& result,
                       char op) {
  Accepted(result);
  PrintResult(op == math::kMatrixDifference ? "Difference" : result.payload.name);
  PrintResult(result.text);
  if (result.payload.rank) PrintLabelled("矩阵的秩", std::to_string(*result.payload.rank));
}

// The unary commands fill a and text_a and leave the other half unused.
struct MatrixOptions {
  MatrixSize a;
  MatrixSize b;
  std::string text_a;
  std::string text_b;
};

void AddBinaryMatrixCommand(CLI::App& matrix, const char* path, char op) {
  auto options = std::make_shared<MatrixOptions>();
  CLI::App* command = AddCommand(matrix, path);
  command->add_option("--a", options->a.text, "size of A")->type_name("ROWSxCOLS")->required();
  command->add_option("--b", options->b.text, "size of B")->type_name("ROWSxCOLS")->required();
  AddTextArgument(*command, "TEXT_A", options->text_a, "the elements of A", true);
  AddTextArgument(*command, "TEXT_B", options->text_b, "the elements of B");
  command->callback([options, op] {
    if (ReadsStandardInput(options->text_a) && ReadsStandardInput(options->text_b))
      throw CLI::ValidationError("TEXT_A and TEXT_B", "only one of them can be read from \"-\"");
    ParseSize("--a", options->a);
    ParseSize("--b", options->b);
    StoreEntry(0, options->a, options->text_a);
    StoreEntry(1, options->b, options->text_b);
    PrintMatrixResult(actions::matrix::Run(op, 0, 1), op);
  });
}

// op is a unary selector, or 0 for the page's automatic format.
void AddUnaryMatrixCommand(CLI::App& matrix, const char* path, char op) {
  auto options = std::make_shared<MatrixOptions>();
  CLI::App* command = AddCommand(matrix, path);
  command->add_option("--a", options->a.text, "size of A")->type_name("ROWSxCOLS")->required();
  AddTextArgument(*command, "TEXT_A", options->text_a, "the elements of A");
  command->callback([options, op] {
    ParseSize("--a", options->a);
    StoreEntry(0, options->a, options->text_a);
    const math::MatrixEntry& entry = math::MatrixList[0];
    if (op == 0)
      PrintText(math::ReflowMatrixText(entry.text, entry.rows, entry.cols));
    else
      PrintMatrixResult(actions::matrix::Run(op, 0, -1), op);
  });
}

void AddMatrixCommands(CLI::App& app) {
  CLI::App* matrix = AddCommand(app, "matrix");
  // Exactly one subcommand must follow, so "matrix" alone is a usage error.
  matrix->require_subcommand(1);
  AddBinaryMatrixCommand(*matrix, "matrix sum", math::kMatrixSum);
  AddBinaryMatrixCommand(*matrix, "matrix difference", math::kMatrixDifference);
  AddBinaryMatrixCommand(*matrix, "matrix product", math::kMatrixProduct);
  AddUnaryMatrixCommand(*matrix, "matrix echelon", math::kMatrixEchelon);
  AddUnaryMatrixCommand(*matrix, "matrix inverse", math::kMatrixInverse);
  AddUnaryMatrixCommand(*matrix, "matrix reflow", 0);
}

struct FieldOptions {
  std::string count;  // order, variables or nodes
  CLI::Option* count_option = nullptr;
  std::string from = "0";
  std::string to = "0";
  std::string kind;
  std::string text;
  std::string plot;  // --plot FILE
};

void AddDeterminantCommand(CLI::App& app) {
  auto options = std::make_shared<FieldOptions>();
  CLI::App* det = AddCommand(app, "det");
  options->count_option =
      det->add_option("--order", options->count, "the order N (inferred when left out)")
          ->type_name("N");
  AddTextArgument(*det, "TEXT", options->text, "the elements");
  det->callback([options] {
    static math::DeterminantGrid grid;
    const std::string text = ArgumentOrStandardInput(options->text, kNumbers);
    const int order = CountOrInferred(options->count_option, options->count, text, kSquare);
    PrintOrRefuse(actions::determinant::Evaluate(order, text, grid));
  });
}

void AddSolveCommand(CLI::App& app) {
  auto options = std::make_shared<FieldOptions>();
  CLI::App* solve = AddCommand(app, "solve");
  options->count_option = solve
                              ->add_option("--vars", options->count,
                                           "the number of variables N (inferred when left out)")
                              ->type_name("N");
  AddTextArgument(*solve, "TEXT", options->text, "the N rows of N + 1 numbers");
  solve->callback([options] {
    static math::LinearSystemGrid grid;
    const std::string text = ArgumentOrStandardInput(options->text, kNumbers);
    const int variables = CountOrInferred(options->count_option, options->count, text, kSystem);
    actions::ActionResult<actions::linear_system::Solution> result =
        actions::linear_system::Solve(variables, text, grid);
    std::vector<std::string>& lines = result.payload.lines;
    Accepted(result);
    SortAsListBox(lines);
    for (const std::string& line : lines) PrintResult(line);
  });
}

// The statistics by the names the help lists, in the order of the page's list.
constexpr std::array<const char*, math::kStatisticKindCount> kStatisticNames = {"max",
                                                                                "min",
                                                                                "sum",
                                                                                "product",
                                                                                "mean",
                                                                                "geometric-mean",
                                                                                "quadratic-mean",
                                                                                "sample-stddev",
                                                                                "relative-stddev",
                                                                                "stddev"};

// Follows the CLI11 convention for validators: an empty string accepts the value, any other string
// is the error message.
std::string StatisticKindCheck(const std::string& text) {
  if (std::find(kStatisticNames.begin(), kStatisticNames.end(), text) != kStatisticNames.end())
    return "";
  // The length test keeps "10" from passing on its first character; the upper bound follows the
  // number of statistics.
  if (text.size() == 1 && text[0] >= '0' && text[0] < '0' + math::kStatisticKindCount) return "";
  std::string names;
  for (const char* name : kStatisticNames) names += std::string(names.empty() ? "" : ", ") + name;
  return "not a statistic: give a number 0 to 9 or one of " + names;
}

// Relies on StatisticKindCheck having accepted the text during parsing, since whatever is not a
// name is taken as a digit. The position of a name is its number: "mean" and "4" both give 4.
int StatisticKind(const std::string& text) {
  const auto named = std::find(kStatisticNames.begin(), kStatisticNames.end(), text);
  if (named != kStatisticNames.end()) return static_cast<int>(named - kStatisticNames.begin());
  return text[0] - '0';
}

void AddStatisticsCommand(CLI::App& app) {
  auto options = std::make_shared<FieldOptions>();
  CLI::App* stats = AddCommand(app, "stats");
  stats->add_option("--kind", options->kind, "the statistic, by name or number (see below)")
      ->type_name("NAME|0-9")
      ->required()
      ->check(CLI::Validator(StatisticKindCheck, "", "statistic"));
  AddTextArgument(*stats, "TEXT", options->text, "the numbers");
  stats->add_option(kPlotOption, options->plot, kPlotOptionHelp)->type_name(kPlotOptionType);
  stats->callback([options] {
    CheckPlotFile(options->plot);
    const std::string text = ArgumentOrStandardInput(options->text, kNumbers);
    StrictNumberTokens(text);
    const auto result = actions::statistics::Compute(StatisticKind(options->kind), text);
    if (!result.refused) WritePlotOrRefuse(options->plot, pictures::StatisticsPicture(text));
    PrintOrRefuse(result);
  });
}

// One grid can serve all three graph commands because a single one of them runs per command line.
math::GraphGrid graph_adjacency;

CLI::App* AddGraphCommand(CLI::App& graph, const char* path, FieldOptions& options) {
  CLI::App* command = AddCommand(graph, path);
  options.count_option =
      command->add_option("--nodes", options.count, "the node count N (inferred when left out)")
          ->type_name("N");
  AddTextArgument(*command, "MATRIX", options.text, "the adjacency matrix");
  command->add_option(kPlotOption, options.plot, kPlotOptionHelp)->type_name(kPlotOptionType);
  return command;
}

struct GraphInput {
  int nodes;
  std::string matrix;
};

GraphInput ReadGraph(const FieldOptions& options) {
  CheckPlotFile(options.plot);
  std::string matrix = ArgumentOrStandardInput(options.text, "the adjacency matrix");
  const int nodes = CountOrInferred(options.count_option, options.count, matrix, kAdjacency);
  return {nodes, std::move(matrix)};
}

void AddGraphCommands(CLI::App& app) {
  CLI::App* graph = AddCommand(app, "graph");
  graph->require_subcommand(1);

  auto path_options = std::make_shared<FieldOptions>();
  CLI::App* path = AddGraphCommand(*graph, "graph path", *path_options);
  path->add_option("--from", path_options->from, "the start node")
      ->type_name("NODE")
      ->capture_default_str();
  path->add_option("--to", path_options->to, "the end node")
      ->type_name("NODE")
      ->capture_default_str();
  path->callback([options = path_options] {
    const GraphInput input = ReadGraph(*options);
    const actions::ActionResult<actions::graph::Route> result =
        actions::graph::FindShortestPath(input.nodes, input.matrix, IntegerField(options->from),
                                         IntegerField(options->to), graph_adjacency);
    Accepted(result);
    WritePlotOrRefuse(options->plot, pictures::GraphPicture(pictures::GraphPageInput(
                                         input.nodes, input.matrix, result.payload.route, "")));
    PrintLabelled("最短路径长", result.text);
    PrintResult(result.payload.route);
  });

  auto critical_options = std::make_shared<FieldOptions>();
  CLI::App* critical = AddGraphCommand(*graph, "graph critical", *critical_options);
  critical->add_option("--to", critical_options->to, "the end node")
      ->type_name("NODE")
      ->capture_default_str();
  critical->callback([options = critical_options] {
    const GraphInput input = ReadGraph(*options);
    const auto result = actions::graph::FindCriticalPath(
        input.nodes, input.matrix, IntegerField(options->to), graph_adjacency);
    if (!result.refused)
      WritePlotOrRefuse(options->plot, pictures::GraphPicture(pictures::GraphPageInput(
                                           input.nodes, input.matrix, "", "")));
    PrintOrRefuse(result);
  });

  auto tree_options = std::make_shared<FieldOptions>();
  CLI::App* mst = AddGraphCommand(*graph, "graph mst", *tree_options);
  mst->callback([options = tree_options] {
    static math::GraphGrid tree;
    const GraphInput input = ReadGraph(*options);
    const auto result =
        actions::graph::FindMinimumSpanningTree(input.nodes, input.matrix, graph_adjacency, tree);
    if (!result.refused)
      WritePlotOrRefuse(options->plot, pictures::GraphPicture(pictures::GraphPageInput(
                                           input.nodes, input.matrix, "", result.text)));
    PrintOrRefuse(result);
  });
}

}  // namespace

// CLI11 keeps subcommands in the order they are added, and the manual page lists them in that
// order.
void AddLinalgCommands(CLI::App& app) {
  AddDeterminantCommand(app);
  AddSolveCommand(app);
  AddMatrixCommands(app);
  AddStatisticsCommand(app);
  AddGraphCommands(app);
}

}  // namespace cli
