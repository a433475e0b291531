// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "workbench/cli/tests/run_cli.h"

namespace {

// A call that names no known command, an empty one included, ends with status 2, while the known
// command in the next test that refuses its option ends with 1.
TEST(CliUsage, HelpPrintsTheUsageAndUnknownCommandsExitWithTwo) {
  CliRun help = RunCli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("mathloom-cli"), std::string::npos);
  EXPECT_EQ(RunCli({"no-such-command"}).status, 2);
  EXPECT_EQ(RunCli({}).status, 2);
}

TEST(CliUsage, AnUnreadableNumberOptionShowsTheStandardPrompt) {
  CliRun run = RunCli({"det", "--order", "x", "1"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "请输入一个整数。\n");
  EXPECT_EQ(run.out, "");
}

}  // namespace
