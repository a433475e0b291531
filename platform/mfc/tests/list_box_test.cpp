// SPDX-License-Identifier: GPL-3.0-or-later
// A list box tells its parent of a selection the user made once that
// selection is in place, whether it came from the mouse or the keyboard.
#include <vector>

#include "platform/mfc/tests/form_fixture.h"

namespace {

using mfc::testing::Click;
using mfc::testing::PressKey;
using mfc::testing::RowCenter;

class ListBoxTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    for (const char* row : {"one", "two", "three"}) form.historyList.AddString(row);
  }
};

TEST_F(ListBoxTest, TheFirstClickNotifiesWithTheClickedRowSelected) {
  ASSERT_EQ(form.historyList.GetCurSel(), LB_ERR);
  Click(&form.historyList, RowCenter(&form.historyList, 1));
  Click(&form.historyList, RowCenter(&form.historyList, 2));
  EXPECT_EQ(form.historySelections, (std::vector<int>{1, 2}));
}

TEST_F(ListBoxTest, TheFirstArrowKeySelectsTheFirstRowThenEachKeyMovesOne) {
  Focus(IDC_HISTORY);
  ASSERT_EQ(form.historyList.GetCurSel(), LB_ERR);
  PressKey(VK_DOWN);
  PressKey(VK_DOWN);
  PressKey(VK_DOWN);
  PressKey(VK_DOWN);  // on the last row already: nothing changes
  PressKey(VK_UP);
  EXPECT_EQ(form.historySelections, (std::vector<int>{0, 1, 2, 1}));
  EXPECT_EQ(form.historyList.GetCurSel(), 1);
}

TEST_F(ListBoxTest, ASelectionTheProgramSetsIsNotNotified) {
  form.historyList.SetCurSel(2);
  form.historyList.SetCurSel(-1);
  EXPECT_TRUE(form.historySelections.empty());
  EXPECT_EQ(form.historyList.GetCurSel(), LB_ERR);
}

}  // namespace
