// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "workbench/cli/tests/run_cli.h"

namespace {

// Checks the polynomial and logic commands through the built program, comparing whole outputs or
// just their first line where the rest is beside the point. In a polynomial "*" binds more loosely
// than "+" and "-", so a2-b2*x2y3-xy2 multiplies two sums without brackets. Results are expected
// with status 0, refused expressions and formulas with 1, and command lines that cannot be parsed
// with 2.
TEST(PolyCli, PrintsTheProductItsTermCountAndBothPictureRows) {
  CliRun run = RunCli({"poly", "a2-b2*x2y3-xy2"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "a2x2y3-a2xy2-b2x2y3+b2xy2\n结果项数: 4\n"
            " 2 2 3    2  2    2 2 3    2  2\n"
            "a x y  - a xy  - b x y  + b xy \n");
  CliRun piped = RunCli({"poly", "-"}, "a+b*a+b*a+b\n");
  EXPECT_EQ(piped.status, 0);
  EXPECT_EQ(piped.out.substr(0, piped.out.find('\n')), "a3+3a2b+3ab2+b3");
  // An empty factor is 0 on the page; read strictly it is refused.
  EXPECT_EQ(RunCli({"poly", "--as-page", "a*"}).out, "\n结果项数: 0\n\n\n");
  EXPECT_EQ(RunCli({"poly", "a*"}).status, 1);
}

TEST(PolyCli, TakesAProductWhoseFirstTermIsNegative) {
  // Such an argument looks like an option to the command-line parser.
  struct Case {
    const char* input;
    const char* out;
  };
  // (-a+b)(a+b) loses its ab terms and leaves -a2+b2. A lone "-" counts as -1, so "-*-" gives 1.
  const Case cases[] = {
      {"-a+b*a+b", "-a2+b2\n结果项数: 2\n"},
      {"-xy2+1*x", "-x2y2+x\n结果项数: 2\n"},
      {"-*-", "1\n结果项数: 1\n"},
  };
  for (const Case& c : cases) {
    CliRun run = RunCli({"poly", c.input});
    EXPECT_EQ(run.status, 0) << c.input << ": " << run.err;
    // Only as much output as the row gives is compared; the picture rows after the term count are
    // left out.
    EXPECT_EQ(run.out.substr(0, std::string(c.out).size()), c.out) << c.input;
  }
  EXPECT_EQ(RunCli({"poly", "--", "-h"}).out.substr(0, 3), "-h\n");
  // One that starts with "--" reads as an option unless "--" comes first.
  EXPECT_EQ(RunCli({"poly", "--as-page", "--", "--a*a"}).out.substr(0, 6), "-a2-a\n");
  EXPECT_EQ(RunCli({"poly", "--a*a"}).status, 2);
  EXPECT_EQ(RunCli({"poly", "a", "b"}).status, 2);
  EXPECT_EQ(RunCli({"poly", "-a", "b"}).status, 2);
}

TEST(PolyCli, RefusalsGoToStandardErrorWithStatusOne) {
  struct Case {
    std::string input;
    const char* message;
  };
  // Builds x+x2+...+x71 and the same in y. No two of the 71 * 71 = 5041 products are alike, so
  // none merge and the term count stays that high.
  std::string overflow = "x";
  for (int k = 2; k <= 71; ++k) overflow += "+x" + std::to_string(k);
  std::string y_powers = overflow;
  // Only the letter changes; exponents and plus signs stay.
  for (char& c : y_powers) c = c == 'x' ? 'y' : c;
  const Case cases[] = {
      {"-", "请输入多项式。\n"},  // empty standard input
      {"(a+b)*c", "表达式输入不正确。\n"},
      {"A2", "表达式输入不正确。\n"},
      {overflow + "*" + y_powers, "表达式项数过多，计算溢出。\n"},
  };
  for (const Case& c : cases) {
    CliRun run = RunCli({"poly", c.input});
    EXPECT_EQ(run.status, 1) << c.input;
    EXPECT_EQ(run.err, c.message) << c.input;
    EXPECT_EQ(run.out, "") << c.input;
  }
}

TEST(LogicCli, PrintsTablesMessagesAndForms) {
  struct Case {
    std::vector<std::string> arguments;
    const char* out;
  };
  // "#" is true when exactly one side is. The disjunctive form has one term for each true row of
  // the table, the conjunctive form one clause for each false row, so Av~A, which is never false,
  // prints an empty line.
  const Case cases[] = {
      {{"logic", "table", "A^B"}, "A  B  公式\n0  0    0\n0  1    0\n1  0    0\n1  1    1\n"},
      {{"logic", "equiv", "A>B", "~AvB"}, "两公式等价。\n"},
      {{"logic", "equiv", "A>B", "B>A"}, "两公式不等价。\n"},
      {{"logic", "implies", "A^B", "A"}, "公式一蕴含公式二。\n"},
      {{"logic", "implies", "A", "A^B"}, "公式一不蕴含公式二。\n"},
      {{"logic", "cnf", "A#B"}, "(AvB)^(~Av~B)\n"},
      {{"logic", "dnf", "AvB"}, "(~A^B)v(A^~B)v(A^B)\n"},
      {{"logic", "cnf", "Av~A"}, "\n"},
  };
  for (const Case& c : cases) {
    CliRun run = RunCli(c.arguments);
    EXPECT_EQ(run.status, 0) << c.arguments[1];
    EXPECT_EQ(run.out, c.out) << c.arguments[1];
  }
}

TEST(LogicCli, RefusedFormulasGoToStandardErrorWithStatusOne) {
  const std::vector<std::string> refused[] = {
      {"logic", "table", "a^B"},       {"logic", "table", "A^"},   {"logic", "equiv", "A", "()"},
      {"logic", "implies", "(A", "A"}, {"logic", "cnf", "A^)v(B"}, {"logic", "dnf", "~"},
  };
  for (const auto& arguments : refused) {
    CliRun run = RunCli(arguments);
    EXPECT_EQ(run.status, 1) << arguments[2];
    EXPECT_EQ(run.err, "公式输入错误。\n") << arguments[2];
  }
  // A chain of "#" over 20 letters is true for half of the 2^20 rows, 524288 terms. Each takes
  // over 40 characters, so the form would pass 20 million, beyond the bound of 16777216.
  CliRun huge = RunCli({"logic", "dnf", "A#B#C#D#E#F#G#H#I#J#K#L#M#N#O#P#Q#R#S#T"});
  EXPECT_EQ(huge.status, 1);
  EXPECT_EQ(huge.err, "主范式的长度超过16777216个字符，无法显示。\n");
  // One formula where two are needed is a usage error, not a refused formula.
  EXPECT_EQ(RunCli({"logic", "equiv", "A"}).status, 2);
}

}  // namespace
