// SPDX-License-Identifier: GPL-3.0-or-later
// The polynomial page's computation: the input check that runs before the
// worker starts, the worker's chain of products, and the picture laid out for
// the rich edit with its raised exponent digits.
#ifndef WORKBENCH_ACTIONS_POLYNOMIAL_H
#define WORKBENCH_ACTIONS_POLYNOMIAL_H

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/actions/action_result.h"
#include "workbench/math/poly_chain.h"

namespace actions::polynomial {

inline constexpr const char* kPolynomialEmptyInputMessage = "请输入多项式。";
inline constexpr const char* kPolynomialBadInputMessage = "表达式输入不正确。";
inline constexpr const char* kPolynomialOverflowMessage = "表达式项数过多，计算溢出。";

// Refused, or shown with no text when the worker may start.
ActionResult<> CheckInput(std::string_view input);

// What the worker reports. A stopped chain has nothing to show: no product, no text.
struct PolynomialProduct {
  bool stopped = false;
  std::unique_ptr<math::poly::PolyProduct> product;  // the picture and the counts, when done
};

// The chain of products of a checked input, on the shared engine: the text is
// the product flattened to one line; too many terms are refused. Callers on
// several threads take turns at the engine; a caller whose monitor answers to
// stop lets go of it within a fraction of a millisecond.
ActionResult<PolynomialProduct> Multiply(std::string_view input,
                                         math::ProgressMonitor* monitor = nullptr);

// The rich edit's text of a picture, column by column: the lower character,
// else a space for a blank column, else the exponent digit above; in runs of
// main-row and of raised characters.
struct DisplayRun {
  int length;
  bool raised;
};
struct PictureDisplay {
  std::string text;
  std::vector<DisplayRun> runs;
};
PictureDisplay DisplayPicture(const math::poly::PolyPicture& picture, int length);

}  // namespace actions::polynomial

#endif  // WORKBENCH_ACTIONS_POLYNOMIAL_H
