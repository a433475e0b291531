// SPDX-License-Identifier: GPL-3.0-or-later
// What mathloom-cli's help teaches about each command: its input language,
// a few examples with the output they give, and the exit statuses. The same
// texts make the manual page. They are UTF-8, compiled apart from the GBK
// sources of the commands.
#ifndef WORKBENCH_CLI_HELP_HELP_TEXTS_H
#define WORKBENCH_CLI_HELP_HELP_TEXTS_H

#include <string>
#include <string_view>
#include <vector>

namespace cli::help {

// One example as the help shows it: a shell line ("mathloom-cli calc '2^3^2'",
// perhaps after "echo '...' |"), the lines it prints (standard output with
// status 0, standard error otherwise) and its exit status.
struct Example {
  const char* call;
  const char* output;
  int status = 0;
};

struct Topic {
  const char* command;   // "calc", "matrix sum", "logic equiv"
  const char* summary;   // one line for the command list
  std::string language;  // what the command reads; empty when its group's says it
  const char* statuses;  // exit statuses beyond the common three; "" when none
  std::vector<Example> examples;
};

// The topic of a command path such as "graph path"; every command has one.
const Topic& TopicOf(std::string_view command);

// Every topic, in the order of the manual page.
const std::vector<Topic>& Topics();

// The program's one-paragraph description and its common exit statuses.
extern const char* const kProgramDescription;
extern const char* const kExitStatuses;

// The text after a command's options in its --help: input language,
// examples, exit statuses (the manual page lists the common ones once and
// asks for a command's own only).
std::string Footer(const Topic& topic, bool common_exit_statuses = true);

}  // namespace cli::help

#endif  // WORKBENCH_CLI_HELP_HELP_TEXTS_H
