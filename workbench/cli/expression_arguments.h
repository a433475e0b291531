// SPDX-License-Identifier: GPL-3.0-or-later
// What the commands that read an expression in x share: the expression
// argument, bounds given as options or after the expression, the progress bar
// of long loops, and the strict check of the expression's reading.
#ifndef WORKBENCH_CLI_EXPRESSION_ARGUMENTS_H
#define WORKBENCH_CLI_EXPRESSION_ARGUMENTS_H

#include <string>

#include "workbench/cli/command_line.h"
#include "workbench/cli/strict_reading.h"
#include "workbench/cli/terminal.h"
#include "workbench/math/progress.h"

namespace cli {

// The loops' progress shown as a bar on the terminal. It never stops them:
// Ctrl-C ends the whole program at once.
class TerminalProgress final : public math::ProgressMonitor {
 public:
  explicit TerminalProgress(std::string label) : bar_(std::move(label)) {}
  bool Continue(double done) override {
    bar_.Show(done);
    return true;
  }

 private:
  ProgressBar bar_;
};

// Runs compute with a bar that is gone from the terminal before the result
// or the message comes.
template <typename Compute>
auto WithProgress(const std::string& label, Compute compute) {
  TerminalProgress progress(label);
  return compute(progress);
}

// An expression as an edit box holds it: one line, so a line break at its end,
// typed, piped in or passed, is not part of it; reading strictly, neither is
// white space at either end.
GivenText ExpressionArgument(std::string_view utf8, std::string_view what = "the expression");

Option AddExpressionArgument(Command command, std::string& text, const char* help);

// A depth field of a page: any int, refused by the action when not positive.
int DepthOption(const std::string& utf8);

// A bound that an option or a positional argument gives ("--lower 0" or the
// LOWER after the expression), not both.
class Bound {
 public:
  // A bound that may be left out takes default_text.
  explicit Bound(const char* default_text = nullptr)
      : text_(default_text ? default_text : ""), required_(!default_text) {}

  // Options first, then the expression, then the positional bounds in their order.
  void AddOption(Command command, const char* option_name, const char* help);
  void AddPositional(Command command, const char* name);

  // What was given, or the default; a required bound left out is a usage error.
  std::string Given() const;

 private:
  std::string text_;
  std::string positional_text_;
  Option option_{nullptr};
  Option positional_{nullptr};
  const char* option_name_ = "";
  bool required_;
};

// Refuses, unless reading as the page does, an expression in x of which its
// reading leaves a part unused: what the page computes from it is not the
// expression's.
void CheckExpressionInX(const GivenText& gbk);

}  // namespace cli

#endif  // WORKBENCH_CLI_EXPRESSION_ARGUMENTS_H
