// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/cli/prompt.h"

#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

// Readline's headers use FILE without including <stdio.h> themselves.
#include <readline/history.h>
#include <readline/readline.h>

#include "workbench/cli/calculation.h"
#include "workbench/cli/cli_io.h"
#include "workbench/engine/expression.h"

namespace cli {
namespace {

constexpr const char* kPrompt = "mathloom> ";
constexpr int kKeptHistoryLines = 1000;

constexpr const char* kPromptHelp =
    "Type an expression in the calculator's language and press Enter; its value\n"
    "is printed below it (see mathloom-cli calc --help for the language).\n"
    "  :angle MODE   how sin, cos, tan and cot read angles: radians, degrees or\n"
    "                hundredths; :angle alone shows the mode\n"
    "  :help         this text\n"
    "  :quit         leave (Ctrl-D at the start of a line does too)\n"
    "Ctrl-C drops the line being typed and gives a new prompt.\n"
    "Up and Down recall earlier lines, also those of earlier runs.\n";

struct AngleName {
  const char* name;
  int mode;
};
constexpr AngleName kAngles[] = {{"radians", engine::AngleRadians},
                                 {"degrees", engine::AngleDegrees},
                                 {"hundredths", engine::AngleHundredths}};

// $XDG_STATE_HOME/mathloom/cli_history, $HOME/.local/state when it is unset
// or not absolute; the folders are made as needed. Empty when there is no home.
std::string HistoryPath() {
  std::string state;
  if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && xdg[0] == '/') {
    state = xdg;
  } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
    state = std::string(home) + "/.local/state";
    mkdir((std::string(home) + "/.local").c_str(), 0700);
  } else {
    return "";
  }
  mkdir(state.c_str(), 0700);
  const std::string folder = state + "/mathloom";
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return "";
  return folder + "/cli_history";
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Ctrl-C drops the line being typed and gives a new prompt, as bc and python
// do. The handler only notes it; readline's key reader, ReadKey, drops the
// line outside the handler.
volatile std::sig_atomic_t interrupted = 0;

extern "C" void NoteInterrupt(int) {
  interrupted = 1;
}

void DropLine() {
  rl_replace_line("", 1);
  rl_crlf();
  rl_on_new_line();
  rl_redisplay();
}

// Waits for the next key of the terminal. SIGINT is blocked but inside the
// wait itself, which opens it atomically (ppoll): a Ctrl-C that comes while
// readline still echoes the last key is seen at once, never left noted until
// the key after it. What readline catches itself (a resized terminal) it
// handles here, as its own reader would.
int ReadKey(FILE* stream) {
  sigset_t interrupt;
  sigset_t before;
  sigemptyset(&interrupt);
  sigaddset(&interrupt, SIGINT);
  pthread_sigmask(SIG_BLOCK, &interrupt, &before);
  sigset_t open = before;
  sigdelset(&open, SIGINT);
  int key = EOF;
  for (;;) {
    if (interrupted) {
      interrupted = 0;
      DropLine();
    }
    rl_check_signals();
    pollfd terminal{fileno(stream), POLLIN, 0};
    unsigned char byte = 0;
    const ssize_t got = ppoll(&terminal, 1, nullptr, &open) < 0 ? -1 : read(terminal.fd, &byte, 1);
    if (got == 1) {
      key = byte;
      break;
    }
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    // The end of the input, or a terminal that fails: as readline's own reader.
    key = got == 0 || !RL_ISSTATE(RL_STATE_READCMD) ? EOF : READERR;
    break;
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return key;
}

// Ctrl-C at the prompt, for as long as it lives; the handler before it
// (which ends the program at once) comes back after.
class InterruptDropsLine {
 public:
  InterruptDropsLine() {
    rl_catch_signals = 0;  // the line is redrawn here, not by readline's handler
    rl_getc_function = ReadKey;
    struct sigaction action {};
    action.sa_handler = NoteInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, &before_);
  }
  ~InterruptDropsLine() {
    sigaction(SIGINT, &before_, nullptr);
    rl_getc_function = rl_getc;
  }
  InterruptDropsLine(const InterruptDropsLine&) = delete;
  InterruptDropsLine& operator=(const InterruptDropsLine&) = delete;

 private:
  struct sigaction before_ {};
};

void PrintLine(std::string_view utf8) {
  WriteOutput(std::string(utf8) + "\n");
  FlushOutput();
}

// A line that starts with ":"; false for :quit.
bool RunPromptCommand(std::string_view line, int& angle_mode) {
  const std::size_t space = line.find_first_of(" \t");
  const std::string_view command = line.substr(0, space);
  const std::string_view argument =
      space == std::string_view::npos ? std::string_view() : Trimmed(line.substr(space));
  // :quit and :help take nothing after them: a line that says more is not
  // taken for them.
  if ((command == ":quit" || command == ":q" || command == ":help") && !argument.empty()) {
    std::cerr << command << " takes no argument\n";
    return true;
  }
  if (command == ":quit" || command == ":q") return false;
  if (command == ":help") {
    WriteOutput(kPromptHelp);
    FlushOutput();
  } else if (command == ":angle") {
    for (const AngleName& angle : kAngles) {
      if (argument.empty() && angle.mode == angle_mode)
        PrintLine(std::string("angle: ") + angle.name);
      if (argument == angle.name) {
        angle_mode = angle.mode;
        PrintLine(std::string("angle: ") + angle.name);
        return true;
      }
    }
    if (!argument.empty())
      std::cerr << ":angle: \"" << argument << "\" is none of radians, degrees, hundredths\n";
  } else {
    std::cerr << "unknown command \"" << command << "\"; the commands are :help, :angle, :quit\n";
  }
  return true;
}

}  // namespace

int RunPrompt(int angle_mode) {
  std::setlocale(LC_CTYPE, "");  // Readline edits characters of the terminal's encoding
  const std::string history = HistoryPath();
  rl_readline_name = "mathloom";
  using_history();
  stifle_history(kKeptHistoryLines);
  if (!history.empty()) read_history(history.c_str());
  const InterruptDropsLine interrupt_drops_line;
  for (;;) {
    interrupted = 0;
    const std::unique_ptr<char, decltype(&std::free)> typed(readline(kPrompt), &std::free);
    if (!typed) {  // Ctrl-D at the start of a line
      PrintLine("");
      break;
    }
    const std::string_view line = Trimmed(typed.get());
    if (line.empty()) continue;
    const bool prompt_command = typed.get()[0] == ':';
    add_history(typed.get());
    // Every line is kept at once: the program may still end without a goodbye.
    if (!history.empty() && append_history(1, history.c_str()) != 0) write_history(history.c_str());
    // Only a line that starts with ":" is a command; " :quit" is an expression.
    if (prompt_command) {
      if (!RunPromptCommand(line, angle_mode)) break;
      continue;
    }
    const LineOutcome outcome = CalculateLine(ArgumentText(line), angle_mode);
    if (outcome.refused) {
      PrintMessage(outcome.text);
    } else {
      PrintResult(outcome.text);
      FlushOutput();
    }
  }
  if (!history.empty()) history_truncate_file(history.c_str(), kKeptHistoryLines);
  return kExitResult;
}

}  // namespace cli
