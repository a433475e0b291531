// The polynomial page's computation: the input check that runs before the
// worker starts, and the worker's chain of products.
#ifndef WORKBENCH_ACTIONS_POLYNOMIAL_H
#define WORKBENCH_ACTIONS_POLYNOMIAL_H

#include <memory>
#include <string_view>

#include "workbench/actions/action_result.h"
#include "workbench/math/poly_chain.h"

namespace actions {

inline constexpr const char* kPolynomialEmptyInputMessage = "请输入多项式。";
inline constexpr const char* kPolynomialBadInputMessage = "表达式输入不正确。";
inline constexpr const char* kPolynomialOverflowMessage = "表达式项数过多，计算溢出。";

// Refused, or shown with no text when the worker may start.
ActionResult<> CheckPolynomialInput(std::string_view input);

// What the worker reports. A stopped chain has nothing to show: no product, no text.
struct PolynomialProduct {
  bool stopped = false;
  std::unique_ptr<poly::PolyProduct> product;  // the picture and the counts, when done
};

// The chain of products of a checked input, on the shared engine: the text is
// the product flattened to one line; too many terms are refused.
ActionResult<PolynomialProduct> MultiplyPolynomials(std::string_view input,
                                                    const poly::StopRequest* stop = nullptr);

}  // namespace actions

#endif  // WORKBENCH_ACTIONS_POLYNOMIAL_H
