// SPDX-License-Identifier: GPL-3.0-or-later
// What mathloom-cli's help teaches about each command: its input language,
// a few examples with the output they give, and the exit statuses. The same
// texts make the manual page. They are UTF-8, compiled apart from the GBK
// sources of the commands.
#ifndef WORKBENCH_CLI_HELP_HELP_TEXTS_H
#define WORKBENCH_CLI_HELP_HELP_TEXTS_H

#include <cstddef>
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

// The columns a UTF-8 text takes on a terminal: two for each Chinese
// character and full-width sign, one for any other character.
std::size_t Columns(std::string_view utf8);

// Every line wider than width broken at spaces; the lines it continues on
// start under the text after the first run of two spaces past the indent
// ("  --angle MODE   how ...", "  numbers    decimal ..."), or under the line's
// own indent.
std::string Wrapped(std::string_view utf8, std::size_t width = 80);

}  // namespace cli::help

#endif  // WORKBENCH_CLI_HELP_HELP_TEXTS_H
