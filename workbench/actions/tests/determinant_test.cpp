// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/actions/determinant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "workbench/math/number_text.h"

namespace actions::determinant {
namespace {

// Checks the determinant action on matrices typed as text, both the values it computes and the
// messages it refuses with. The tests pass one shared grid to every call, so a result must not
// depend on what an earlier call left in it.
math::DeterminantGrid grid;

// Also holds the shown text to the formatted payload, so the value tests cover both.
double Determinant(int order, const std::string& text) {
  ActionResult<double> result = Evaluate(order, text, grid);
  EXPECT_FALSE(result.refused) << text;
  EXPECT_EQ(result.text, math::FormatResultNumber(result.payload)) << text;
  return result.payload;
}

std::string Identity(int n) {
  std::string text;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) text += i == j ? "1 " : "0 ";
  return text;
}

TEST(Determinant, ValuesOfTheEliminationWithZeroPivotSwapsAndTheCleanUp) {
  EXPECT_EQ(Determinant(2, "1 2 3 4"), -2);
  EXPECT_EQ(Determinant(2, "0 1 1 0"), -1);  // one swap
  EXPECT_EQ(Determinant(3, "0 0 1 0 1 0 1 0 0"), -1);
  EXPECT_EQ(Determinant(3, "0 1 0 0 0 1 1 0 0"), 1);  // two swaps
  EXPECT_EQ(Determinant(3, "1 2 3 4 5 6 7 8 9"), 0);
  EXPECT_EQ(Determinant(1, "5"), 5);
  EXPECT_EQ(Determinant(1, "0.00000000001"), 0);
  EXPECT_EQ(Determinant(1, "0.0000000002"), 2e-10);
  EXPECT_EQ(Determinant(1, "1e-10"), 1e-10);  // the threshold itself is kept
  // The product is 1e-4 cubed, or 1e-12, which is under the 1e-10 threshold and becomes exactly 0.
  EXPECT_EQ(Determinant(3, "0.0001 0 0 0 0.0001 0 0 0 0.0001"), 0);
  EXPECT_EQ(Determinant(2, "1 2 3 4 5"), -2);  // the fifth number is not used
  EXPECT_EQ(Determinant(2, "0 1 0 1"), 0);     // no row for the zero pivot
  EXPECT_EQ(Determinant(100, Identity(100)), 1);
  // Expanding along the first row gives 2*4 + 3*11 + 1*8 = 49. Elimination divides along the way,
  // hence the tolerance.
  EXPECT_NEAR(Determinant(3, "2 -3 1 2 0 -1 1 4 5"), 49, 1e-12);
}

TEST(Determinant, RefusalsInThePagesOrder) {
  struct Case {
    int order;
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {0, "1", "请输入行列式的阶数。"},
      {3, "1 2 3 4 5 6 7 8", "行列式元素输入错误，个数不正确。"},
      {1, "", "行列式元素输入错误，个数不正确。"},
      {101, Identity(101), "行列式的阶数必须在1到100之间。"},
      {-1, "1", "行列式的阶数必须在1到100之间。"},
      {1, std::string(math::kMaxNumberTextBytes + 1, '1'), "输入的文本太长，不能超过4MB。"},
  };
  // Order 101 comes with a full 101 by 101 matrix, so its refusal can come from the range alone.
  for (const Case& c : cases) {
    ActionResult<double> result = Evaluate(c.order, c.text, grid);
    EXPECT_TRUE(result.refused) << c.order;
    EXPECT_EQ(result.text, c.message) << c.order;
  }
}

}  // namespace
}  // namespace actions::determinant
