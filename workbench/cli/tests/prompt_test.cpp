// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's prompt, driven through a pseudo-terminal as a person types:
// lines evaluated as calc does, the prompt's own commands, the history kept
// in the state folder across runs, Ctrl-C dropping the line being typed, and
// Ctrl-D and :quit ending with status 0.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "workbench/cli/tests/on_terminal.h"

namespace {

class PromptTest : public testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/mathloom-prompt-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    state_ = folder;
  }
  void TearDown() override { std::filesystem::remove_all(state_); }

  std::vector<std::string> Environment() const { return {"XDG_STATE_HOME=" + state_, "TERM=dumb"}; }
  std::string History() const {
    std::ifstream file(state_ + "/mathloom/cli_history");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  std::string state_;
};

TEST_F(PromptTest, EvaluatesLinesKeepsTheirHistoryAndEndsWithCtrlD) {
  {
    OnTerminal prompt({"calc"}, Environment());
    ASSERT_TRUE(prompt.WaitFor("mathloom> ")) << prompt.shown();
    prompt.Type("1+2\r");
    EXPECT_TRUE(prompt.WaitFor("\r\n3\r\n")) << prompt.shown();
    prompt.Type("5!\r");
    EXPECT_TRUE(prompt.WaitFor("表达式中有未能使用的部分：“!”（第 2 个字符）")) << prompt.shown();
    prompt.Type(":angle degrees\r");
    EXPECT_TRUE(prompt.WaitFor("angle: degrees")) << prompt.shown();
    prompt.Type("sin(30)\r");
    EXPECT_TRUE(prompt.WaitFor("\r\n0.5\r\nmathloom> ")) << prompt.shown();
    prompt.Type("\x04");  // Ctrl-D at the start of a line
    EXPECT_EQ(prompt.Status(), 0) << prompt.shown();
  }
  const std::string history = History();
  EXPECT_NE(history.find("1+2\n"), std::string::npos) << history;
  EXPECT_NE(history.find(":angle degrees\nsin(30)\n"), std::string::npos) << history;

  // The next run, without a command, recalls the last line with Up; the angle
  // mode is radians again.
  OnTerminal prompt({}, Environment());
  ASSERT_TRUE(prompt.WaitFor("mathloom> ")) << prompt.shown();
  prompt.Type("\x1b[A");
  EXPECT_TRUE(prompt.WaitFor("sin(30)")) << prompt.shown();
  prompt.Type("\r");
  EXPECT_TRUE(prompt.WaitFor("-0.988031624092862\r\n")) << prompt.shown();
  prompt.Type(":help\r");
  // Keys typed before the prompt is back would reach the terminal's own line
  // editing, not readline's.
  EXPECT_TRUE(
      prompt.WaitFor("gives a new prompt.\r\nUp and Down recall earlier lines, also those "
                     "of earlier runs.\r\nmathloom> "))
      << prompt.shown();
  // Ctrl-C drops "1+" and gives a new prompt; what is typed next stands alone.
  const std::size_t before = prompt.shown().size();
  prompt.Type("1+");
  EXPECT_TRUE(prompt.WaitFor("1+", before)) << prompt.shown();
  prompt.Type("\x03");
  EXPECT_TRUE(prompt.WaitFor("1+\r\nmathloom> ", before)) << prompt.shown();
  prompt.Type("2*3\r");
  EXPECT_TRUE(prompt.WaitFor("\r\n6\r\n")) << prompt.shown();
  // Only the command itself quits or helps: these lines say more.
  prompt.Type(":quit now\r");
  EXPECT_TRUE(prompt.WaitFor(":quit takes no argument")) << prompt.shown();
  prompt.Type(" :quit\r");
  EXPECT_TRUE(prompt.WaitFor("表达式输入错误")) << prompt.shown();
  prompt.Type(":help me\r");
  EXPECT_TRUE(prompt.WaitFor(":help takes no argument\r\nmathloom> ")) << prompt.shown();
  prompt.Type(":quit\r");
  EXPECT_EQ(prompt.Status(), 0) << prompt.shown();
}

}  // namespace
