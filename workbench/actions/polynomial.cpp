#include "workbench/actions/polynomial.h"

#include <utility>

namespace actions {

ActionResult<> CheckPolynomialInput(std::string_view input) {
  switch (poly::CheckPolynomialInput(input)) {
    case poly::PolyInputCheck::kEmpty:
      return ActionResult<>::Refused(kPolynomialEmptyInputMessage);
    case poly::PolyInputCheck::kBad:
      return ActionResult<>::Refused(kPolynomialBadInputMessage);
    case poly::PolyInputCheck::kAccepted:
      break;
  }
  return ActionResult<>::Shown("");
}

ActionResult<PolynomialProduct> MultiplyPolynomials(std::string_view input,
                                                    const poly::StopRequest* stop) {
  using Result = ActionResult<PolynomialProduct>;
  auto product = std::make_unique<poly::PolyProduct>();
  switch (poly::MultiplyChain(input, *product, stop)) {
    case poly::ChainOutcome::kOverflow:
      return Result::Refused(kPolynomialOverflowMessage);
    case poly::ChainOutcome::kStopped:
      return Result::Shown("", PolynomialProduct{true, nullptr});
    case poly::ChainOutcome::kDone:
      break;
  }
  std::string text = poly::FlattenPicture(product->picture, product->picture_length);
  return Result::Shown(std::move(text), PolynomialProduct{false, std::move(product)});
}

}  // namespace actions
