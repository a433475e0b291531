// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/actions/matrix.h"

#include <utility>

#include "workbench/actions/number_text_messages.h"
#include "workbench/math/matrix_list.h"
#include "workbench/math/matrix_operations.h"
#include "workbench/math/number_text.h"

namespace actions::matrix {
namespace {

using Result = ActionResult<MatrixResult>;

// Tests the upper limit only; CheckEntry is what rejects rows or columns below 1. Run calls this
// before each operation, since CheckEntry itself does not compare the dimensions with
// kMaxMatrixSize.
bool Fits(const math::MatrixEntry& entry) {
  return entry.rows <= math::kMaxMatrixSize && entry.cols <= math::kMaxMatrixSize;
}

Result Refusal(const char* message, bool fields_written_back) {
  MatrixResult result;
  result.fields_written_back = fields_written_back;
  return Result::Refused(message, std::move(result));
}

Result Shown(std::string text, const char* name, int rows, int cols,
             std::optional<int> rank = std::nullopt) {
  return Result::Shown(std::move(text), MatrixResult{true, name, rows, cols, rank});
}

}  // namespace

std::string MatrixOverwriteQuestion(std::string_view name) {
  return "矩阵" + std::string(name) + "已存在，是否覆盖？";
}

ActionResult<> CheckEntry(std::string_view trimmed_text, int rows, int cols) {
  if (trimmed_text.empty()) return ActionResult<>::Refused(kMatrixEmptyTextMessage);
  if (rows < 1 || cols < 1) return ActionResult<>::Refused(kMatrixSizeMessage);
  if (math::NumberTextTooLong(trimmed_text))
    return ActionResult<>::Refused(kNumberTextTooLongMessage);
  // The dimensions are already known to be positive and the text to be within the length limit
  // when the tokens are counted. A count that does not suit rows and cols gets the same message as
  // a bad dimension.
  if (!math::CountNumberTokens(trimmed_text, rows, cols))
    return ActionResult<>::Refused(kMatrixSizeMessage);
  return ActionResult<>::Shown("");
}

// Does no checking of its own: the index must be a valid list position and the entry must have
// passed CheckEntry. The text is copied, so the caller's view need not outlive the call.
void StoreEntry(int index, int rows, int cols, std::string_view text) {
  math::MatrixList[index] = {rows, cols, std::string(text)};
}

ActionResult<MatrixResult> Run(char op, int a, int b) {
  const bool binary =
      op == math::kMatrixSum || op == math::kMatrixDifference || op == math::kMatrixProduct;
  // This must come before the list is indexed, since -1 means nothing was chosen. For the echelon
  // form and the inverse b is ignored, so a = 0, b = -1 passes there but is refused for a sum.
  if (a < 0 || (binary && b < 0))
    return Refusal(kChooseMatricesMessage, op == math::kMatrixEchelon);
  const math::MatrixEntry& first = math::MatrixList[a];
  switch (op) {
    case math::kMatrixSum:
    case math::kMatrixDifference: {
      const math::MatrixEntry& second = math::MatrixList[b];
      if (first.rows != second.rows || first.cols != second.cols)
        return Refusal(kSameShapeMessage, true);
      // Checking one operand is enough, because the shapes were just found equal; the product
      // below has to check both.
      if (!Fits(first)) return Refusal(kMatrixTooLargeMessage, false);
      return Shown(math::RunMatrixOperation(a, b, op, nullptr), "Sum", first.rows, first.cols);
    }
    case math::kMatrixProduct: {
      const math::MatrixEntry& second = math::MatrixList[b];
      // The inner dimensions must agree: 2x3 times 3x4 gives 2x4, which is why the result takes
      // first.rows and second.cols.
      if (first.cols != second.rows) return Refusal(kProductShapeMessage, true);
      if (!Fits(first) || !Fits(second)) return Refusal(kMatrixTooLargeMessage, false);
      return Shown(math::RunMatrixOperation(a, b, op, nullptr), "Product", first.rows, second.cols);
    }
    case math::kMatrixEchelon: {
      if (!Fits(first)) return Refusal(kMatrixTooLargeMessage, false);
      int rank = 0;
      // The operation fills rank through the pointer, so it runs in a separate statement before
      // rank is passed by value to Shown.
      std::string text = math::RunMatrixOperation(a, -1, op, &rank);
      return Shown(std::move(text), "Echelon", first.rows, first.cols, rank);
    }
    case math::kMatrixInverse: {
      if (first.rows != first.cols) return Refusal(kSquareOnlyMessage, false);
      if (!Fits(first)) return Refusal(kMatrixTooLargeMessage, false);
      std::string inverse = math::RunMatrixOperation(a, -1, op, nullptr);
      // An empty text is the operation's sign that no inverse exists, so it becomes a refusal
      // instead of a blank result.
      if (inverse.empty()) return Refusal(kNotInvertibleMessage, false);
      return Shown(std::move(inverse), "R", first.rows, first.cols);
    }
    default:
      return Result::Shown("");
  }
}

}  // namespace actions::matrix
