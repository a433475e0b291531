// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/actions/matrix.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "workbench/math/matrix_list.h"
#include "workbench/math/matrix_operations.h"
#include "workbench/math/number_text.h"

namespace math {
namespace {

// Stores the matrices as entries 0, 1, ... of the list, as the page's add does.
void Store(const std::vector<MatrixEntry>& entries) {
  // Slots past the stored count keep whatever an earlier call left there, so a test may only name
  // indices it has just stored.
  for (std::size_t i = 0; i < entries.size(); ++i) MatrixList[i] = entries[i];
}

// An operation's result in one record, the refusing message apart from the text.
struct Outcome {
  std::string message;  // "" when the operation computed
  bool shows_fields = false;
  std::string text;
  std::string name;
  int rows = 0;
  int cols = 0;
  bool sets_rank = false;
  int rank = 0;
};

// Splits the action's one text by its refused flag: a refusal fills message and leaves text empty,
// a computed result does the reverse. The optional rank becomes a flag and a number, because
// value_or(0) alone would make a missing rank look like a rank of 0.
Outcome RunMatrixAction(char op, int a, int b) {
  const actions::ActionResult<actions::matrix::MatrixResult> result =
      actions::matrix::Run(op, a, b);
  const actions::matrix::MatrixResult& matrix = result.payload;
  Outcome outcome{result.refused ? result.text : "",
                  matrix.fields_written_back,
                  result.refused ? "" : result.text,
                  matrix.name,
                  matrix.rows,
                  matrix.cols,
                  matrix.rank.has_value(),
                  matrix.rank.value_or(0)};
  return outcome;
}

// The operand is entry 0. The second index is -1, the value the refusal cases use for no
// selection.
Outcome Unary(char op, MatrixEntry a) {
  Store({a});
  return RunMatrixAction(op, 0, -1);
}

Outcome Binary(char op, MatrixEntry a, MatrixEntry b) {
  Store({a, b});
  return RunMatrixAction(op, 0, 1);
}

// Gives "" for an accepted entry, so a test can compare acceptance and refusal through one string.
std::string MatrixEntryRefusal(std::string_view trimmed_text, int rows, int cols) {
  const actions::ActionResult<> result = actions::matrix::CheckEntry(trimmed_text, rows, cols);
  return result.refused ? result.text : "";
}

// Entries are read row by row, with spaces or commas between numbers, and the result puts ",\r\n"
// between its rows. Here 1+10, 2+20 give the first row 11,22, and 1-10, 2-20 give -9,-18.
TEST(MatrixOperations, SumAndDifferenceAreBothNamedSum) {
  Outcome sum = Binary('+', {2, 2, "1 2 3 4"}, {2, 2, "10,20,30,40"});
  EXPECT_EQ(sum.message, "");
  EXPECT_EQ(sum.text, "11,22,\r\n33,44");
  EXPECT_EQ(sum.name, "Sum");
  EXPECT_EQ(sum.rows, 2);
  EXPECT_EQ(sum.cols, 2);
  EXPECT_TRUE(sum.shows_fields);
  EXPECT_FALSE(sum.sets_rank);
  Outcome difference = Binary('-', {2, 2, "1 2 3 4"}, {2, 2, "10,20,30,40"});
  EXPECT_EQ(difference.text, "-9,-18,\r\n-27,-36");
  EXPECT_EQ(difference.name, "Sum");
}

// The first cell is 1*7 + 2*9 + 3*11 = 58 and the last is 4*8 + 5*10 + 6*12 = 154. A 2 x 3 by 3 x
// 2 product keeps the outer sizes, 2 x 2.
TEST(MatrixOperations, ProductSumsAlongTheSharedDimension) {
  Outcome product = Binary('*', {2, 3, "1 2 3 4 5 6"}, {3, 2, "7 8 9 10 11 12"});
  EXPECT_EQ(product.text, "58,64,\r\n139,154");
  EXPECT_EQ(product.name, "Product");
  EXPECT_EQ(product.rows, 2);
  EXPECT_EQ(product.cols, 2);
  EXPECT_EQ(Binary('*', {1, 2, "1 2"}, {2, 3, "1 0 0 0 1 0"}).text, "1,2,0");
}

TEST(MatrixOperations, RefusalsComeInThePagesOrderWithItsMessages) {
  // An index of -1 stands for no selected matrix. The flag shows_fields is checked for refusals
  // too, since it differs between them: a missing selection sets it for 'h' but not for the other
  // operators.
  struct Case {
    char op;
    int a, b;
    std::vector<MatrixEntry> entries;
    const char* message;
    bool shows_fields;
  };
  const Case cases[] = {
      {'+', -1, 1, {{1, 1, "1"}, {1, 1, "1"}}, "请选择参与运算的矩阵", false},
      {'-', 0, -1, {{1, 1, "1"}}, "请选择参与运算的矩阵", false},
      {'*', -1, -1, {}, "请选择参与运算的矩阵", false},
      {'h', -1, -1, {}, "请选择参与运算的矩阵", true},
      {'r', -1, -1, {}, "请选择参与运算的矩阵", false},
      {'+',
       0,
       1,
       {{2, 3, "1 2 3 4 5 6"}, {3, 2, "1 2 3 4 5 6"}},
       "必须是同形状的矩阵才能相加",
       true},
      {'-', 0, 1, {{2, 2, "1 2 3 4"}, {2, 3, "1 2 3 4 5 6"}}, "必须是同形状的矩阵才能相加", true},
      {'*',
       0,
       1,
       {{2, 3, "1 2 3 4 5 6"}, {2, 3, "1 2 3 4 5 6"}},
       "两矩阵相乘，必须第一个矩阵的列数等于第二个矩阵的行数。",
       true},
      {'r', 0, -1, {{2, 3, "1 2 3 4 5 6"}}, "只有方阵才能求逆", false},
      {'r', 0, -1, {{1, 1, "0"}}, "矩阵不可逆", false},
      {'r', 0, -1, {{2, 2, "1 2 2 4"}}, "矩阵不可逆", false},
      // Sizes beyond the operand grids are refused when the operation starts.
      {'+',
       0,
       1,
       {{101, 1, "1"}, {101, 1, "1"}},
       "参与运算的矩阵的行数和列数都不能超过100。",
       false},
      {'*',
       0,
       1,
       {{1, 2, "1 2"}, {2, 101, "1"}},
       "参与运算的矩阵的行数和列数都不能超过100。",
       false},
      {'h', 0, -1, {{1, 101, "1"}}, "参与运算的矩阵的行数和列数都不能超过100。", false},
      {'r', 0, -1, {{101, 101, "1"}}, "参与运算的矩阵的行数和列数都不能超过100。", false},
  };
  for (const Case& c : cases) {
    // A case without entries leaves the list as the previous case filled it, so its refusal has to
    // come from the indices alone.
    Store(c.entries);
    Outcome outcome = RunMatrixAction(c.op, c.a, c.b);
    EXPECT_EQ(outcome.message, c.message) << c.op << " " << c.message;
    EXPECT_EQ(outcome.shows_fields, c.shows_fields) << c.op << " " << c.message;
    EXPECT_EQ(outcome.text, "");
  }
}

// The form is fully reduced: leading entries become 1 and the numbers above them are cleared. For
// 2 4 6 / 1 3 5 the first row becomes 1 2 3, the second 0 1 2, and taking twice the second from
// the first leaves 1 0 -1. Zero rows sink to the bottom, as in 0 0 / 1 2.
TEST(MatrixOperations, EchelonFormAndRank) {
  struct Case {
    MatrixEntry matrix;
    const char* text;
    int rank;
  };
  const Case cases[] = {
      {{2, 2, "1 2 2 4"}, "1,2,\r\n0,0", 1},
      {{2, 2, "0 1 1 0"}, "1,0,\r\n0,1", 2},  // a row swap first
      {{2, 2, "0 0 1 2"}, "1,2,\r\n0,0", 1},
      // The elimination leaves 1e-11, which the clean-up makes exactly 0.
      {{2, 2, "1 1 1 1.00000000001"}, "1,1,\r\n0,0", 1},
      {{2, 3, "2 4 6 1 3 5"}, "1,0,-1,\r\n0,1,2", 2},
      {{3, 2, "0 0 0 0 0 5"}, "0,1,\r\n0,0,\r\n0,0", 1},
      // The rank counts from the top and stops at the first zero row.
      {{1, 3, "0 0 0"}, "0,0,0", 0},
  };
  for (const Case& c : cases) {
    Outcome outcome = Unary('h', c.matrix);
    EXPECT_EQ(outcome.text, c.text) << c.matrix.text;
    EXPECT_EQ(outcome.rank, c.rank) << c.matrix.text;
    EXPECT_TRUE(outcome.sets_rank);
    EXPECT_EQ(outcome.name, "Echelon");
    EXPECT_EQ(outcome.rows, c.matrix.rows);
    EXPECT_EQ(outcome.cols, c.matrix.cols);
  }
}

TEST(MatrixOperations, TheCleanUpThresholdIsStrictlyBelowOneTenBillionth) {
  // Elimination leaves the gap between the rows: 2e-10 survives, 5e-11 is
  // cleaned to exactly 0.
  double grid[2][2] = {{1, 1}, {1, 1.0 + 2e-10}};
  // The reduction works in place, so the checks read the same array that was passed in.
  ReduceToEchelon(2, 2, &grid[0][0], 2);
  EXPECT_EQ(grid[1][1], 1.0);  // survived and was normalised
  double small[2][2] = {{1, 1}, {1, 1.0 + 5e-11}};
  ReduceToEchelon(2, 2, &small[0][0], 2);
  EXPECT_EQ(small[1][1], 0.0);
  // With the second row cleaned to zero there is no second pivot, so nothing clears the 1 above
  // it.
  EXPECT_EQ(small[0][1], 1.0);
  // 0 × 0 + 1e-10 is exactly the threshold, which is kept.
  Outcome kept = Unary('h', {2, 2, "1 0 1 1e-10"});
  EXPECT_EQ(kept.text, "1,0,\r\n0,1");
  EXPECT_EQ(kept.rank, 2);
  // Just under the threshold the second row becomes zero, so the rank drops from 2 to 1.
  EXPECT_EQ(Unary('h', {2, 2, "1 0 1 9.9e-11"}).rank, 1);
}

// Reducing [A | I] to [I | B] leaves the inverse B on the right. For 1 2 / 3 4 the determinant is
// -2, which gives -2 1 / 1.5 -0.5. The matrix 0 1 / 1 0 has a zero in its first pivot place, so it
// also needs a row swap.
TEST(MatrixOperations, InverseIsTheRightHalfOfTheReducedAugmentedMatrix) {
  Outcome quarter = Unary('r', {1, 1, "4"});
  EXPECT_EQ(quarter.text, "0.25");
  EXPECT_EQ(quarter.name, "R");
  EXPECT_TRUE(quarter.shows_fields);
  EXPECT_EQ(Unary('r', {2, 2, "1 2 3 4"}).text, "-2,1,\r\n1.5,-0.5");
  EXPECT_EQ(Unary('r', {2, 2, "0 1 1 0"}).text, "0,1,\r\n1,0");
  EXPECT_EQ(Unary('r', {3, 3, "2 0 0 0 4 0 0 0 8"}).text, "0.5,0,0,\r\n0,0.25,0,\r\n0,0,0.125");
}

// Order 100 is the largest size the operations accept, and the inverse needs the most room there:
// 100 rows of 200 columns with the identity attached.
TEST(MatrixOperations, OperationsOnOrderOneHundredFitTheGrids) {
  std::string identity;
  for (int i = 0; i < 100; ++i)
    for (int j = 0; j < 100; ++j) identity += i == j ? "1 " : "0 ";
  Outcome inverse = Unary('r', {100, 100, identity});
  ASSERT_EQ(inverse.message, "");
  // Static storage starts at zero, so only the diagonal has to be set, and the 80,000 bytes stay
  // off the stack.
  static double expected[100][100];
  for (int i = 0; i < 100; ++i) expected[i][i] = 1;
  EXPECT_EQ(inverse.text, FormatMatrixText(&expected[0][0], 100, 100, 100));
  EXPECT_EQ(Unary('h', {100, 100, identity}).rank, 100);
  EXPECT_EQ(Binary('*', {100, 100, identity}, {100, 100, identity}).text, inverse.text);
}

TEST(MatrixList, EntriesAreCheckedTrimmedAndErasedInOrder) {
  EXPECT_EQ(TrimMatrixText(" \t\r\n1 2\r\n "), "1 2");
  EXPECT_EQ(MatrixEntryRefusal("", 2, 2), "请输入矩阵");
  EXPECT_EQ(MatrixEntryRefusal("1 2 3 4", 0, 2), "矩阵的行、列数输入错误");
  EXPECT_EQ(MatrixEntryRefusal("1 2 3", 2, 2), "矩阵的行、列数输入错误");
  // Surplus numbers are accepted: five fit a 2 x 2 entry, while three are too few.
  EXPECT_EQ(MatrixEntryRefusal("1 2 3 4 5", 2, 2), "");
  // This is a single number for a 1 x 1 matrix, so the count is right and only the length, one
  // byte over the limit, can cause the refusal.
  EXPECT_EQ(MatrixEntryRefusal(std::string(kMaxNumberTextBytes + 1, '1'), 1, 1),
            "输入的文本太长，不能超过4MB。");

  Store({{1, 1, "1"}, {1, 1, "2"}, {1, 1, "3"}});
  // Erasing index 1 of 3 entries moves "3" down into slot 1 and empties slot 2, so the list stays
  // without gaps.
  EraseMatrixEntry(1, 3);
  EXPECT_EQ(MatrixList[0].text, "1");
  EXPECT_EQ(MatrixList[1].text, "3");
  EXPECT_EQ(MatrixList[2].text, "");
}

}  // namespace
}  // namespace math
