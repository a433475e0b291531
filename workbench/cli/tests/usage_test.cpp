#include <gtest/gtest.h>

#include "run_cli.h"

namespace {

TEST(CliUsage, HelpPrintsTheUsageAndUnknownCommandsExitWithTwo) {
  CliRun help = RunCli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("mathloom-cli"), std::string::npos);
  EXPECT_EQ(RunCli({"no-such-command"}).status, 2);
  EXPECT_EQ(RunCli({}).status, 2);
}

}  // namespace
