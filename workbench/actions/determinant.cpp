// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/actions/determinant.h"

#include "workbench/actions/number_text_messages.h"
#include "workbench/math/number_text.h"

namespace actions::determinant {

// Checks the order and the text, fills the caller's grid and computes the determinant, returning
// it both as text and as a number.
ActionResult<double> Evaluate(int order, std::string_view text, math::DeterminantGrid& grid) {
  using Result = ActionResult<double>;
  if (order == 0) return Result::Refused(kDeterminantNoOrderMessage);
  // Must precede the reading, which writes order * order elements into a grid of limited size.
  if (order < 1 || order > math::kMaxDeterminantOrder)
    return Result::Refused(kDeterminantOrderRangeMessage);
  if (math::NumberTextTooLong(text)) return Result::Refused(kNumberTextTooLongMessage);
  // The stride keeps each row at its place in the full-width grid even when the order is smaller.
  if (math::ReadNumberGrid(text, order, order, &grid[0][0], math::kDeterminantStride) <
      order * order)
    return Result::Refused(kDeterminantCountMessage);
  const double value = math::ComputeDeterminant(order, grid);
  return Result::Shown(math::FormatResultNumber(value), value);
}

}  // namespace actions::determinant
