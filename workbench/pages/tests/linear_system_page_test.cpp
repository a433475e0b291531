// SPDX-License-Identifier: GPL-3.0-or-later
// The linear-system page as a user drives it: the number of variables and the
// augmented matrix typed or pasted, the solution lines in the sorted list, and
// its messages.
#include <string>
#include <vector>

#include "workbench/pages/tests/numeric_page_fixture.h"

namespace {

using Strings = std::vector<std::string>;

class LinearSystemPageTest : public NumericPageTest {
 protected:
  void SetUp() override {
    NumericPageTest::SetUp();
    Open(ID_SHOW_LINEAR_SYSTEM, 5);
  }

  Strings Solve(const char* variables, const char* coefficients) {
    Fill(IDC_LINSYS_VARIABLES, variables);
    Fill(IDC_LINSYS_TEXT, coefficients);
    Press(IDC_LINSYS_SOLVE);
    return ListItems(IDC_LINSYS_SOLUTIONS);
  }
};

TEST_F(LinearSystemPageTest, ScreenReadersReadTheFieldsByTheirLabels) {
  ExpectScreenReadersRead({
      {IDC_LINSYS_PROMPT, "label", "请在下面的编辑框中输入方程组的系数矩阵"},
      {IDC_LINSYS_TEXT, "text", "请在下面的编辑框中输入方程组的系数矩阵"},
      {IDC_LINSYS_VARIABLES, "text", "元数"},
      {IDC_LINSYS_SOLVE, "push button", "解出(E)"},
      {IDC_LINSYS_SOLUTIONS, "list", "解出"},
  });
}

TEST_F(LinearSystemPageTest, SolutionsAreListedOneLinePerVariable) {
  struct Case {
    const char* variables;
    const char* coefficients;
    Strings lines;
  };
  const Case cases[] = {
      {"2", "1 1 3 1 -1 1", {"x0 = 2", "x1 = 1"}},
      {"2", "0 1 2 1 0 3", {"x0 = 3", "x1 = 2"}},  // a row swap
      {"1", "4 2", {"x0 = 0.5"}},
      {"1", "1 0.00000000001", {"x0 = 0"}},
      {"1", "3 1", {"x0 = 0.333333"}},
      {"1", "1 2e10", {"x0 = 2e+010"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Solve(c.variables, c.coefficients), c.lines) << c.coefficients;
  EXPECT_TRUE(Messages().empty());
}

TEST_F(LinearSystemPageTest, ElevenVariablesAreListedInTheListsTextOrder) {
  std::string system;
  for (int i = 0; i < 11; ++i) {
    for (int j = 0; j < 11; ++j) system += i == j ? "1 " : "0 ";
    system += std::to_string(i) + " ";
  }
  EXPECT_EQ(Solve("11", system.c_str()),
            (Strings{"x0 = 0", "x1 = 1", "x10 = 10", "x2 = 2", "x3 = 3", "x4 = 4", "x5 = 5",
                     "x6 = 6", "x7 = 7", "x8 = 8", "x9 = 9"}));
}

TEST_F(LinearSystemPageTest, RefusalsAndWhatTheyLeaveInTheList) {
  const Strings solved = {"x0 = 2", "x1 = 1"};
  ASSERT_EQ(Solve("2", "1 1 3 1 -1 1"), solved);
  // No number of variables: the list keeps its lines, as it does when the
  // number is out of range.
  EXPECT_EQ(Solve("0", "1 1 3 1 -1 1"), solved);
  EXPECT_EQ(Messages(), Strings{"请输入元数。"});
  EXPECT_EQ(Solve("101", "1 1 3 1 -1 1"), solved);
  EXPECT_EQ(Messages(), Strings{"元数必须在1到100之间。"});
  // The others empty it.
  const char* count_message = "系数矩阵输入错误，元素个数不正确。";
  EXPECT_EQ(Solve("2", "1 1 3 1 -1"), Strings{});
  EXPECT_EQ(Messages(), Strings{count_message});
  ASSERT_EQ(Solve("2", "1 1 3 1 -1 1"), solved);
  EXPECT_EQ(Solve("2", ""), Strings{});
  EXPECT_EQ(Messages(), Strings{count_message});
  ASSERT_EQ(Solve("2", "1 1 3 1 -1 1"), solved);
  EXPECT_EQ(Solve("2", "1 1 2 2 2 4"), Strings{});
  EXPECT_EQ(Messages(), Strings{"方程组无唯一解。"});
  EXPECT_EQ(Solve("1", "0 5"), Strings{});
  EXPECT_EQ(Messages(), Strings{"方程组无唯一解。"});
}

// The number is exchanged before the text: the prompt stops the exchange, so
// the solve goes on with the number and the text it read before.
TEST_F(LinearSystemPageTest, AnEmptiedNumberOfVariablesPromptsAndTheSolveGoesOnWithTheLastFields) {
  ASSERT_EQ(Solve("1", "4 2"), Strings{"x0 = 0.5"});
  EXPECT_EQ(Solve("", "2 3"), Strings{"x0 = 0.5"});
  EXPECT_EQ(Messages("Mathloom", MB_ICONEXCLAMATION), Strings{"请输入一个整数。"});
}

TEST_F(LinearSystemPageTest, EnterSolvesFromTheNumberAndTheButtonAndBreaksALineInTheMatrix) {
  Fill(IDC_LINSYS_TEXT, "1 1 3");
  mfc::testing::PressKey(VK_RETURN);
  mfc::testing::TypeText("1 -1 1");
  EXPECT_EQ(Text(IDC_LINSYS_TEXT), "1 1 3\r\n1 -1 1");
  EXPECT_EQ(ListItems(IDC_LINSYS_SOLUTIONS), Strings{});
  Fill(IDC_LINSYS_VARIABLES, "2");
  Enter(IDC_LINSYS_VARIABLES);
  EXPECT_EQ(ListItems(IDC_LINSYS_SOLUTIONS), (Strings{"x0 = 2", "x1 = 1"}));
  Fill(IDC_LINSYS_VARIABLES, "1");
  Enter(IDC_LINSYS_SOLVE);
  EXPECT_EQ(ListItems(IDC_LINSYS_SOLUTIONS), Strings{"x0 = 1"});
  EXPECT_TRUE(Messages().empty());
}

// About 150 KB of coefficients with fifteen digits, as a user pastes them.
TEST_F(LinearSystemPageTest, APastedSystemOf100EquationsIsSolved) {
  std::string system;
  for (int i = 0; i < 100; ++i) {
    for (int j = 0; j < 100; ++j) system += i == j ? "2.00000000000000 " : "0.00000000000001 ";
    system += "4.00000000000099\r\n";
  }
  ASSERT_GT(system.size(), 150000u);
  Fill(IDC_LINSYS_VARIABLES, "100");
  Paste(IDC_LINSYS_TEXT, system);
  EXPECT_EQ(Text(IDC_LINSYS_TEXT), system);
  Press(IDC_LINSYS_SOLVE);
  EXPECT_TRUE(Messages().empty());
  Strings lines = ListItems(IDC_LINSYS_SOLUTIONS);
  ASSERT_EQ(lines.size(), 100u);
  EXPECT_EQ(lines[0], "x0 = 2");
  EXPECT_EQ(lines[1], "x1 = 2");
  EXPECT_EQ(lines[2], "x10 = 2");
  EXPECT_EQ(lines[99], "x99 = 2");
}

}  // namespace
