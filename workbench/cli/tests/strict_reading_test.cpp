// SPDX-License-Identifier: GPL-3.0-or-later
// What each command refuses by default because its page would have read only
// part of the input (quoting the part and where it stands), and what the same
// call gives with --as-page: the page's reading, as it always was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "workbench/cli/tests/run_cli.h"

namespace {

struct StrictCase {
  std::vector<std::string> arguments;  // the command path first, then the rest
  std::string input;
  std::string refusal;  // the whole message on standard error (status 1)
  int page_status;      // with --as-page
  std::string page_out;
};

// Where --as-page goes: after the command's words.
std::vector<std::string> AsPage(std::vector<std::string> arguments) {
  const bool group = arguments[0] == "matrix" || arguments[0] == "graph" || arguments[0] == "logic";
  arguments.insert(arguments.begin() + (group ? 2 : 1), "--as-page");
  return arguments;
}

const StrictCase kCases[] = {
    // A number word whose decimal prefix leaves a rest.
    {{"calc", "5!"}, "", "表达式中有未能使用的部分：“!”（第 2 个字符）", 0, "5\n"},
    {{"calc", "2x"}, "", "表达式中有未能使用的部分：“x”（第 2 个字符）", 0, "2\n"},
    {{"calc", "sin(30°)"},
     "",
     "表达式中有未能使用的部分：“°”（第 7 个字符）",
     0,
     "-0.988031624092862\n"},
    {{"calc", "50%*2"}, "", "表达式中有未能使用的部分：“%”（第 3 个字符）", 0, "100\n"},
    // Values left on the evaluator's stack beside the result.
    {{"calc", "2(3+4)"}, "", "表达式中有未能使用的部分：“(3+4)”（第 2 个字符）", 0, "2\n"},
    {{"calc", "(1)(2)"}, "", "表达式中有未能使用的部分：“(2)”（第 4 个字符）", 0, "1\n"},
    {{"calc", "3,4"}, "", "表达式中有未能使用的部分：“4”（第 3 个字符）", 0, "3\n"},
    {{"calc", "1,5+1"}, "", "表达式中有未能使用的部分：“5+1”（第 3 个字符）", 0, "1\n"},
    {{"calc", "sin(1,2)"}, "", "表达式中有未能使用的部分：“2)”（第 7 个字符）", 0, "1\n"},
    {{"calc", "1)+(2"}, "", "表达式中有未能使用的部分：“)”（第 2 个字符）", 0, "3\n"},
    {{"calc", "2x/0"}, "", "表达式中有未能使用的部分：“x”（第 2 个字符）", 1, ""},
    {{"integral", "--lower", "0", "--upper", "1", "2x"},
     "",
     "表达式中有未能使用的部分：“x”（第 2 个字符）",
     0,
     "2\n"},
    {{"derivative", "--at", "1", "x(x)"},
     "",
     "表达式中有未能使用的部分：“(x)”（第 2 个字符）",
     0,
     "0.99999999999999\n"},
    {{"custom", "2a", "1"}, "", "表达式中有未能使用的部分：“a”（第 2 个字符）", 0, "2\n"},
    // White space before an expression is no part of it, yet a quoted part is
    // placed where it stands in the text as given.
    {{"integral", "--lower", "0", "--upper", "1", "  2x"},
     "",
     "表达式中有未能使用的部分：“x”（第 4 个字符）",
     1,
     ""},
    {{"derivative", "--at", "1", " x(x)"},
     "",
     "表达式中有未能使用的部分：“(x)”（第 3 个字符）",
     1,
     ""},
    {{"sum", " 2x", "1", "2"}, "", "表达式中有未能使用的部分：“x”（第 3 个字符）", 1, ""},
    {{"custom", "\t2a", "1"}, "", "表达式中有未能使用的部分：“a”（第 3 个字符）", 1, ""},
    {{"integral", "--lower", "0", "--upper", "1", "-"},
     "\n  2x\n",
     "表达式中有未能使用的部分：“x”（第 2 行第 4 个字符）",
     1,
     ""},
    {{"logic", "table", "A~B"},
     "",
     "公式中有并列的值，只有最后一个有效：“A”（第 1 个字符） (values side by side; join them with "
     "a connective)",
     0,
     "A  B  公式\n0  0    1\n0  1    0\n1  0    1\n1  1    0\n"},
    {{"logic", "equiv", "(A)(B)", "B"},
     "",
     "公式中有并列的值，只有最后一个有效：“(A)”（第 1 个字符） (values side by side; join them "
     "with a connective)",
     0,
     "两公式等价。\n"},
    {{"logic", "cnf", "A(B)(C)"},
     "",
     "公式中有并列的值，只有最后一个有效：“A(B)”（第 1 个字符） (values side by side; join them "
     "with a connective)",
     0,
     "(AvBvC)^(Av~BvC)^(~AvBvC)^(~Av~BvC)\n"},
    {{"logic", "dnf", "A^B~C"},
     "",
     "公式中有并列的值，只有最后一个有效：“A”（第 1 个字符） (values side by side; join them "
     "with a connective)",
     0,
     "(~A^B^~C)v(A^B^~C)\n"},
    {{"poly", "a+b*"},
     "",
     "乘积中有空的因式：“*”（第 4 个字符） (an empty factor, which the page reads as 0)",
     0,
     "\n结果项数: 0\n\n\n"},
    {{"poly", "a**b"},
     "",
     "乘积中有空的因式：“*”（第 3 个字符） (an empty factor, which the page reads as 0)",
     0,
     "\n结果项数: 0\n\n\n"},
    // A sign alone, which the page reads as a term 1 or -1.
    {{"poly", "a+"},
     "",
     "因式中有单独的符号：“+”（第 2 个字符） (a sign without a term, which the page reads as 1 or "
     "-1)",
     0,
     "a+1\n结果项数: 2\n     \na + 1\n"},
    {{"poly", "x*a+-b"},
     "",
     "因式中有单独的符号：“+”（第 4 个字符） (a sign without a term, which the page reads as 1 or "
     "-1)",
     0,
     "ax-bx+x\n结果项数: 3\n           \nax - bx + x\n"},
    // A binary operator that finds its right operand only before it.
    {{"calc", "1,2+"}, "", "表达式中有未能使用的部分：“+”（第 4 个字符）", 0, "3\n"},
    {{"sum", "x,1*", "1", "2"}, "", "表达式中有未能使用的部分：“*”（第 4 个字符）", 0, "3\n"},
    {{"poly", "--", "*a"},
     "",
     "乘积中有空的因式：“*”（第 1 个字符） (an empty factor, which the page reads as 0)",
     0,
     "\n结果项数: 0\n\n\n"},
    // A NUL byte ends the text for the evaluator; it and what follows are quoted visibly.
    {{"calc", "-"},
     std::string("1+2\0009\n", 6),
     "第 1 行：表达式中有未能使用的部分：“\\09”（第 4 个字符）",
     0,
     "3\n"},
    {{"calc"},
     std::string("1+2\0009\n", 6),
     "第 1 行：表达式中有未能使用的部分：“\\09”（第 4 个字符）",
     0,
     "3\n"},
    {{"calc", "-"},
     "1+2\r3\n",
     "第 1 行：表达式中有未能使用的部分：“\\r3”（第 4 个字符）",
     0,
     "3\n"},
    {{"det", "-"},
     std::string("1 2 3 4\0005", 9),
     "数后面有未能使用的部分：“\\05”（第 8 个字符）",
     0,
     "-2\n"},
    // A series over an empty range: its term is read as over any other range.
    {{"sum", "x!", "5", "1"}, "", "表达式输入错误", 0, "0\n"},
    {{"sum", "pi*x", "5", "1"}, "", "表达式输入错误", 0, "0\n"},
    {{"sum", "1/0", "5", "1"}, "", "除数为零错误", 0, "0\n"},
    {{"product", "2x", "5", "1"}, "", "表达式中有未能使用的部分：“x”（第 2 个字符）", 0, "1\n"},
    {{"sum", "--from", "5", "--to", "1", "--step", "-1", "x"}, "", "步长值必须为正数", 0, "0\n"},
    // Empty input.
    {{"calc", ""}, "", "没有输入表达式 (nothing to evaluate)", 0, ""},
    {{"calc", "-"}, "", "没有输入表达式 (nothing to evaluate)", 0, ""},
    {{"calc", "-"}, "\n \t\n\r\n", "没有输入表达式 (nothing to evaluate)", 0, ""},
    {{"custom", "a", "-"}, "", "没有输入参数值 (no parameter values given)", 0, ""},
    {{"det"}, "", "没有输入数 (no numbers given)", 1, ""},
    // A number list holding a token that is not a number.
    {{"det", "[[1,2,3],[4,5,6],[7,8,10]]"},
     "",
     "输入中有不是数的部分：“[[1”（第 1 个字符）",
     0,
     "0\n"},
    {{"solve", "2x+y=5, x-y=1"},
     "",
     "数后面有未能使用的部分：“x+y=5”（第 2 个字符）",
     0,
     "x0 = 0\n"},
    {{"stats", "--kind", "mean", "1, 2, x, 4"},
     "",
     "输入中有不是数的部分：“x”（第 7 个字符）",
     0,
     "1.75\n"},
    {{"stats", "--kind", "max", "-"},
     "1\n2\nn/a\n",
     "输入中有不是数的部分：“n/a”（第 3 行第 1 个字符）",
     0,
     "2\n"},
    {{"custom", "a+b", "1 x"}, "", "输入中有不是数的部分：“x”（第 3 个字符）", 0, "1\n"},
    // An inferred count that does not fit exactly.
    {{"det", "1 2 3 4 5"},
     "",
     "5 个数排不成 N×N 的方阵，无法推断阶数 (5 numbers do not make N x N; give --order)",
     1,
     ""},
    {{"solve", "1 1 3 1 -1"},
     "",
     "5 个数排不成 N 行 N+1 列，无法推断元数 (5 numbers do not make N rows of N + 1; give --vars)",
     1,
     ""},
    {{"graph", "mst", "0 1 1 0 5"},
     "",
     "5 个数排不成 N×N 的邻接矩阵，无法推断结点数 (5 numbers do not make N x N; give --nodes)",
     1,
     ""},
    // A count given by an option, and a text with more values: the page's own messages.
    {{"det", "--order", "2", "1 2 3 4 5"}, "", "行列式元素输入错误，个数不正确。", 0, "-2\n"},
    {{"solve", "--vars", "1", "2 4 9"}, "", "系数矩阵输入错误，元素个数不正确。", 0, "x0 = 2\n"},
    {{"matrix", "sum", "--a", "1x2", "--b", "1x2", "1 2 3", "4 5"},
     "",
     "矩阵的行、列数输入错误",
     0,
     "Sum\n5,7\n"},
    {{"graph", "mst", "--nodes", "2", "0 1 1 0 7"},
     "",
     "图的邻接矩阵输入不正确。",
     0,
     "0,1,\n1,0\n"},
    {{"custom", "b*x+a", "1 2"},
     "",
     "表达式有 3 个参数，参数表有 2 个值 (give one value per parameter letter)",
     0,
     "1\n"},
    {{"custom", "a", "1 2"},
     "",
     "表达式有 1 个参数，参数表有 2 个值 (give one value per parameter letter)",
     0,
     "1\n"},
};

TEST(StrictReading, RefusesWhatThePageWouldIgnoreAndAsPageReadsAsThePageDoes) {
  for (const StrictCase& c : kCases) {
    const std::string call = testing::PrintToString(c.arguments);
    const CliRun strict = RunCli(c.arguments, c.input);
    EXPECT_EQ(strict.status, 1) << call;
    EXPECT_EQ(strict.out, "") << call;
    EXPECT_EQ(strict.err, c.refusal + "\n") << call;
    const CliRun page = RunCli(AsPage(c.arguments), c.input);
    EXPECT_EQ(page.status, c.page_status) << call << page.err;
    EXPECT_EQ(page.out, c.page_out) << call;
  }
}

// What reads whole is not refused: exponents, spaces that end a number, every
// kind of separator, a count that fits.
TEST(StrictReading, AcceptsWhatIsReadWhole) {
  const struct {
    std::vector<std::string> arguments;
    std::string out;
    std::string input = "";
  } accepted[] = {
      {{"calc", "1e-3*1000 "}, "1\n"},
      // The white space the page's trim takes, at either end, and a
      // byte-order mark at the start of standard input.
      {{"calc", "\t1+2\t"}, "3\n"},
      {{"calc", "-"},
       "3\n7\n",
       "\xEF\xBB\xBF"
       "1+2\r\r\n 3+4\f\n"},
      {{"integral", "--lower", "0", "--upper", "1", "-"}, "0.5\n", "\xEF\xBB\xBF x\t\n"},
      {{"calc", "1 +2"}, "3\n"},
      {{"calc", "--", "-(2+3)*log(2,8)"}, "-15\n"},
      {{"det", "1,2，3\n4"}, "-2\n"},
      {{"solve", "1 1 3  1 -1 1"}, "x0 = 2\nx1 = 1\n"},
      {{"custom", "b*x+a", "1, 2，10"}, "21\n"},
      {{"stats", "--kind", "sum", "+1 -2.5e1\t"}, "-24\n"},
  };
  for (const auto& [arguments, out, input] : accepted) {
    const CliRun run = RunCli(arguments, input);
    EXPECT_EQ(run.status, 0) << testing::PrintToString(arguments) << run.err;
    EXPECT_EQ(run.out, out) << testing::PrintToString(arguments);
  }
}

// calc's lines and custom's sets of values: one result per line, in order;
// a refused line is named on standard error and makes the status 1.
TEST(StrictReading, EachLineOfStandardInputGivesOneResult) {
  const CliRun lines = RunCli({"calc", "-"}, "1+2\n3*4\n\n  \n5!\n2^10\r\n");
  EXPECT_EQ(lines.status, 1);
  EXPECT_EQ(lines.out, "3\n12\n1024\n");
  EXPECT_EQ(lines.err, "第 5 行：表达式中有未能使用的部分：“!”（第 2 个字符）\n");

  const CliRun piped = RunCli({"calc", "--angle", "degrees"}, "sin(30)\ncos(60)");
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(piped.out, "0.5\n0.5\n");

  const CliRun page = RunCli({"calc", "--as-page", "-"}, "5!\n1/0\n");
  EXPECT_EQ(page.status, 1);
  EXPECT_EQ(page.out, "5\n");
  EXPECT_EQ(page.err, "第 2 行：除数为零错误\n");

  const CliRun values = RunCli({"custom", "a*b", "-"}, "2 3\n\n4,5\n6\n");
  EXPECT_EQ(values.status, 1);
  EXPECT_EQ(values.out, "6\n20\n");
  EXPECT_EQ(values.err,
            "第 4 行：表达式有 2 个参数，参数表有 1 个值 (give one value per parameter letter)\n");
}

}  // namespace
