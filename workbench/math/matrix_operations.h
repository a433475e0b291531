// The five operations of the matrix page on entries of MatrixList: sum,
// difference, product, reduced row echelon form with rank, inverse.
#ifndef WORKBENCH_MATH_MATRIX_OPERATIONS_H
#define WORKBENCH_MATH_MATRIX_OPERATIONS_H

#include <string>

namespace math {

inline constexpr int kMaxMatrixSize = 100;
// The first operand has room for the inverse's [A | I]: n rows of 2n values.
inline constexpr int kOperandAStride = 2 * kMaxMatrixSize;
inline constexpr int kOperandBStride = kMaxMatrixSize;
extern double MatrixOperandA[kMaxMatrixSize][kOperandAStride];
extern double MatrixOperandB[kMaxMatrixSize][kOperandBStride];

inline constexpr char kMatrixSum = '+';
inline constexpr char kMatrixDifference = '-';
inline constexpr char kMatrixProduct = '*';
inline constexpr char kMatrixEchelon = 'h';
inline constexpr char kMatrixInverse = 'r';

inline constexpr const char* kChooseMatricesMessage = "请选择参与运算的矩阵";
inline constexpr const char* kSameShapeMessage = "必须是同形状的矩阵才能相加";
inline constexpr const char* kProductShapeMessage =
    "两矩阵相乘，必须第一个矩阵的列数等于第二个矩阵的行数。";
inline constexpr const char* kSquareOnlyMessage = "只有方阵才能求逆";
inline constexpr const char* kNotInvertibleMessage = "矩阵不可逆";
inline constexpr const char* kMatrixTooLargeMessage = "参与运算的矩阵的行数和列数都不能超过100。";

// Reduces the first m rows and n columns of grid (stride values per row) to
// reduced row echelon form in place. Pivots are the first non-zero values, never
// chosen by size; elimination leaves values below 1e-10 in magnitude as 0.
void ReduceToEchelon(int m, int n, double* grid, int stride);

// Loads entries a and b (b only for the two-operand selectors) into the operand
// grids and returns the result as FormatMatrixText writes it. "h" stores the
// rank in *rank; "r" returns "" for a singular matrix. The caller has checked
// the choice, the shapes and that no size exceeds 100.
std::string RunMatrixOperation(int a, int b, char op, int* rank);

// What one of the page's operation buttons ends with.
struct MatrixOperationOutcome {
  std::string message;        // shown in a message box when not empty
  bool shows_fields = false;  // the page writes its fields back (after some refusals too)
  // The result the page puts into its fields when there is no message:
  std::string text;
  std::string name;
  int rows = 0;
  int cols = 0;
  bool sets_rank = false;
  int rank = 0;
};

// The page's operation handlers without the window: a and b are the entries
// chosen in the operand combo boxes, -1 when none is chosen.
MatrixOperationOutcome RunMatrixAction(char op, int a, int b);

}  // namespace math

#endif  // WORKBENCH_MATH_MATRIX_OPERATIONS_H
