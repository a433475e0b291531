// SPDX-License-Identifier: GPL-3.0-or-later
// What mathloom-cli shows a person at a terminal during long work: a progress
// bar on standard error, and Ctrl-C ending the program at once.
#ifndef WORKBENCH_CLI_TERMINAL_H
#define WORKBENCH_CLI_TERMINAL_H

#include <cstdint>
#include <string>

namespace cli {

// From now on Ctrl-C (SIGINT) ends the program at once with status 130,
// printing nothing more of the result; a progress bar on the screen is ended
// with a line break first.
void EndAtOnceOnInterrupt();

// (No <chrono> here: the commands that include this file are compiled for
// GBK, which cannot hold that header's "µs".)

// A bar with the fraction done, on standard error when it is a terminal,
// from about half a second after the work began; nothing otherwise. Show is
// cheap enough to be called every few microseconds.
class ProgressBar {
 public:
  explicit ProgressBar(std::string label);
  ~ProgressBar();  // erases the bar
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  void Show(double done);

 private:
  std::string label_;
  bool on_terminal_;
  std::int64_t next_draw_;  // steady clock, nanoseconds
  bool drawn_ = false;
};

}  // namespace cli

#endif  // WORKBENCH_CLI_TERMINAL_H
