// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's prompt on a terminal: "mathloom> ", lines edited and
// recalled with GNU Readline, the history kept across runs in
// $XDG_STATE_HOME/mathloom/cli_history. A line is evaluated as calc does it;
// ":help", ":angle MODE" and ":quit" (or Ctrl-D) are the prompt's own.
#ifndef WORKBENCH_CLI_PROMPT_H
#define WORKBENCH_CLI_PROMPT_H

namespace cli {

// Runs the prompt until :quit or the end of input; returns the exit status, 0.
int RunPrompt(int angle_mode);

}  // namespace cli

#endif  // WORKBENCH_CLI_PROMPT_H
