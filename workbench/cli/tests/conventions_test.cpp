// SPDX-License-Identifier: GPL-3.0-or-later
// The conventions every command keeps: the exit statuses, -q of the two logic
// tests, counts inferred from the numbers, statistics by name, "-" for every
// text, --version and the unknown command named.
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "cmake/project_version.h"
#include "workbench/cli/tests/on_terminal.h"
#include "workbench/cli/tests/run_cli.h"

namespace {

// Runs the program as a child process with given arguments and input, then compares its exit
// status and both output streams with what is written here. Most tests are tables of calls handed
// to one checker, which works through the rows independently, so a failed row does not stop the
// rest. The last three tests run the program on a pseudo-terminal instead, where its prompt,
// echoed typing and progress bar arrive in one stream. Those follow a fixed order: wait for a text
// to appear, then type or interrupt, then ask for the status.
struct Call {
  std::vector<std::string> arguments;
  std::string input;
  int status;
  std::string out;  // exact standard output
  std::string err;  // exact standard error, or a part of it for usage errors
};

// Puts each argument in brackets, so an empty one or one with spaces can be told apart in a
// failure message: calc with "1 2" becomes "mathloom-cli [calc] [1 2] < []".
std::string Describe(const Call& call) {
  std::string text = "mathloom-cli";
  for (const std::string& argument : call.arguments) text += " [" + argument + "]";
  return text + " < [" + call.input + "]";
}

// Uses expectations that do not abort, so one run reports every row that differs. Standard output
// is compared exactly whatever the status.
void ExpectCalls(const std::vector<Call>& calls) {
  for (const Call& call : calls) {
    const CliRun run = RunCli(call.arguments, call.input);
    EXPECT_EQ(run.status, call.status) << Describe(call) << "\n" << run.err;
    EXPECT_EQ(run.out, call.out) << Describe(call);
    // A usage error is matched by a part of its text, so a row names only the words that matter.
    // With status 0 or 1 standard error must match to the byte, and an empty err then demands
    // silence.
    if (call.status == 2)
      EXPECT_NE(run.err.find(call.err), std::string::npos) << Describe(call) << "\n" << run.err;
    else
      EXPECT_EQ(run.err, call.err) << Describe(call);
  }
}

TEST(CliConventions, StatusZeroForResultsOneForRefusalsAndFailedEvaluationsTwoForUsage) {
  // Powers group from the left: 2^3^2 is 8^2 = 64, not 2^9. The numeric rows after the usage
  // errors guard the reading of a leading minus: "-.5" is taken as a value, giving 2 * -0.5 = -1
  // for the derivative of x^2, while "-.x" is no number and is refused as an unexpected argument.
  ExpectCalls({
      {{"calc", "2^3^2"}, "", 0, "64\n", ""},
      {{"calc", "1/0"}, "", 1, "", "除数为零错误\n"},
      {{"calc", "pi"}, "", 1, "", "表达式输入错误\n"},
      {{"calc", "2**3"}, "", 1, "", "表达式输入错误\n"},
      {{"calc", std::string(1025, '1')}, "", 1, "", "表达式输入错误\n"},
      {{"integral", "--lower", "0", "--upper", "1", "1/x"}, "", 1, "", "除数为零错误\n"},
      {{"derivative", "--at", "0", "ln(x)"}, "", 1, "", "运算结果无意义\n"},
      {{"sum", "--from", "0", "--to", "1", "1/x"}, "", 1, "", "除数为零错误\n"},
      {{"product", "--from", "1", "--to", "2", "sqrt(-x)"}, "", 1, "", "运算结果无意义\n"},
      {{"custom", "a/b", "1 0"}, "", 1, "", "除数为零错误\n"},
      {{"det", "--order", "2", "1 2 3"}, "", 1, "", "行列式元素输入错误，个数不正确。\n"},
      {{"calc", "--angle", "grads", "1"}, "", 2, "", "--angle"},
      {{"det", "--order"}, "", 2, "", "--order"},
      {{"calc", "1", "2"}, "", 2, "", "not expected: 2"},
      // An argument that reads as a number is a value, however it starts.
      {{"derivative", "x^2", "-.5"}, "", 0, "-1\n", ""},
      {{"derivative", "--at", "-.5", "x^2"}, "", 0, "-1\n", ""},
      {{"derivative", "x^2", "-1e-3"}, "", 0, "-0.002\n", ""},
      {{"integral", "x", "-.5", "0"}, "", 0, "-0.125\n", ""},
      {{"calc", "-.5"}, "", 0, "-0.5\n", ""},
      {{"calc", "-.x"}, "", 2, "", "not expected: -.x"},
  });
}

TEST(CliConventions, QuietTestsAnswerWithTheStatusAlone) {
  // Status 1 has two meanings under -q: the answer is no, or a formula was refused. Only standard
  // error separates them, so the rows for "no" require it to be empty and the row with the bad
  // formula "a" requires the message.
  ExpectCalls({
      {{"logic", "equiv", "-q", "A>B", "~AvB"}, "", 0, "", ""},
      {{"logic", "equiv", "--quiet", "A>B", "B>A"}, "", 1, "", ""},
      {{"logic", "implies", "-q", "A^B", "A"}, "", 0, "", ""},
      {{"logic", "implies", "-q", "A", "A^B"}, "", 1, "", ""},
      {{"logic", "implies", "-q", "a", "A"}, "", 1, "", "公式输入错误。\n"},
      {{"logic", "equiv", "-q", "A"}, "", 2, "", "FORMULA2"},
      // Without -q the answer is printed and the status is 0 either way.
      {{"logic", "equiv", "A>B", "B>A"}, "", 0, "两公式不等价。\n", ""},
  });
}

// An inferred count must fit the numbers exactly, and a given one must take
// them all: the page would read only as many as it needs.
TEST(CliConventions, CountsAreInferredFromTheNumbersAndAGivenCountIsStillChecked) {
  // Four numbers give det order 2, and 1*4 - 2*3 = -2. For solve the count must be N*(N+1): six
  // numbers give N = 2, the rows x0 + x1 = 3 and x0 - x1 = 1, hence 2 and 1. Five fits neither
  // rule, as it lies between 4 and 9 and between 2 and 6. With --vars 1 only two numbers are
  // wanted, so six are refused rather than cut.
  ExpectCalls({
      {{"det", "1 2 3 4"}, "", 0, "-2\n", ""},
      {{"det", "5"}, "", 0, "5\n", ""},
      {{"det", "1 2 3 4 5"},
       "",
       1,
       "",
       "5 个数排不成 N×N 的方阵，无法推断阶数 (5 numbers do not make N x N; give --order)\n"},
      {{"det", "--order", "3", "1 2 3 4"}, "", 1, "", "行列式元素输入错误，个数不正确。\n"},
      {{"det"}, "2 0\n0 3\n", 0, "6\n", ""},
      {{"solve", "1 1 3 1 -1 1"}, "", 0, "x0 = 2\nx1 = 1\n", ""},
      {{"solve", "2 4"}, "", 0, "x0 = 2\n", ""},
      {{"solve", "1 1 3 1 -1"},
       "",
       1,
       "",
       "5 个数排不成 N 行 N+1 列，无法推断元数 (5 numbers do not make N rows of N + 1; give "
       "--vars)\n"},
      {{"solve", "--vars", "1", "1 1 3 1 -1 1"}, "", 1, "", "系数矩阵输入错误，元素个数不正确。\n"},
      {{"solve", "--vars", "1", "1 1"}, "", 0, "x0 = 1\n", ""},
      {{"graph", "mst", "0 1 1 0"}, "", 0, "0,1,\n1,0\n", ""},
      {{"graph", "path", "--to", "1", "0 2 2 0"}, "", 0, "最短路径长: 2\n0→1\n", ""},
      {{"graph", "critical", "--to", "1", "0 2 0 0"}, "", 0, "2\n", ""},
      {{"graph", "mst", "0 1 1"},
       "",
       1,
       "",
       "3 个数排不成 N×N 的邻接矩阵，无法推断结点数 (3 numbers do not make N x N; give --nodes)\n"},
      {{"graph", "mst", "--nodes", "3", "0 1 1 0"}, "", 1, "", "图的邻接矩阵输入不正确。\n"},
  });
}

TEST(CliConventions, StatisticsByNameOrNumber) {
  // The position in this list is the number that --kind takes, so the order is part of what is
  // tested: "max" is 0 and "stddev" is 9.
  const char* names[] = {"max",
                         "min",
                         "sum",
                         "product",
                         "mean",
                         "geometric-mean",
                         "quadratic-mean",
                         "sample-stddev",
                         "relative-stddev",
                         "stddev"};
  for (int kind = 0; kind < 10; ++kind) {
    // The two spellings are compared with each other, so no expected values are needed here. The
    // status check keeps two failed runs with equally empty output from passing as a match.
    const CliRun by_number = RunCli({"stats", "--kind", std::to_string(kind), "1 2 4"});
    const CliRun by_name = RunCli({"stats", "--kind", names[kind], "1 2 4"});
    EXPECT_EQ(by_number.status, 0) << names[kind];
    EXPECT_EQ(by_name.out, by_number.out) << names[kind];
  }
  // These rows pin real values, which the comparison above cannot do: the geometric mean of 1 and
  // 4 is the root of 4, which is 2. Kind 10 is the first number past the list.
  ExpectCalls({
      {{"stats", "--kind", "max", "1 5 2"}, "", 0, "5\n", ""},
      {{"stats", "--kind", "geometric-mean", "1 4"}, "", 0, "2\n", ""},
      {{"stats", "--kind", "10", "1"}, "", 2, "", "not a statistic"},
      {{"stats", "--kind", "median", "1"}, "", 2, "", "one of max, min"},
  });
}

TEST(CliConventions, EveryTextReadsStandardInputForADash) {
  // The dash is tried in each position a text can take, with the other text given as an argument.
  // Standard input can be read only once, so two dashes in one call are a usage error. The
  // derivative row expects 1.99999999999997 because the result is numerical and is compared as
  // printed, without a tolerance.
  ExpectCalls({
      {{"calc", "-"}, "1+2\n", 0, "3\n", ""},
      {{"integral", "--lower", "0", "--upper", "1", "-"}, "x\n", 0, "0.5\n", ""},
      {{"derivative", "--at", "1", "-"}, "x^2\n", 0, "1.99999999999997\n", ""},
      {{"sum", "--from", "1", "--to", "3", "-"}, "x\n", 0, "6\n", ""},
      {{"product", "--from", "1", "--to", "3", "-"}, "x\n", 0, "6\n", ""},
      {{"custom", "-", "2 3"}, "a*b\n", 0, "6\n", ""},
      {{"custom", "a*b", "-"}, "2 3\n", 0, "6\n", ""},
      {{"det", "-"}, "1 2 3 4", 0, "-2\n", ""},
      {{"solve", "-"}, "2 4", 0, "x0 = 2\n", ""},
      {{"stats", "--kind", "sum", "-"}, "1 2 3", 0, "6\n", ""},
      {{"matrix", "sum", "--a", "1x1", "--b", "1x1", "-", "2"}, "1", 0, "Sum\n3\n", ""},
      {{"matrix", "inverse", "--a", "1x1", "-"}, "4", 0, "R\n0.25\n", ""},
      {{"graph", "mst", "-"}, "0 1 1 0", 0, "0,1,\n1,0\n", ""},
      {{"poly", "-"}, "a*a\n", 0, "a2\n结果项数: 1\n 2\na \n", ""},
      {{"poly"}, "a+b\n", 0, "a+b\n结果项数: 2\n     \na + b\n", ""},
      {{"logic", "table", "-"}, "~A\n", 0, "A  公式\n0    1\n1    0\n", ""},
      {{"logic", "equiv", "-", "A"}, "~~A\n", 0, "两公式等价。\n", ""},
      {{"logic", "implies", "A^B", "-"}, "B\n", 0, "公式一蕴含公式二。\n", ""},
      {{"logic", "cnf", "-"}, "A\n", 0, "(A)\n", ""},
      {{"logic", "dnf", "-"}, "A\n", 0, "(A)\n", ""},
      {{"logic", "equiv", "-", "-"}, "A\n", 2, "", "only one of them"},
      {{"custom", "-", "-"}, "a\n", 2, "", "only one of them"},
  });
}

TEST(CliConventions, VersionUnknownCommandsAndUnknownOptions) {
  // The version text is joined to the literal by the preprocessor, so this row follows the
  // project's version without an edit. The empty argument list stands for the program called with
  // nothing at all.
  ExpectCalls({
      {{"--version"}, "", 0, "mathloom-cli " PROJECT_VERSION_TEXT "\n", ""},
      {{"frobnicate"},
       "",
       2,
       "",
       "mathloom-cli: unknown command \"frobnicate\"; the commands are calc,"},
      {{"matrix", "transpose"}, "", 2, "", "mathloom-cli matrix: unknown command \"transpose\""},
      {{"graph"},
       "",
       2,
       "",
       "mathloom-cli graph: a command is required; the commands are path, critical, mst."},
      {{}, "", 2, "", "mathloom-cli: a command is required"},
      {{"poly", "--help-all"}, "", 2, "", "--help-all"},
      {{"calc", "--frob", "1"}, "", 2, "", "--frob"},
      {{"logic", "table", "--frob", "A"}, "", 2, "", "--frob"},
      {{"det", "--frob", "1"}, "", 2, "", "--frob"},
  });
}

// calc - at a terminal says what it waits for, then evaluates each line as
// it is typed.
TEST(CliConventions, OnATerminalCalcLinesSaysWhatItWaitsFor) {
  OnTerminal calc({"calc", "-"});
  EXPECT_TRUE(calc.WaitFor("mathloom-cli: type one expression per line")) << calc.shown();
  calc.Type("1+2\n");
  // The typed line is echoed too, so the answer is looked for between two line breaks, which the
  // terminal shows as "\r\n". Seeing 3 before more is typed proves that a line is answered before
  // the input ends.
  EXPECT_TRUE(calc.WaitFor("\r\n3\r\n")) << calc.shown();
  // The byte \x04 is Ctrl-D. Typed at the start of a line it ends the input, which lets the
  // program finish with status 0.
  calc.Type("2*3\n\x04");
  EXPECT_EQ(calc.Status(), 0);
  EXPECT_NE(calc.shown().find("\r\n6\r\n"), std::string::npos) << calc.shown();
}

// Long work on a terminal shows a bar with the fraction done; Ctrl-C ends it
// at once with status 130 and a line break after the bar.
TEST(CliConventions, OnATerminalLongWorkShowsItsProgressAndCtrlCEndsIt) {
  // A sum of 1e12 terms keeps the program busy long enough for the bar to appear and for the
  // interrupt to arrive during the work.
  OnTerminal sum({"sum", "--from", "1", "--to", "1e12", "x"});
  EXPECT_TRUE(sum.WaitFor("sum, terms [")) << sum.shown();
  // Waiting for the percent sign makes sure a bar has been drawn before the interrupt; without one
  // there would be no line to break.
  EXPECT_TRUE(sum.WaitFor("%")) << sum.shown();
  sum.Interrupt();
  // 130 is 128 plus 2, the number of SIGINT, as shells report it.
  EXPECT_EQ(sum.Status(), 130);
  EXPECT_TRUE(sum.shown().ends_with("%\r\n")) << sum.shown();
}

// A message that ends work shown with a bar starts on a line of its own: the
// bar is erased first.
TEST(CliConventions, OnATerminalAMessageAfterTheBarStartsOnACleanLine) {
  // The divisor becomes zero at x = 4e8, well into the 1e9 terms, so the bar is already on the
  // screen when the evaluation fails.
  OnTerminal sum({"sum", "--from", "0", "--to", "1e9", "1/(x-4e8)"});
  EXPECT_TRUE(sum.WaitFor("sum, terms [")) << sum.shown();
  EXPECT_EQ(sum.Status(), 1);
  // "\r" returns to the first column and "\033[K" clears to the end of the line, so the message
  // must follow the erasing directly. The next check rules out a message written straight after
  // the percentage.
  EXPECT_NE(sum.shown().find("\r\033[K除数为零错误\r\n"), std::string::npos) << sum.shown();
  EXPECT_EQ(sum.shown().find("%除数"), std::string::npos) << sum.shown();
}

}  // namespace
