// SPDX-License-Identifier: GPL-3.0-or-later
// The matrix page's actions on the entries of math::MatrixList: the checks of
// adding an entry, storing it, and the five operation buttons.
#ifndef WORKBENCH_ACTIONS_MATRIX_H
#define WORKBENCH_ACTIONS_MATRIX_H

#include <optional>
#include <string>
#include <string_view>

#include "workbench/actions/action_result.h"

namespace actions::matrix {

inline constexpr const char* kMatrixEmptyTextMessage = "请输入矩阵";
inline constexpr const char* kMatrixSizeMessage = "矩阵的行、列数输入错误";
inline constexpr const char* kChooseMatricesMessage = "请选择参与运算的矩阵";
inline constexpr const char* kSameShapeMessage = "必须是同形状的矩阵才能相加";
inline constexpr const char* kProductShapeMessage =
    "两矩阵相乘，必须第一个矩阵的列数等于第二个矩阵的行数。";
inline constexpr const char* kSquareOnlyMessage = "只有方阵才能求逆";
inline constexpr const char* kNotInvertibleMessage = "矩阵不可逆";
inline constexpr const char* kMatrixTooLargeMessage = "参与运算的矩阵的行数和列数都不能超过100。";
inline constexpr const char* kMatrixNoNameMessage = "请输入矩阵的名称";
inline constexpr const char* kMatrixListFullMessage = "矩阵列表已满";
inline constexpr const char* kMatrixListEmptyMessage = "矩阵列表中已经没有矩阵";
inline constexpr const char* kMatrixDeleteQuestion = "是否真的要删除当前矩阵？";

// The question before a stored matrix of the same name is overwritten.
std::string MatrixOverwriteQuestion(std::string_view name);

// The checks of adding a matrix that concern its numbers, in the page's order,
// on the text trimmed as math::TrimMatrixText does: refused, or shown with no
// text when the entry may be stored.
ActionResult<> CheckEntry(std::string_view trimmed_text, int rows, int cols);

// The result of an operation (the action's text is the matrix as text), and
// whether the page's fields are written back, which some refusals do as well.
struct MatrixResult {
  bool fields_written_back = false;
  std::string name;  // "Sum", "Product", "Echelon" or "R"
  int rows = 0;
  int cols = 0;
  std::optional<int> rank;  // the echelon form's
};

// Stores an entry that passed CheckEntry at index of math::MatrixList (the
// page's list position, below kMatrixListCapacity), replacing what was there.
void StoreEntry(int index, int rows, int cols, std::string_view text);

// One of the operation buttons: op is one of math's selectors (kMatrixSum ...),
// a and b the entries chosen in the operand combo boxes, -1 when none is chosen.
ActionResult<MatrixResult> Run(char op, int a, int b);

}  // namespace actions::matrix

#endif  // WORKBENCH_ACTIONS_MATRIX_H
