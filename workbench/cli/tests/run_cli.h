// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built mathloom-cli with arguments and standard input, as a user would.
#ifndef WORKBENCH_CLI_TESTS_RUN_CLI_H
#define WORKBENCH_CLI_TESTS_RUN_CLI_H

#include <string>
#include <vector>

struct CliRun {
  int status = -1;  // the exit status; -1 when a signal ended the program
  std::string out;  // standard output, UTF-8
  std::string err;  // standard error, UTF-8
};

CliRun RunCli(const std::vector<std::string>& arguments, const std::string& input = "");

// Where the streams come from and go, when not from the given text and to
// captured files.
struct CliStreams {
  std::string input_path;       // opened as standard input instead of the text
  std::string output_path;      // opened as standard output instead of a captured file
  int interrupt_after_ms = -1;  // sends SIGINT after this long
};

CliRun RunCli(const std::vector<std::string>& arguments, const std::string& input,
              const CliStreams& streams);

#endif  // WORKBENCH_CLI_TESTS_RUN_CLI_H
