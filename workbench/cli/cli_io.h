// SPDX-License-Identifier: GPL-3.0-or-later
// What every mathloom-cli command shares: texts cross the command line in
// UTF-8 and the cores in code page 936; results go to standard output with
// exit status 0, refusals and evaluation failures go to standard error as the
// page's message with status 1, usage errors exit with 2.
#ifndef WORKBENCH_CLI_CLI_IO_H
#define WORKBENCH_CLI_CLI_IO_H

#include <cstddef>
#include <string>
#include <string_view>

#include "workbench/actions/action_result.h"

namespace cli {

inline constexpr int kExitResult = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitInterrupted = 130;  // 128 + SIGINT, as shells report it

// Standard input holds at most this many bytes; more is refused while it is
// read, before anything is converted.
inline constexpr std::size_t kMaxInputBytes = std::size_t{4} << 20;

// Thrown by a command to end the program with the given status after its
// message has been written; main catches it.
struct Exit {
  int status;
};

// An argument as the cores see it: UTF-8 from the command line turned into GBK.
std::string ArgumentText(std::string_view utf8);

// The text argument of a command in GBK, or standard input when it is "-" or
// empty. what names the text ("the expression") for the line that says, on a
// terminal, what the program waits for.
std::string ArgumentOrStandardInput(std::string_view utf8, std::string_view what);

// The same, with standard input taken without the line breaks that end what
// was typed or piped in: a text that stands for one line of an edit box.
std::string LineArgument(std::string_view utf8, std::string_view what);

// A text without the line breaks at its end.
std::string WithoutFinalLineBreaks(std::string text);

// Whether an argument stands for standard input.
bool ReadsStandardInput(std::string_view utf8);

// All of standard input, read in blocks, without a UTF-8 byte-order mark at
// its start; refuses more than kMaxInputBytes and
// a read error (status 1).
std::string ReadStandardInput();

// Standard input line by line, each without its "\n" or "\r\n", in UTF-8 as
// read. What is buffered for standard output is written before each wait for
// more input, so a program at the other end of a pipe sees each result before
// it sends the next line. A line longer than kMaxInputBytes is refused.
class LineReader {
 public:
  bool Next(std::string& line);

 private:
  std::string buffer_;
  std::size_t position_ = 0;
  bool ended_ = false;
  bool started_ = false;  // a byte-order mark at the start has been looked for
};

// Prints a GBK result text in UTF-8 on standard output with a line break after
// it; a "\r\n" inside becomes a line break.
void PrintResult(std::string_view gbk);

// Writes bytes to standard output as they are. Output is buffered; a write
// that fails is reported by FinishOutput.
void WriteOutput(std::string_view bytes);

// Writes what is buffered for standard output now.
void FlushOutput();

// Prints a GBK message on standard error, without ending.
void PrintMessage(std::string_view gbk);

// Writes what is buffered; after a failed write says so on standard error and
// ends with status 1.
void FinishOutput();

// Prints a GBK message on standard error and ends with status 1.
[[noreturn]] void Refuse(std::string_view gbk);
// The same for a message in UTF-8.
[[noreturn]] void RefuseUtf8(std::string_view utf8);

// Whether a GBK result text is one of the evaluator's failure messages rather
// than a value: a value is always written as a number.
bool IsEvaluationFailure(std::string_view gbk);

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

// Prints the text of an evaluation (a number, or the evaluator's message for
// a failure, which ends with status 1 like a refusal), or ends with the
// action's refusing message.
template <typename Payload>
void PrintEvaluationOrRefuse(const actions::ActionResult<Payload>& result) {
  Accepted(result);
  if (IsEvaluationFailure(result.text)) Refuse(result.text);
  PrintResult(result.text);
}

// Number options read the way a page's number field reads them; a text that does
// not parse ends with the framework's standard prompt and status 1.
double NumberOption(std::string_view utf8);
long long IntegerOption(std::string_view utf8, long long minimum, long long maximum);

}  // namespace cli

#endif  // WORKBENCH_CLI_CLI_IO_H
