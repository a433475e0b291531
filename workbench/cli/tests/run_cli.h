// Runs the built mathloom-cli with arguments and standard input, as a user would.
#ifndef WORKBENCH_CLI_TESTS_RUN_CLI_H
#define WORKBENCH_CLI_TESTS_RUN_CLI_H

#include <string>
#include <vector>

struct CliRun {
  int status = -1;
  std::string out;  // standard output, UTF-8
  std::string err;  // standard error, UTF-8
};

CliRun RunCli(const std::vector<std::string>& arguments, const std::string& input = "");

#endif  // WORKBENCH_CLI_TESTS_RUN_CLI_H
