// SPDX-License-Identifier: GPL-3.0-or-later
// What every page action ends with, for the page and for mathloom-cli alike:
// either the text for the result box, or the message that refused the input
// (the page shows it in a message box and its result box keeps what it
// showed), plus whatever else the page shows of a result (solution lines, a
// route, a tree, a picture, a truth table) or what a refusal still changes.
// Texts are GBK.
#ifndef WORKBENCH_ACTIONS_ACTION_RESULT_H
#define WORKBENCH_ACTIONS_ACTION_RESULT_H

#include <string>
#include <utility>

namespace actions {

struct NoPayload {};

template <typename Payload = NoPayload>
struct ActionResult {
  bool refused = false;
  std::string text;  // the result text, or the refusing message
  Payload payload{};

  static ActionResult Shown(std::string text, Payload payload = {}) {
    return {false, std::move(text), std::move(payload)};
  }
  static ActionResult Refused(std::string message, Payload payload = {}) {
    return {true, std::move(message), std::move(payload)};
  }
};

}  // namespace actions

#endif  // WORKBENCH_ACTIONS_ACTION_RESULT_H
