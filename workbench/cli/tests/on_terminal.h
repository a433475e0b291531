// SPDX-License-Identifier: GPL-3.0-or-later
// mathloom-cli on a pseudo-terminal, as a person at a terminal runs it: what
// the terminal shows is read until a text appears, keys are typed into it.
#ifndef WORKBENCH_CLI_TESTS_ON_TERMINAL_H
#define WORKBENCH_CLI_TESTS_ON_TERMINAL_H

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

class OnTerminal {
 public:
  // environment: NAME=VALUE entries set in the program's environment.
  explicit OnTerminal(std::vector<std::string> arguments,
                      const std::vector<std::string>& environment = {}) {
    child_ = forkpty(&terminal_, nullptr, nullptr, nullptr);
    if (child_ == 0) {
      for (const std::string& entry : environment) putenv(strdup(entry.c_str()));
      std::vector<char*> argv;
      std::string program = MATHLOOM_CLI_PATH;
      argv.push_back(program.data());
      for (std::string& argument : arguments) argv.push_back(argument.data());
      argv.push_back(nullptr);
      execv(program.c_str(), argv.data());
      _exit(127);
    }
  }
  ~OnTerminal() { close(terminal_); }

  // Reads what the terminal shows until it shows text at from or after it
  // (or the program ends). A program that shows nothing more for a minute has
  // stopped short of it: the test fails instead of waiting for ever.
  bool WaitFor(const std::string& text, std::size_t from = 0) {
    char buffer[256];
    while (shown_.find(text, from) == std::string::npos) {
      pollfd output{terminal_, POLLIN, 0};
      if (poll(&output, 1, kQuietLimitMs) == 0) return false;
      const ssize_t got = read(terminal_, buffer, sizeof buffer);
      if (got <= 0) return false;
      shown_.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
  }
  void Type(const std::string& keys) {
    ASSERT_EQ(write(terminal_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }
  void Interrupt() { kill(child_, SIGINT); }
  int Status() {
    WaitFor("\x01never");  // to the end of the output
    int status = 0;
    waitpid(child_, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  const std::string& shown() const { return shown_; }

 private:
  static constexpr int kQuietLimitMs = 60'000;

  int terminal_ = -1;
  pid_t child_ = -1;
  std::string shown_;
};

#endif  // WORKBENCH_CLI_TESTS_ON_TERMINAL_H
