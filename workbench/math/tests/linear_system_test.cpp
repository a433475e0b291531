// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/linear_system.h"

#include <gtest/gtest.h>

namespace math {
namespace {

// Solves 2x + y = 5 and x + 3y = 10, with the right-hand sides in column 2, and expects a return
// of 0 and x = 1, y = 3 in that column.
TEST(LinearSystem, TheSolverLeavesTheSolutionsInTheLastColumn) {
  LinearSystemGrid system = {};
  system[0][0] = 2, system[0][1] = 1, system[0][2] = 5;
  system[1][0] = 1, system[1][1] = 3, system[1][2] = 10;
  ASSERT_EQ(SolveLinearSystem(2, system), 0);
  EXPECT_DOUBLE_EQ(system[0][2], 1);
  EXPECT_DOUBLE_EQ(system[1][2], 3);
}

}  // namespace
}  // namespace math
