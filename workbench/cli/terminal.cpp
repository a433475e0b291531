// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/cli/terminal.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>

#include "workbench/cli/cli_io.h"  // the exit statuses only

namespace cli {
namespace {

using namespace std::chrono_literals;

// Draws a progress bar on standard error and ends the process on SIGINT. Show limits how often it
// redraws by the steady clock and sets bar_on_screen, which the signal handler reads to decide
// whether a line break is due; the destructor erases the bar and clears the flag.
constexpr std::int64_t kQuietStart =
    std::chrono::nanoseconds(500ms).count();  // short work shows no bar
constexpr std::int64_t kRedrawEvery = std::chrono::nanoseconds(100ms).count();
// Must equal the number of # signs in the string that Show prints from.
constexpr int kBarWidth = 40;

// Whether a bar stands on the terminal's last line, for the interrupt handler.
std::atomic<bool> bar_on_screen{false};

// Uses nothing but write, which a signal handler may call, and goes on after a partial write.
void WriteError(const char* text, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(STDERR_FILENO, text, size);
    if (written <= 0) return;
    text += written;
    size -= static_cast<std::size_t>(written);
  }
}

std::int64_t Now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

extern "C" void EndOnInterrupt(int) {
  if (bar_on_screen.load()) WriteError("\n", 1);
  // _exit skips destructors and the flushing of stdio buffers.
  _exit(kExitInterrupted);
}

}  // namespace

void EndAtOnceOnInterrupt() {
  struct sigaction action {};
  action.sa_handler = EndOnInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
}

ProgressBar::ProgressBar(std::string label)
    : label_(std::move(label)),
      on_terminal_(isatty(STDERR_FILENO) == 1),
      next_draw_(Now() + kQuietStart) {}

ProgressBar::~ProgressBar() {
  if (!drawn_) return;
  static constexpr char kEraseLine[] = "\r\033[K";
  WriteError(kEraseLine, sizeof kEraseLine - 1);
  bar_on_screen.store(false);
}

void ProgressBar::Show(double done) {
  if (!on_terminal_) return;
  const std::int64_t now = Now();
  if (now < next_draw_) return;
  next_draw_ = now + kRedrawEvery;
  const double fraction = std::clamp(done, 0.0, 1.0);
  const int filled = static_cast<int>(fraction * kBarWidth);
  char line[160];
  // The first precision cuts the # string and the width pads with spaces: half done gives 20 of
  // each.
  const int length = std::snprintf(line, sizeof line, "\r%s [%.*s%*s] %5.1f%%", label_.c_str(),
                                   filled, "########################################",
                                   kBarWidth - filled, "", fraction * 100);
  // Marked first, so that a Ctrl-C arriving as the bar appears still ends its line.
  drawn_ = true;
  bar_on_screen.store(true);
  // snprintf returns the length it wanted, so a long label is clamped to the 159 characters the
  // buffer holds.
  WriteError(line, static_cast<std::size_t>(std::clamp(length, 0, int{sizeof line} - 1)));
}

}  // namespace cli
