// SPDX-License-Identifier: GPL-3.0-or-later
// The determinant page as a user drives it: the order and the elements typed
// or pasted, the value by the button or by Enter, and its messages.
#include <string>
#include <vector>

#include "workbench/pages/tests/numeric_page_fixture.h"

namespace {

using Strings = std::vector<std::string>;

class DeterminantPageTest : public NumericPageTest {
 protected:
  void SetUp() override {
    NumericPageTest::SetUp();
    Open(ID_SHOW_DETERMINANT, 2);
  }

  // Returns what the value field shows afterwards. A refused evaluation leaves the field alone, so
  // the caller then gets the value of the evaluation before.
  std::string Evaluate(const char* order, const char* elements) {
    Fill(IDC_DET_ORDER, order);
    Fill(IDC_DET_TEXT, elements);
    Press(IDC_DET_EVALUATE);
    return Text(IDC_DET_VALUE);
  }
};

TEST_F(DeterminantPageTest, ScreenReadersReadTheFieldsByTheirLabels) {
  ExpectScreenReadersRead({
      {IDC_DET_PROMPT, "label", "请在下面的编辑框中输入行列式"},
      {IDC_DET_TEXT, "text", "请在下面的编辑框中输入行列式"},
      {IDC_DET_ORDER, "text", "阶数"},
      {IDC_DET_EVALUATE, "push button", "求值(A)"},
  });
}

TEST_F(DeterminantPageTest, ValuesWithFifteenDigits) {
  struct Case {
    const char* order;
    const char* elements;
    const char* value;
  };
  // Results too small for the display come out as 0: 0.00000000001 does, and so does 0.0001 cubed.
  // In the last case full-width and doubled commas separate numbers without adding an empty
  // element, so 1*4-2*3 is still -2.
  const Case cases[] = {
      {"2", "1 2 3 4", "-2"},
      {"2", "0 1 1 0", "-1"},  // one row swap
      {"3", "1 2 3 4 5 6 7 8 9", "0"},
      {"1", "5", "5"},
      {"1", "0.00000000001", "0"},
      {"3", "0.0001 0 0 0 0.0001 0 0 0 0.0001", "0"},
      {"2", "1 2 3 4 5", "-2"},  // the fifth number is not read
      {"1", "3.14159265358979323", "3.14159265358979"},
      {"2", "1，2,,3 4", "-2"},
  };
  for (const Case& c : cases) EXPECT_EQ(Evaluate(c.order, c.elements), c.value) << c.elements;
  EXPECT_TRUE(Messages().empty());
}

TEST_F(DeterminantPageTest, RefusalsLeaveTheValueAsItWas) {
  Press(IDC_DET_EVALUATE);
  EXPECT_EQ(Messages(), Strings{"请输入行列式的阶数。"});
  EXPECT_EQ(Evaluate("2", "1 2 3 4"), "-2");
  // Order 3 needs nine numbers and gets eight; -2 is the value left from the line above.
  EXPECT_EQ(Evaluate("3", "1 2 3 4 5 6 7 8"), "-2");
  EXPECT_EQ(Messages(), Strings{"行列式元素输入错误，个数不正确。"});
  EXPECT_EQ(Evaluate("101", "1"), "-2");
  EXPECT_EQ(Messages(), Strings{"行列式的阶数必须在1到100之间。"});
  // An order of 0 counts as not entered, so it gets the first message and not the one about the
  // range.
  EXPECT_EQ(Evaluate("0", "1"), "-2");
  EXPECT_EQ(Messages(), Strings{"请输入行列式的阶数。"});
}

TEST_F(DeterminantPageTest, AnEmptiedOrderPromptsAndTheEvaluationGoesOnWithThePreviousOne) {
  EXPECT_EQ(Evaluate("2", "1 2 3 4"), "-2");
  // The order stays 2, so 2*2-0*0 gives 4 and the 7 is not read.
  EXPECT_EQ(Evaluate("", "2 0 0 2 7"), "4");
  EXPECT_EQ(Messages("Mathloom", MB_ICONEXCLAMATION), Strings{"请输入一个整数。"});
}

TEST_F(DeterminantPageTest, EnterEvaluatesFromTheOrderAndTheButtonAndBreaksALineInTheElements) {
  Fill(IDC_DET_TEXT, "1 2");
  // In the elements Enter only breaks the line, so the value is still the 0 the page started with.
  mfc::testing::PressKey(VK_RETURN);
  mfc::testing::TypeText("3 4");
  EXPECT_EQ(Text(IDC_DET_TEXT), "1 2\r\n3 4");
  EXPECT_EQ(Text(IDC_DET_VALUE), "0");
  Fill(IDC_DET_ORDER, "2");
  Enter(IDC_DET_ORDER);
  EXPECT_EQ(Text(IDC_DET_VALUE), "-2");
  // With order 1 only the first element counts, so the value changes from -2 to 1 and shows that
  // Enter on the button evaluated again.
  Fill(IDC_DET_ORDER, "1");
  Enter(IDC_DET_EVALUATE);
  EXPECT_EQ(Text(IDC_DET_VALUE), "1");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(DeterminantPageTest, APastedIdentityOfOrder100IsOne) {
  std::string identity;
  for (int i = 0; i < 100; ++i) {
    for (int j = 0; j < 100; ++j) identity += i == j ? "1 " : "0 ";
    identity += "\r\n";
  }
  Fill(IDC_DET_ORDER, "100");
  Paste(IDC_DET_TEXT, identity);
  // The text is 100 lines of 202 characters; comparing it shows that the paste was not cut short.
  EXPECT_EQ(Text(IDC_DET_TEXT), identity);
  Press(IDC_DET_EVALUATE);
  EXPECT_EQ(Text(IDC_DET_VALUE), "1");
}

// The value field shows what the arithmetic gives; reading it back at the next
// evaluation must not stop at the number prompt.
TEST_F(DeterminantPageTest, AnInfiniteValueIsShownAndReadBackWithoutAPrompt) {
  // The product 1e400 is beyond the range of a double and becomes infinite.
  EXPECT_EQ(Evaluate("2", "1e200 0 0 1e200"), "1.#INF");
  EXPECT_EQ(Evaluate("2", "-1e200 0 0 1e200"), "-1.#INF");
  EXPECT_EQ(Evaluate("1", "7"), "7");
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
