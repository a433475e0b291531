// SPDX-License-Identifier: GPL-3.0-or-later
// mathloom-cli on expression files: the list a file holds, a saved expression
// computed by its name, and the page's messages for files it refuses.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "workbench/cli/tests/run_cli.h"
#include "workbench/files/tests/fifo_watchdog.h"

namespace {

// "和" and "差" in GBK, as the file holds them.
const std::string kSumGbk = "\xBA\xCD";
const std::string kDifferenceGbk = "\xB2\xEE";

// Builds one fixed record of 600 bytes: the name from byte 0, the expression from byte 100, and
// NUL bytes in the rest. A name over 100 bytes would be overwritten by the expression, and an
// expression over 500 would lengthen the record and shift those after it.
std::string Record(const std::string& name, const std::string& expression) {
  std::string record(600, '\0');
  record.replace(0, name.size(), name);
  record.replace(100, expression.size(), expression);
  return record;
}

// Gives each test a new temporary folder and removes it with its contents afterwards, so tests
// running side by side do not share a file.
class ExpressionFileCli : public ::testing::Test {
 protected:
  void SetUp() override {
    // This must be a writable array, because mkdtemp replaces the X characters in place with the
    // name it chose.
    char pattern[] = "/tmp/expression-cli-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // The path is the same at each call, so a second call in one test replaces the first file. The
  // temporary stream closes at the end of its statement, so the bytes are on disk before the
  // program is run.
  std::string File(const std::string& bytes) const {
    std::string path = (folder_ / "list").string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::string TwoExpressions() const {
    // The header is "~" and the count in two bytes, low byte first. The length 3 is given because
    // the count holds a NUL, which would otherwise end the literal early.
    return File(std::string("~\x02\x00", 3) + Record(kSumGbk, "a+b") +
                Record(kDifferenceGbk, "a-b"));
  }

  std::filesystem::path folder_;
};

TEST_F(ExpressionFileCli, ListsNamesAndExpressionsInFileOrder) {
  CliRun run = RunCli({"expressions", TwoExpressions()});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "和\ta+b\n差\ta-b\n");
  EXPECT_EQ(RunCli({"expressions", File(std::string("~\0\0", 3))}).out, "");
}

TEST_F(ExpressionFileCli, ComputesASavedExpressionByItsName) {
  std::string path = TwoExpressions();
  // The values bind in order, a = 10 and b = 4, so a-b gives 6; the comma between them is the
  // full-width one.
  CliRun run = RunCli({"custom", "--file", path, "--name", "差", "10，4"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "6\n");
  run = RunCli({"custom", "--file", path, "--name", "积", "1,2"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "表达式文件中没有名为“积”的表达式\n");
  EXPECT_EQ(RunCli({"custom", "--file", path, "--name", "和", ""}).err, "请输入参数表\n");
  // Usage: --file and --name go together, and then no EXPR is given.
  EXPECT_EQ(RunCli({"custom", "--file", path, "1,2"}).status, 2);
  EXPECT_EQ(RunCli({"custom", "--file", path, "--name", "和", "a+b", "1,2"}).status, 2);
}

TEST_F(ExpressionFileCli, RefusesBadAndShortFilesWithThePagesMessages) {
  struct Case {
    std::string bytes;
    std::string out;
    std::string err;
  } cases[] = {
      {"PK\3\4", "", "您打开的不是表达式文件\n"},
      {"~", "", "表达式文件不完整，读不出其中表达式的个数\n"},
      // A short file: the whole records still print, then the message.
      {std::string("~\x03\x00", 3) + Record(kSumGbk, "a+b") + "cut", "和\ta+b\n",
       "表达式文件不完整：文件应有3个表达式，只读出了1个，缺少2个\n"},
  };
  // Both commands must refuse each file with the same message. They differ on the short file: it
  // promises 3 records and holds 1 and a fragment, so the list prints that one, while custom
  // prints no result although "和" is the record that was read.
  for (const Case& c : cases) {
    std::string path = File(c.bytes);
    CliRun list = RunCli({"expressions", path});
    EXPECT_EQ(list.status, 1) << c.err;
    EXPECT_EQ(list.out, c.out);
    EXPECT_EQ(list.err, c.err);
    CliRun computed = RunCli({"custom", "--file", path, "--name", "和", "1,2"});
    EXPECT_EQ(computed.status, 1) << c.err;
    EXPECT_EQ(computed.out, "");
    EXPECT_EQ(computed.err, c.err);
  }
  CliRun missing = RunCli({"expressions", (folder_ / "none").string()});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "无法读取这个文件：No such file or directory\n");
}

TEST_F(ExpressionFileCli, AFifoIsRefusedAtOnceRatherThanWaitedOn) {
  // Opening a FIFO for reading normally blocks until a writer appears, so a faulty program would
  // hang the test; the watchdog is there to end such a wait.
  FifoWatchdog fifo((folder_ / "fifo").string());
  ASSERT_TRUE(fifo.Made());
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"expressions", fifo.path()},
        std::vector<std::string>{"custom", "--file", fifo.path(), "--name", "x", "1"}}) {
    CliRun run = RunCli(arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "无法读取这个文件：Not a regular file\n");
  }
  // The messages alone could still come after a wait, so this checks that the watchdog never had
  // to step in.
  EXPECT_FALSE(fifo.Fired()) << "mathloom-cli waited for a writer";
}

}  // namespace
