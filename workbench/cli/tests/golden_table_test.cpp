// SPDX-License-Identifier: GPL-3.0-or-later
// mathloom-cli answers every call of golden_table.txt with the bytes and exit
// status recorded there: a few hundred calls across all commands, their
// refusals and usage errors, recorded from the program before its page actions
// moved into workbench/actions. A change of the layers beneath must leave every
// answer as it was. Calls that read what strict reading refuses carry
// --as-page, which reads as the page does.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "workbench/cli/tests/run_cli.h"

namespace {

struct RecordedCall {
  std::vector<std::string> arguments;
  std::string input;
  CliRun expected;
};

// The table writes "\\", "\n", "\r", "\t" and "\xHH" for the bytes a line cannot hold.
std::string Unescape(std::string_view text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      bytes += text[i];
      continue;
    }
    const char escaped = text[++i];
    if (escaped == 'n') {
      bytes += '\n';
    } else if (escaped == 'r') {
      bytes += '\r';
    } else if (escaped == 't') {
      bytes += '\t';
    } else if (escaped == 'x' && i + 2 < text.size()) {
      bytes += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      bytes += escaped;
    }
  }
  return bytes;
}

std::vector<RecordedCall> ReadTable() {
  // The build names the folder: __FILE__ may be relative to wherever the
  // compiler ran (a compiler cache rewrites it so), not to the test's folder.
  const std::string path = MATHLOOM_CLI_TESTS_DIR "/golden_table.txt";
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << path;
  std::vector<RecordedCall> calls;
  std::string line;
  while (std::getline(file, line)) {
    const std::size_t space = line.find(' ');
    const std::string key = line.substr(0, space);
    const std::string value = space == std::string::npos ? "" : Unescape(line.substr(space + 1));
    if (key == "call") {
      calls.emplace_back();
    } else if (calls.empty() || key.empty()) {
      continue;
    } else if (key == "arg") {
      calls.back().arguments.push_back(value);
    } else if (key == "in") {
      calls.back().input = value;
    } else if (key == "status") {
      calls.back().expected.status = std::stoi(value);
    } else if (key == "out") {
      calls.back().expected.out = value;
    } else if (key == "err") {
      calls.back().expected.err = value;
    }
  }
  return calls;
}

std::string Describe(const RecordedCall& call) {
  std::ostringstream text;
  text << "mathloom-cli";
  for (const std::string& argument : call.arguments) text << " [" << argument << "]";
  if (!call.input.empty()) text << " < [" << call.input << "]";
  return text.str();
}

TEST(GoldenTable, EveryRecordedCallGivesTheSameBytesAndStatus) {
  const std::vector<RecordedCall> calls = ReadTable();
  ASSERT_GT(calls.size(), 400u);
  for (const RecordedCall& call : calls) {
    const CliRun run = RunCli(call.arguments, call.input);
    EXPECT_EQ(run.status, call.expected.status) << Describe(call);
    EXPECT_EQ(run.out, call.expected.out) << Describe(call);
    EXPECT_EQ(run.err, call.expected.err) << Describe(call);
  }
}

}  // namespace
