// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "workbench/cli/tests/run_cli.h"

namespace {

// Checks the linear algebra, statistics and graph commands through the built program, with small
// inputs whose results can be worked out by hand. Most checks pass a RunCli result straight to one
// of two helpers: ExpectResult wants status 0 and a silent standard error, ExpectRefusal wants
// status 1, no output and one message line. Command lines that are themselves malformed are
// compared with status 2 directly. Numbers arrive as the last argument or on standard input, and
// both ways are covered.
std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// The error text is attached to the status check, so an unexpected refusal shows its reason.
void ExpectResult(const CliRun& run, const std::string& out) {
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, out);
  EXPECT_EQ(run.err, "");
}

// The message is given without its line end, which is added here.
void ExpectRefusal(const CliRun& run, const std::string& message) {
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, message + "\n");
}

TEST(LinalgCli, DeterminantFromStandardInputOrTheLastArgument) {
  ExpectResult(RunCli({"det", "--order", "2"}, "1 2 3 4"), "-2\n");
  // "-" names standard input; a full-width comma and CRLF separate numbers as well as spaces do.
  ExpectResult(RunCli({"det", "--order", "2", "-"}, "0，1\r\n1，0"), "-1\n");
  // Expanded along the first row: 2*(0*5.5+1*4) + 3*(2*5.5+1*1) + 1*(2*4-0*1) = 8 + 36 + 8 = 52.
  ExpectResult(RunCli({"det", "--order", "3", "2 -3 1 2 0 -1 1 4 5.5"}), "52\n");
  ExpectRefusal(RunCli({"det", "--order", "0", "1"}), "请输入行列式的阶数。");
  ExpectRefusal(RunCli({"det", "--order", "3", "1 2 3 4 5 6 7 8"}),
                "行列式元素输入错误，个数不正确。");
  ExpectRefusal(RunCli({"det", "--order", "101", "1"}), "行列式的阶数必须在1到100之间。");
  EXPECT_EQ(RunCli({"det", "--order"}).status, 2);
}

TEST(LinalgCli, SolveListsTheLinesInTheListsSortedOrder) {
  ExpectResult(RunCli({"solve", "--vars", "2", "1 1 3\n1 -1 1"}), "x0 = 2\nx1 = 1\n");
  std::string system;
  // Row i has 2 on the diagonal and i on the right, so xi = i / 2. Eleven unknowns are needed to
  // reach x10, which sorts as text between x1 and x2.
  for (int i = 0; i < 11; ++i) {
    for (int j = 0; j < 11; ++j) system += i == j ? "2 " : "0 ";
    system += std::to_string(i) + "\n";
  }
  ExpectResult(RunCli({"solve", "--vars", "11"}, system),
               "x0 = 0\nx1 = 0.5\nx10 = 5\nx2 = 1\nx3 = 1.5\nx4 = 2\nx5 = 2.5\nx6 = 3\n"
               "x7 = 3.5\nx8 = 4\nx9 = 4.5\n");
  // The second row is twice the first, so the system has no single solution; the next case has
  // five numbers where two rows of three need six.
  ExpectRefusal(RunCli({"solve", "--vars", "2", "1 1 2 2 2 4"}), "方程组无唯一解。");
  ExpectRefusal(RunCli({"solve", "--vars", "2", "1 1 2 2 2"}),
                "系数矩阵输入错误，元素个数不正确。");
}

TEST(LinalgCli, MatrixOperationsPrintTheNameThenTheResult) {
  ExpectResult(RunCli({"matrix", "sum", "--a", "2x2", "--b", "2x2", "1 2 3 4", "10 20 30 40"}),
               "Sum\n11,22,\n33,44\n");
  ExpectResult(
      RunCli({"matrix", "difference", "--a", "2x2", "--b", "2x2", "1 2 3 4", "-"}, "10 20 30 40"),
      "Difference\n-9,-18,\n-27,-36\n");
  // 1*3 + 2*4 = 11, a 1x1 result.
  ExpectResult(RunCli({"matrix", "product", "--a", "1x2", "--b", "2x1", "1 2", "3 4"}),
               "Product\n11\n");
  // Taking the first row twice from the second leaves zeros, hence rank 1 in the line after the
  // matrix.
  ExpectResult(RunCli({"matrix", "echelon", "--a", "2x2", "1 2 2 4"}),
               "Echelon\n1,2,\n0,0\n矩阵的秩: 1\n");
  ExpectResult(RunCli({"matrix", "inverse", "--a", "2x2"}, "1 2 3 4"), "R\n-2,1,\n1.5,-0.5\n");
  // The page keeps the numbers the size asks for; strict reading refuses the rest.
  ExpectResult(RunCli({"matrix", "reflow", "--as-page", "--a", "2x2", "  1 2 3 4 5\n"}),
               "1,2,\n3,4\n");
}

TEST(LinalgCli, MatrixRefusalsAreThePagesMessages) {
  ExpectRefusal(RunCli({"matrix", "inverse", "--a", "2x2", "1 2 2 4"}), "矩阵不可逆");
  ExpectRefusal(RunCli({"matrix", "inverse", "--a", "2x3", "1 2 3 4 5 6"}), "只有方阵才能求逆");
  // Both matrices hold six numbers, so the counts are right and only the shapes can cause the
  // refusal.
  ExpectRefusal(RunCli({"matrix", "sum", "--a", "2x3", "--b", "3x2", "1 2 3 4 5 6", "1 2 3 4 5 6"}),
                "必须是同形状的矩阵才能相加");
  ExpectRefusal(
      RunCli({"matrix", "product", "--a", "2x3", "--b", "2x3", "1 2 3 4 5 6", "1 2 3 4 5 6"}),
      "两矩阵相乘，必须第一个矩阵的列数等于第二个矩阵的行数。");
  ExpectRefusal(RunCli({"matrix", "echelon", "--a", "2x2", "1 2 3"}), "矩阵的行、列数输入错误");
  ExpectRefusal(RunCli({"matrix", "echelon", "--a", "2x2", " \r\n"}), "请输入矩阵");
  // All 101 numbers are supplied, so the size bound is what fails and not the count.
  ExpectRefusal(RunCli({"matrix", "echelon", "--a", "1x101"}, Repeat("1 ", 101)),
                "参与运算的矩阵的行数和列数都不能超过100。");
  EXPECT_EQ(RunCli({"matrix", "echelon", "--a", "22", "1"}).status, 2);
  EXPECT_EQ(RunCli({"matrix"}).status, 2);
}

TEST(LinalgCli, StatisticsOfEveryKind) {
  ExpectResult(RunCli({"stats", "--kind", "4", "1 2 3 4"}), "2.5\n");
  // The squared deviations from 2.5 add up to 5; divided by n - 1 = 3 and rooted, that is
  // 1.29099444873581.
  ExpectResult(RunCli({"stats", "--kind", "7"}, "1，2，3，4"), "1.29099444873581\n");
  ExpectRefusal(RunCli({"stats", "--kind", "2", ","}), "请输入要统计的数据。");
  EXPECT_EQ(RunCli({"stats", "--kind", "10", "1"}).status, 2);
}

TEST(LinalgCli, GraphPathCriticalAndSpanningTree) {
  // The adjacency matrix row by row. The direct edge from 0 to 2 costs 4, the way over 1 costs 1 +
  // 2 = 3.
  const std::string triangle = "0 1 4 1 0 2 4 2 0";
  ExpectResult(RunCli({"graph", "path", "--nodes", "3", "--from", "0", "--to", "2", triangle}),
               "最短路径长: 3\n0→1→2\n");
  ExpectResult(RunCli({"graph", "path", "--nodes", "3", "--from", "2", "--to", "2", triangle}),
               "最短路径长: -1\n它们是同一点\n");
  ExpectResult(RunCli({"graph", "path", "--nodes", "2", "--to", "1"}, "0 0 0 0"),
               "最短路径长: -1\n这两点不连通\n");
  // The critical path is the longest one: 0→1→3 takes 3 + 4 = 7, 0→2→3 takes 2 + 6 = 8.
  ExpectResult(RunCli({"graph", "critical", "--nodes", "4", "--to", "3",
                       "0 3 2 0  0 0 0 4  0 0 0 6  0 0 0 0"}),
               "8\n");
  ExpectResult(RunCli({"graph", "mst", "--nodes", "3", "0 1 3 1 0 1 3 1 0"}),
               "0,1,0,\n1,0,1,\n0,1,0\n");
  // The first 15 characters hold eight of the nine numbers.
  ExpectRefusal(RunCli({"graph", "path", "--nodes", "3", triangle.substr(0, 15)}),
                "邻接矩阵输入错误，元素个数不正确。");
  ExpectRefusal(RunCli({"graph", "mst", "--nodes", "51", "0"}), "结点数必须在1到50之间。");
  ExpectRefusal(RunCli({"graph", "critical", "--nodes", "2", "--to", "2", "0 1 0 0"}),
                "结点号必须在0到结点数减1之间。");
  ExpectRefusal(RunCli({"graph", "mst", "--nodes", "2", "0 0 0 0"}),
                "图不连通，有的结点无法连入生成树，求不出最小生成树。");
}

}  // namespace
