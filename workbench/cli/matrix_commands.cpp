// SPDX-License-Identifier: GPL-3.0-or-later
// matrix: the matrix page's operations on matrices stored as its add button
// stores them, printed with the result's name as the page shows it.
#include <memory>
#include <string>
#include <string_view>

#include "workbench/actions/matrix.h"
#include "workbench/cli/cli_io.h"
#include "workbench/cli/commands.h"
#include "workbench/cli/number_arguments.h"
#include "workbench/cli/strict_reading.h"
#include "workbench/math/matrix_list.h"
#include "workbench/math/matrix_operations.h"
#include "workbench/math/number_text.h"

namespace cli {
namespace {

struct MatrixSize {
  std::string text;  // "ROWSxCOLS" as typed
  int rows = 0;
  int cols = 0;
};

void ParseSize(const char* option, MatrixSize& size) {
  const std::size_t x = size.text.find_first_of("xX");
  if (x == std::string::npos) RefuseUsage(option, "expects ROWSxCOLS, e.g. 2x3");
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

struct MatrixOptions {
  MatrixSize a;
  MatrixSize b;
  std::string text_a;
  std::string text_b;
};

void AddBinaryMatrixCommand(Command matrix, const char* path, char op) {
  auto options = std::make_shared<MatrixOptions>();
  Command command = matrix.Add(path);
  command.AddOption("--a", options->a.text, "size of A").TypeName("ROWSxCOLS").Required();
  command.AddOption("--b", options->b.text, "size of B").TypeName("ROWSxCOLS").Required();
  AddTextArgument(command, "TEXT_A", options->text_a, "the elements of A", true);
  AddTextArgument(command, "TEXT_B", options->text_b, "the elements of B");
  command.OnRun([options, op] {
    if (ReadsStandardInput(options->text_a) && ReadsStandardInput(options->text_b))
      RefuseUsage("TEXT_A and TEXT_B", "only one of them can be read from \"-\"");
    ParseSize("--a", options->a);
    ParseSize("--b", options->b);
    StoreEntry(0, options->a, options->text_a);
    StoreEntry(1, options->b, options->text_b);
    PrintMatrixResult(actions::matrix::Run(op, 0, 1), op);
  });
}

// op is a unary selector, or 0 for the page's automatic format.
void AddUnaryMatrixCommand(Command matrix, const char* path, char op) {
  auto options = std::make_shared<MatrixOptions>();
  Command command = matrix.Add(path);
  command.AddOption("--a", options->a.text, "size of A").TypeName("ROWSxCOLS").Required();
  AddTextArgument(command, "TEXT_A", options->text_a, "the elements of A");
  command.OnRun([options, op] {
    ParseSize("--a", options->a);
    StoreEntry(0, options->a, options->text_a);
    const math::MatrixEntry& entry = math::MatrixList[0];
    if (op == 0)
      PrintText(math::ReflowMatrixText(entry.text, entry.rows, entry.cols));
    else
      PrintMatrixResult(actions::matrix::Run(op, 0, -1), op);
  });
}

}  // namespace

void AddMatrixCommands(Command program) {
  Command matrix = program.Add("matrix");
  matrix.RequireCommand();
  AddBinaryMatrixCommand(matrix, "matrix sum", math::kMatrixSum);
  AddBinaryMatrixCommand(matrix, "matrix difference", math::kMatrixDifference);
  AddBinaryMatrixCommand(matrix, "matrix product", math::kMatrixProduct);
  AddUnaryMatrixCommand(matrix, "matrix echelon", math::kMatrixEchelon);
  AddUnaryMatrixCommand(matrix, "matrix inverse", math::kMatrixInverse);
  AddUnaryMatrixCommand(matrix, "matrix reflow", 0);
}

}  // namespace cli
