// What a page action ends with, shared by the page and mathloom-cli so both
// run the same checks and show the same texts: either the text for the result
// box, or the text of the message box that refused the input (the result box
// then keeps what it showed).
#ifndef WORKBENCH_ENGINE_ACTION_OUTCOME_H
#define WORKBENCH_ENGINE_ACTION_OUTCOME_H

#include <string>

struct ActionOutcome {
  bool refused = false;
  std::string text;  // GBK

  static ActionOutcome Result(std::string text) { return {false, std::move(text)}; }
  static ActionOutcome Refusal(std::string text) { return {true, std::move(text)}; }
};

#endif  // WORKBENCH_ENGINE_ACTION_OUTCOME_H
