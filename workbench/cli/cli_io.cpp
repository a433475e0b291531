// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/cli/cli_io.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "platform/crt/number_read.h"
#include "platform/win32/codepage.h"
#include "workbench/actions/number_text_messages.h"
#include "workbench/cli/strict_reading.h"
#include "workbench/engine/evaluation.h"

namespace cli {
namespace {

// A byte-order mark some editors put at the start of a UTF-8 text; it is no
// character of the input.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Drops a carriage return only when a line feed follows directly: "a\r\nb\rc" becomes "a\nb\rc",
// the lone one staying.
std::string WithUnixLineBreaks(std::string text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

// Standard output, collected and written in large blocks; the first failed
// write is kept for FinishOutput.
class OutputBuffer {
 public:
  void Append(std::string_view bytes) {
    pending_.append(bytes);
    if (pending_.size() >= kBlockBytes) Flush();
  }

  // write may take only part of the bytes, so the loop goes on with the rest. An interrupted call
  // is repeated; any other error ends the loop and also makes every later Flush write nothing.
  void Flush() {
    std::string_view rest = pending_;
    while (!rest.empty() && error_ == 0) {
      const ssize_t written = write(STDOUT_FILENO, rest.data(), rest.size());
      if (written < 0) {
        if (errno != EINTR) error_ = errno;
        continue;
      }
      rest.remove_prefix(static_cast<std::size_t>(written));
    }
    // Cleared after a failure too, so the buffer does not grow once output is lost. rest views
    // pending_, so this must follow the loop.
    pending_.clear();
  }

  int error() const { return error_; }

 private:
  static constexpr std::size_t kBlockBytes = std::size_t{1} << 20;
  std::string pending_;
  int error_ = 0;
};

// The one buffer shared by the output functions below. Nothing writes it out at destruction, so
// FinishOutput has to run before the program ends.
OutputBuffer& Output() {
  static OutputBuffer output;
  return output;
}

[[noreturn]] void FailWithSystemError(std::string_view what, int error) {
  std::cerr << "mathloom-cli: " << what << ": " << std::strerror(error) << '\n';
  throw Exit{kExitRefused};
}

}  // namespace

std::string ArgumentText(std::string_view utf8) {
  return win32::Utf8ToGbk(utf8);
}

bool ReadsStandardInput(std::string_view utf8) {
  return utf8.empty() || utf8 == "-";
}

std::string ReadStandardInput() {
  std::string input;
  char block[1 << 16];
  for (;;) {
    const ssize_t got = read(STDIN_FILENO, block, sizeof block);
    if (got == 0) {
      // Tested only at the end of input, because the first read may deliver just part of the
      // three-byte mark.
      if (input.starts_with(kByteOrderMark)) input.erase(0, kByteOrderMark.size());
      return input;
    }
    if (got < 0) {
      if (errno == EINTR) continue;
      FailWithSystemError("cannot read standard input", errno);
    }
    // Tested before appending, so input never exceeds the limit; exactly kMaxInputBytes is still
    // accepted.
    if (input.size() + static_cast<std::size_t>(got) > kMaxInputBytes)
      Refuse(actions::kNumberTextTooLongMessage);
    input.append(block, static_cast<std::size_t>(got));
  }
}

std::string ArgumentOrStandardInput(std::string_view utf8, std::string_view what) {
  if (!ReadsStandardInput(utf8)) return ArgumentText(utf8);
  if (isatty(STDIN_FILENO)) {
    std::cerr << "mathloom-cli: type " << what
              << ", then press Ctrl-D at the start of a line to end it.\n";
  }
  return ArgumentText(ReadStandardInput());
}

// buffer_ holds the bytes read, position_ is where the next line starts, started_ says the
// byte-order mark has been decided on, and ended_ that input is over. Each pass either hands out a
// line or reads another block.
bool LineReader::Next(std::string& line) {
  for (;;) {
    // Only what could still become a mark waits for more input.
    if (!started_ && (ended_ || !kByteOrderMark.starts_with(buffer_) ||
                      buffer_.size() >= kByteOrderMark.size())) {
      // A buffer starting with "1" cannot become the mark and settles this at once; a single \xEF
      // still could, so it waits for the next read.
      started_ = true;
      if (buffer_.starts_with(kByteOrderMark)) position_ = kByteOrderMark.size();
    }
    const std::size_t end = started_ ? buffer_.find('\n', position_) : std::string::npos;
    // A last line without a line feed counts: "1\n2" gives two lines. "1\n" gives one, since
    // nothing is left after it.
    if (end != std::string::npos || (started_ && ended_ && position_ < buffer_.size())) {
      const std::size_t stop = end == std::string::npos ? buffer_.size() : end;
      line.assign(buffer_, position_, stop - position_);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      position_ = end == std::string::npos ? buffer_.size() : end + 1;
      return true;
    }
    if (ended_) return false;
    // Consumed bytes are dropped only when more input is needed, not after every line, which
    // spares moving the buffer each time.
    buffer_.erase(0, position_);
    position_ = 0;
    // Limits the unfinished line that is left, not the whole input, which may be longer.
    if (buffer_.size() > kMaxInputBytes) Refuse(actions::kNumberTextTooLongMessage);
    // The read below may block, so results of earlier lines are written first; someone feeding
    // lines one at a time sees each answer.
    FlushOutput();
    char block[1 << 16];
    const ssize_t got = read(STDIN_FILENO, block, sizeof block);
    if (got < 0) {
      if (errno == EINTR) continue;
      FailWithSystemError("cannot read standard input", errno);
    }
    // The loop runs once more after the end, to hand out a last line without a line feed.
    if (got == 0)
      ended_ = true;
    else
      buffer_.append(block, static_cast<std::size_t>(got));
  }
}

std::string LineArgument(std::string_view utf8, std::string_view what) {
  std::string text = ArgumentOrStandardInput(utf8, what);
  // Only text from standard input loses its final line breaks; an argument keeps those it was
  // given.
  return ReadsStandardInput(utf8) ? WithoutFinalLineBreaks(std::move(text)) : text;
}

std::string WithoutFinalLineBreaks(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

void PrintResult(std::string_view gbk) {
  std::string line = WithUnixLineBreaks(win32::GbkToUtf8(gbk));
  line += '\n';
  WriteOutput(line);
}

void WriteOutput(std::string_view bytes) {
  Output().Append(bytes);
}

void FlushOutput() {
  Output().Flush();
}

void PrintMessage(std::string_view gbk) {
  std::cerr << WithUnixLineBreaks(win32::GbkToUtf8(gbk)) << '\n';
}

// The buffer keeps its first error, so a write that failed in an earlier Flush is reported here as
// well.
void FinishOutput() {
  Output().Flush();
  if (Output().error() != 0) FailWithSystemError("cannot write standard output", Output().error());
}

void Refuse(std::string_view gbk) {
  RefuseUtf8(WithUnixLineBreaks(win32::GbkToUtf8(gbk)));
}

void RefuseUtf8(std::string_view utf8) {
  std::cerr << utf8 << '\n';
  throw Exit{kExitRefused};
}

// Compares with the exact message of each failure code, so a message inside longer text does not
// match. A new failure code must be added to this list to be recognised.
bool IsEvaluationFailure(std::string_view gbk) {
  for (unsigned char code : {engine::EvalBadInput, engine::EvalDivideByZero,
                             engine::EvalMeaningless, engine::EvalParenMismatch,
                             engine::EvalIntegralMeaningless, engine::EvalDerivativeMeaningless}) {
    if (gbk == engine::FormatExprResult(engine::ExprResult{0.0, code})) return true;
  }
  return false;
}

double NumberOption(std::string_view utf8) {
  double value = 0;
  // RefuseUtf8 throws, so the initial 0 is never returned for text that could not be read.
  if (!crt::ParseNumberField(utf8, &value)) RefuseUtf8(crt::kPromptNumberUtf8);
  return value;
}

// The limits go to the parser, so whatever it turns down ends with the same message.
long long IntegerOption(std::string_view utf8, long long minimum, long long maximum) {
  std::int64_t value = 0;
  if (!crt::ParseIntegerField(utf8, minimum, maximum, &value)) RefuseUtf8(crt::kPromptIntegerUtf8);
  return value;
}

}  // namespace cli
