// What every mathloom-cli subcommand shares: texts cross the command line in
// UTF-8 and the cores in code page 936; results go to standard output with
// exit status 0, refusals that a page shows in a message box go to standard
// error with exit status 1, usage errors exit with 2.
#ifndef WORKBENCH_CLI_CLI_IO_H
#define WORKBENCH_CLI_CLI_IO_H

#include <string>
#include <string_view>

#include "workbench/actions/action_result.h"

namespace cli {

inline constexpr int kExitResult = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;

// Thrown by a subcommand to end the program with the given status after its
// message has been written; main catches it.
struct Exit {
  int status;
};

// An argument as the cores see it: UTF-8 from the command line turned into GBK.
std::string ArgumentText(std::string_view utf8);

// The text argument of a subcommand, or standard input when it is "-" or empty.
std::string ArgumentOrStandardInput(std::string_view utf8);

// An expression as an edit box holds it: the argument or standard input as one
// line, so the line break that ends standard input is not part of it.
std::string ExpressionArgument(std::string_view utf8);

// Prints a GBK result text in UTF-8 on standard output with a line break after
// it; a "\r\n" inside becomes a line break.
void PrintResult(std::string_view gbk);

// Prints a GBK message on standard error and ends with status 1.
[[noreturn]] void Refuse(std::string_view gbk);

// Ends with the refusing message of a refused action; otherwise returns the result.
template <typename Payload>
const actions::ActionResult<Payload>& Accepted(const actions::ActionResult<Payload>& result) {
  if (result.refused) Refuse(result.text);
  return result;
}

// Prints an action's result text, or ends with its refusing message.
template <typename Payload>
void PrintOrRefuse(const actions::ActionResult<Payload>& result) {
  PrintResult(Accepted(result).text);
}

// Number options read the way a page's number field reads them; a text that does
// not parse ends with the framework's standard prompt and status 1.
double NumberOption(std::string_view utf8);
long long IntegerOption(std::string_view utf8, long long minimum, long long maximum);

}  // namespace cli

#endif  // WORKBENCH_CLI_CLI_IO_H
