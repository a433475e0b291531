// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics page as a user drives it: the numbers typed or pasted, one
// of the ten statistics chosen in the list, the result by the button or by
// Enter, and its message.
#include <string>
#include <vector>

#include "workbench/pages/tests/numeric_page_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// Drives the statistics page through its controls: each test fills in numbers, chooses a
// statistic, triggers the computation, then reads the result field and the messages. This list
// gives the expected order of the combo box entries, and the tests choose a statistic by its
// position here, so index 2 is the sum and index 7 the n-1 standard deviation. The page keeps its
// choice and its last result from one computation to the next within a test, and several tests
// rely on that.
const Strings kStatistics = {"最大数",     "最小数",     "累加",      "累乘",         "算术平均数",
                             "几何平均数", "平方平均数", "n-1标准差", "相对标准偏差", "标准差"};

class StatisticsPageTest : public NumericPageTest {
 protected:
  void SetUp() override {
    NumericPageTest::SetUp();
    Open(ID_SHOW_STATISTICS, 6);
  }

  // A negative kind leaves the list as it is, so the page computes with the earlier choice, or
  // with none if nothing has been chosen yet.
  std::string Compute(int kind, const char* numbers) {
    Fill(IDC_STAT_DATA, numbers);
    if (kind >= 0) Choose(IDC_STAT_KIND, kind);
    Press(IDC_STAT_COMPUTE);
    return Text(IDC_STAT_RESULT);
  }
};

TEST_F(StatisticsPageTest, StartsWithTheTenStatisticsNoneChosenAndAnEmptyNote) {
  EXPECT_EQ(ComboItems(IDC_STAT_KIND), kStatistics);
  EXPECT_EQ(Chosen(IDC_STAT_KIND), -1);
  EXPECT_EQ(Text(IDC_STAT_NOTE), "");
  EXPECT_EQ(Text(IDC_STAT_RESULT), "0");
}

// The edit box is expected to be read under the prompt's text, which is why the first two rows
// carry the same words.
TEST_F(StatisticsPageTest, ScreenReadersReadTheFieldsByTheirLabelsAndAnEmptyNote) {
  ExpectScreenReadersRead({
      {IDC_STAT_PROMPT, "label", "请在下面的编辑框中输入要进行统计的数据"},
      {IDC_STAT_DATA, "text", "请在下面的编辑框中输入要进行统计的数据"},
      {IDC_STAT_KIND, "combo box", "统计计算"},
      {IDC_STAT_COMPUTE, "push button", "统计(S)"},
      {IDC_STAT_NOTE, "label", ""},
  });
}

TEST_F(StatisticsPageTest, NoStatisticChosenGivesZero) {
  EXPECT_EQ(Compute(-1, "1 2 3 4"), "0");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(StatisticsPageTest, TheTenStatisticsOfOneToFour) {
  // Indexed by kind, in step with kStatistics. The deviations tell the two divisors apart: the
  // squares around the mean 2.5 sum to 5, so kind 7 is the root of 5/3, kind 9 the root of 5/4,
  // and kind 8 is 1.29099 / 2.5.
  const char* results[] = {"4",
                           "1",
                           "10",
                           "24",
                           "2.5",
                           "2.21336383940064",
                           "2.73861278752583",
                           "1.29099444873581",
                           "0.516397779494322",
                           "1.11803398874989"};
  for (int kind = 0; kind < 10; ++kind)
    EXPECT_EQ(Compute(kind, "1 2 3 4"), results[kind]) << kStatistics[kind];
  EXPECT_TRUE(Messages().empty());
}

TEST_F(StatisticsPageTest, WhatTheArithmeticGivesIsShownAndReadBackWithoutAPrompt) {
  struct Case {
    int kind;
    const char* numbers;
    const char* result;
  };
  // The geometric mean takes the n-th root of the product: "-2 8" asks for the square root of -16,
  // while "-8" alone is a first root and comes back unchanged. The product of two 1e200 overflows
  // a double.
  const Case cases[] = {
      {7, "5", "1.#QNAN"},  // 0 / 0
      {8, "5", "1.#QNAN"},    {9, "5", "0"},   {4, "5", "5"},
      {5, "5", "5"},          {6, "-5", "5"},  {8, "-1 1", "1.#INF"},  // the mean is 0
      {5, "-2 8", "1.#QNAN"}, {5, "-8", "-8"}, {3, "1e200 1e200", "1.#INF"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Compute(c.kind, c.numbers), c.result) << c.numbers << " " << kStatistics[c.kind];
  EXPECT_TRUE(Messages().empty());
}

TEST_F(StatisticsPageTest, NoNumbersShowTheMessageAndLeaveTheResult) {
  // Leaves the sum chosen and "3" on show, so the loop can pass -1 and see whether a refused input
  // disturbs either.
  ASSERT_EQ(Compute(2, "1 2"), "3");
  // Nothing at all, a lone comma, and a full-width comma with blanks and a line break all count as
  // no numbers.
  for (const char* numbers : {"", ",", " ，\r\n"}) {
    EXPECT_EQ(Compute(-1, numbers), "3") << numbers;
    EXPECT_EQ(Messages(), Strings{"请输入要统计的数据。"});
  }
}

TEST_F(StatisticsPageTest, EnterComputesFromTheListAndTheButtonAndBreaksALineInTheNumbers) {
  Fill(IDC_STAT_DATA, "1");
  // Enter in the numbers breaks the line and computes nothing, so the result is still the initial
  // "0" below.
  mfc::testing::PressKey(VK_RETURN);
  mfc::testing::TypeText("2");
  EXPECT_EQ(Text(IDC_STAT_DATA), "1\r\n2");
  EXPECT_EQ(Text(IDC_STAT_RESULT), "0");
  // The sum and then the maximum are chosen so that each Enter must change the result: 1 + 2 gives
  // 3 from the list, and the button then gives 2.
  Choose(IDC_STAT_KIND, 2);
  mfc::testing::PressKey(VK_RETURN);
  EXPECT_EQ(Text(IDC_STAT_RESULT), "3");
  Choose(IDC_STAT_KIND, 0);
  Enter(IDC_STAT_COMPUTE);
  EXPECT_EQ(Text(IDC_STAT_RESULT), "2");
  EXPECT_TRUE(Messages().empty());
}

// A mebibyte of numbers, as a user pastes a column from elsewhere.
TEST_F(StatisticsPageTest, APastedMebibyteOfNumbersIsComputed) {
  std::string numbers;
  int count = 0;
  // The values cycle from 0.5 to 999.5. A thousand lines take 6890 bytes, so a mebibyte holds over
  // 150 full cycles and both extremes are certain to occur.
  while (numbers.size() < 1024 * 1024) {
    numbers += std::to_string(count % 1000) + ".5\r\n";
    ++count;
  }
  Paste(IDC_STAT_DATA, numbers);
  // Shows that the edit box kept the whole paste; a cut text could still give the right minimum
  // and maximum.
  EXPECT_EQ(Text(IDC_STAT_DATA).size(), numbers.size());
  Choose(IDC_STAT_KIND, 1);
  Press(IDC_STAT_COMPUTE);
  EXPECT_EQ(Text(IDC_STAT_RESULT), "0.5");
  Choose(IDC_STAT_KIND, 0);
  Press(IDC_STAT_COMPUTE);
  EXPECT_EQ(Text(IDC_STAT_RESULT), "999.5");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(StatisticsPageTest, ATextBeyondFourMebibytesIsRefusedWithItsMessage) {
  // Four mebibytes of blanks and one digit are 4194305 bytes, one past the limit. The text does
  // hold a valid number, so only its length can cause the refusal.
  std::string numbers(4 * 1024 * 1024, ' ');
  numbers += "1";
  Paste(IDC_STAT_DATA, numbers);
  EXPECT_EQ(Text(IDC_STAT_DATA).size(), numbers.size());
  Choose(IDC_STAT_KIND, 2);
  Press(IDC_STAT_COMPUTE);
  EXPECT_EQ(Messages(), Strings{"输入的文本太长，不能超过4MB。"});
  EXPECT_EQ(Text(IDC_STAT_RESULT), "0");
}

}  // namespace
