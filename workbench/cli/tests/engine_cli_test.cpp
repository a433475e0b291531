// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "workbench/cli/tests/run_cli.h"

namespace {

// Checks the calculating commands by running the program and comparing status, standard output and
// standard error. Tables of expected results pass through one helper, which adds the closing line
// break, so the tables hold only the visible text. They cover computed values, failed evaluations,
// refused parameters and input from standard input. Usage errors are checked by status alone.
struct Expected {
  std::vector<std::string> arguments;
  int status;
  std::string out;  // UTF-8, without the closing line break
  std::string err;
};

// An empty expected text means that nothing at all was printed, not an empty line, so the line
// break is added only to a text that is not empty. The input is empty unless a test gives one.
void ExpectRun(const Expected& expected, const std::string& input = "") {
  CliRun run = RunCli(expected.arguments, input);
  std::string command;
  for (const std::string& argument : expected.arguments) command += argument + ' ';
  EXPECT_EQ(run.status, expected.status) << command << run.err;
  EXPECT_EQ(run.out, expected.out.empty() ? "" : expected.out + "\n") << command;
  EXPECT_EQ(run.err, expected.err.empty() ? "" : expected.err + "\n") << command;
}

TEST(EngineCli, PrintsResultsOnStandardOutputAndEvaluationErrorsOnStandardError) {
  // In hundredths the digits after the point are minutes: 30.3 is 30 degrees 30 minutes, or 30.5
  // degrees, with sine 0.5075. The sum by 0.1 has 11 terms, both ends included: 0.1 * 55 = 5.5.
  // The product to 171 is 171!, beyond the largest double, while 170! still fits. A sum from 2 to
  // 1 has no terms, so --as-page answers 0 without noticing the broken "1+", which strict reading
  // refuses.
  const Expected runs[] = {
      {{"calc", "--angle", "degrees", "SIN(30)"}, 0, "0.5", ""},
      {{"calc", "sin(30)"}, 0, "-0.988031624092862", ""},
      {{"calc", "--angle", "hundredths", "sin(30.3)"}, 0, "0.507538362960704", ""},
      {{"calc", "-2^2"}, 0, "-4", ""},
      {{"calc", "1/0"}, 1, "", "除数为零错误"},
      {{"calc", "((2)"}, 1, "", "左右括号不匹配"},
      {{"integral", "--lower", "0", "--upper", "1", "x^2"}, 0, "0.333333333333333", ""},
      {{"integral", "--lower", "0", "--upper", "1", "--depth", "3", "x^4"},
       1,
       "",
       "所求的定积分在指定精度和深度下无意义"},
      {{"integral", "--lower", "1", "--upper", "0", "1"}, 0, "-1", ""},
      {{"integral", "--lower=-1", "--upper", "1", "1/x"}, 1, "", "除数为零错误"},
      {{"derivative", "--at", "0", "abs(x)"}, 0, "0", ""},
      {{"derivative", "--at", "0", "--step", "0", "x"},
       1,
       "",
       "所求的微分在指定精度和深度下无意义"},
      {{"sum", "--from", "1", "--to", "10", "x"}, 0, "55", ""},
      {{"sum", "--from", "0", "--to", "1", "--step", "0.1", "x"}, 0, "5.5", ""},
      {{"product", "--from", "1", "--to", "5", "x"}, 0, "120", ""},
      {{"product", "--from", "1", "--to", "171", "x"}, 1, "", "运算结果无意义"},
      {{"sum", "--as-page", "--from", "2", "--to", "1", "1+"}, 0, "0", ""},
      {{"sum", "--from", "2", "--to", "1", "1+"}, 1, "", "表达式输入错误"},
      {{"custom", "a*b", "3，4"}, 0, "12", ""},
      {{"custom", "x^2+y", "3 4"}, 0, "13", ""},
      {{"custom", "a+", "1"}, 1, "", "表达式输入错误"},
  };
  for (const Expected& run : runs) ExpectRun(run);
}

// One value and 49 more make 50, the smallest count above the limit of 49.
std::string FiftyValues() {
  std::string values = "1";
  for (int i = 0; i < 49; ++i) values += ",1";
  return values;
}

TEST(EngineCli, RefusesWhatThePagesRefuseOnStandardErrorWithStatusOne) {
  // The first row has both precision and depth wrong and expects the precision message, which
  // fixes the order of the checks. From 1e20 the sum cannot advance: neighbouring doubles there
  // are 16384 apart, so adding a step of 1 leaves x unchanged. A depth of 2.5 is a number but not
  // an integer, hence its different prompt.
  const Expected runs[] = {
      {{"integral", "--lower", "0", "--upper", "1", "--precision", "0", "--depth", "0", "x"},
       1,
       "",
       "精度值必须为正数"},
      {{"integral", "--lower", "0", "--upper", "1", "--depth", "0", "x"},
       1,
       "",
       "深度值必须为正整数"},
      {{"derivative", "--at", "0", "--precision", "-1", "x"}, 1, "", "精度值必须为正数"},
      {{"sum", "--from", "1", "--to", "10", ""}, 1, "", "请输入表达式"},
      {{"sum", "--from", "1", "--to", "10", "--step", "0", "x"}, 1, "", "步长值必须为正数"},
      {{"product", "--from", "1", "--to", "10", "--step", "-1", "x"}, 1, "", "步长值必须为正数"},
      {{"sum", "--from", "1e20", "--to", "2e20", "x"}, 1, "", "步长值太小，x无法到达终值"},
      {{"custom", "a", ""}, 1, "", "请输入参数表"},
      {{"custom", "a", FiftyValues()}, 1, "", "参数个数不能超过49个"},
      // Fields that do not parse: the framework's standard prompts.
      {{"integral", "--lower", "abc", "--upper", "1", "x"}, 1, "", "请输入一个数字。"},
      {{"integral", "--lower", "0", "--upper", "1", "--depth", "2.5", "x"},
       1,
       "",
       "请输入一个整数。"},
      {{"sum", "--from", "1", "--to", "0x10", "x"}, 1, "", "请输入一个数字。"},
  };
  for (const Expected& run : runs) ExpectRun(run);
}

TEST(EngineCli, ReadsTheExpressionFromStandardInputAsOneLine) {
  // Leaving the expression out and giving "-" both read standard input. The line break is not part
  // of the expression, whether it is "\n" or "\r\n".
  ExpectRun({{"calc"}, 0, "3", ""}, "1+2\n");
  ExpectRun({{"integral", "--lower", "0", "--upper", "1", "-"}, 0, "0.333333333333333", ""},
            "x^2\r\n");
  // "=" on an empty input changes nothing on the page; read strictly, it is refused.
  ExpectRun({{"calc", "--as-page"}, 0, "", ""}, "");
  ExpectRun({{"calc"}, 1, "", "没有输入表达式 (nothing to evaluate)"}, "");
}

TEST(EngineCli, UsageErrorsExitWithTwo) {
  EXPECT_EQ(RunCli({"calc", "--angle", "grads", "1"}).status, 2);
  EXPECT_EQ(RunCli({"integral", "--upper", "1", "x"}).status, 2);  // --lower is required
  // A missing VALUES is a usage error, unlike the empty VALUES above, which is refused with status
  // 1.
  EXPECT_EQ(RunCli({"custom", "a"}).status, 2);
}

}  // namespace
