// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/actions/polynomial.h"

#include <mutex>
#include <utility>

namespace actions::polynomial {
namespace {

// The product engine's workspace is one for the program: a worker stopped a
// moment ago may still be inside it when the next one starts.
std::mutex& EngineTurns() {
  // A function-local static is constructed once, on the first call, even when several threads
  // arrive together.
  static std::mutex turns;
  return turns;
}

}  // namespace

ActionResult<> CheckInput(std::string_view input) {
  switch (math::poly::CheckPolynomialInput(input)) {
    case math::poly::PolyInputCheck::kEmpty:
      return ActionResult<>::Refused(kPolynomialEmptyInputMessage);
    case math::poly::PolyInputCheck::kBad:
      return ActionResult<>::Refused(kPolynomialBadInputMessage);
    case math::poly::PolyInputCheck::kAccepted:
      break;
  }
  return ActionResult<>::Shown("");
}

ActionResult<PolynomialProduct> Multiply(std::string_view input, math::ProgressMonitor* monitor) {
  using Result = ActionResult<PolynomialProduct>;
  auto product = std::make_unique<math::poly::PolyProduct>();
  math::poly::ChainOutcome outcome;
  {
    // The lock covers only the engine's run. The product belongs to this call alone, so flattening
    // it below needs no lock and does not hold up the next caller.
    std::lock_guard turn(EngineTurns());
    outcome = math::poly::MultiplyChain(input, *product, monitor);
  }
  switch (outcome) {
    case math::poly::ChainOutcome::kOverflow:
      return Result::Refused(kPolynomialOverflowMessage);
    case math::poly::ChainOutcome::kStopped:
      // A stop is shown with empty text instead of refused, so callers have to look at stopped
      // before using the null product.
      return Result::Shown("", PolynomialProduct{true, nullptr});
    case math::poly::ChainOutcome::kDone:
      break;
  }
  // The text must be built before the product is moved into the payload on the next line.
  std::string text = math::poly::FlattenPicture(product->picture, product->picture_length);
  return Result::Shown(std::move(text), PolynomialProduct{false, std::move(product)});
}

PictureDisplay DisplayPicture(const math::poly::PolyPicture& picture, int length) {
  PictureDisplay display;
  display.text.reserve(static_cast<std::size_t>(length));
  for (int column = 0; column < length; ++column) {
    char lower = picture.Lower(column);
    char upper = picture.Upper(column);
    // Only a blank lower character with something above it counts as raised; if both are filled,
    // the lower one wins. For "x" followed by a raised "2", the text is "x2" with runs {1, false}
    // and {1, true}.
    bool raised = lower == ' ' && upper != ' ';
    display.text += raised ? upper : lower;
    // A new run starts at length 0 and is counted just below, so run lengths add up to the text's
    // length and neighbouring runs differ in raised.
    if (display.runs.empty() || display.runs.back().raised != raised) {
      display.runs.push_back({0, raised});
    }
    ++display.runs.back().length;
  }
  return display;
}

}  // namespace actions::polynomial
