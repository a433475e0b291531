// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/actions/linear_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "workbench/math/number_text.h"

namespace actions::linear_system {
namespace {

// Checks the linear system action, which reads n rows of n coefficients and a right-hand side from
// text and lists the solution one line per variable. Besides the text, the payload tells the page
// whether to empty its list and whether to write its fields back, and the tests pin both flags for
// solved and refused systems.
math::LinearSystemGrid grid;

using Lines = std::vector<std::string>;

TEST(LinearSystem, SolutionsAreListedOneLinePerVariable) {
  struct Case {
    int n;
    std::string text;
    Lines lines;
  };
  const Case cases[] = {
      {2, "1 1 3\r\n1 -1 1", {"x0 = 2", "x1 = 1"}},
      {1, "4 2", {"x0 = 0.5"}},
      {2, "0 1 2 1 0 3", {"x0 = 3", "x1 = 2"}},  // a row swap
      {1, "1 0.00000000005", {"x0 = 0"}},        // below 1e-10: exactly 0
      {1, "1 1e-10", {"x0 = 1e-010"}},           // the threshold itself is kept
      {1, "3 3e10", {"x0 = 1e+010"}},
      {2, "1 1 3 1 -1 1 99", {"x0 = 2", "x1 = 1"}},
  };
  // The first case reads x0 + x1 = 3 and x0 - x1 = 1, giving 2 and 1. Numbers after the n * (n +
  // 1) needed are ignored, as the trailing 99 shows.
  for (const Case& c : cases) {
    ActionResult<Solution> result = Solve(c.n, c.text, grid);
    EXPECT_FALSE(result.refused) << c.text;
    EXPECT_EQ(result.payload.lines, c.lines) << c.text;
    EXPECT_TRUE(result.payload.solutions_cleared);
    EXPECT_TRUE(result.payload.fields_written_back);
  }
}

TEST(LinearSystem, ElevenVariablesAreNumberedFromZero) {
  std::string text;
  for (int i = 0; i < 11; ++i) {
    for (int j = 0; j < 11; ++j) text += i == j ? "1 " : "0 ";
    // The right-hand side of row i is i, so the identity matrix yields xi = i and a misplaced line
    // would show.
    text += std::to_string(i) + "\r\n";
  }
  const Lines lines = Solve(11, text, grid).payload.lines;
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[10], "x10 = 10");
  EXPECT_EQ(lines[2], "x2 = 2");
}

TEST(LinearSystem, RefusalsTellThePageWhetherItsListIsEmptied) {
  struct Case {
    int n;
    std::string text;
    const char* message;
    // The two flags tell how far a call got. A bad order or too long a text sets neither, a wrong
    // element count sets this one, and a system without a unique solution sets both.
    bool solutions_cleared;
    bool fields_written_back;
  };
  const Case cases[] = {
      {0, "1 2", "请输入元数。", false, false},
      {101, "1", "元数必须在1到100之间。", false, false},
      {1, std::string(math::kMaxNumberTextBytes + 1, '1'), "输入的文本太长，不能超过4MB。", false,
       false},
      {2, "1 1 3 1 -1", "系数矩阵输入错误，元素个数不正确。", true, false},
      {2, "", "系数矩阵输入错误，元素个数不正确。", true, false},
      {2, "1 1 2 2 2 4", "方程组无唯一解。", true, true},
      {1, "0 5", "方程组无唯一解。", true, true},
  };
  for (const Case& c : cases) {
    ActionResult<Solution> result = Solve(c.n, c.text, grid);
    EXPECT_TRUE(result.refused) << c.n;
    EXPECT_EQ(result.text, c.message) << c.n;
    EXPECT_EQ(result.payload.solutions_cleared, c.solutions_cleared) << c.message;
    EXPECT_EQ(result.payload.fields_written_back, c.fields_written_back) << c.message;
    EXPECT_TRUE(result.payload.lines.empty());
  }
}

}  // namespace
}  // namespace actions::linear_system
