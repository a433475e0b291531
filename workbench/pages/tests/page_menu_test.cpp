// SPDX-License-Identifier: GPL-3.0-or-later
// The menu every page shares, as a user opens it: a right click on a page's
// background, the Menu key or Shift+F10 shows the items the features added,
// checked where they say so, and runs the one picked; a click on a control
// or the keys in an edit leave the menu closed.
#include "workbench/pages/page_menu.h"

#include <string>

#include "workbench/pages/tests/page_fixture.h"

namespace {

using mfc::testing::PopupMenuAnswers;
using mfc::testing::PressKey;
using mfc::testing::RightClick;

class PageMenuTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    frame_->PageContextMenu().Add({"第一项(&A)", [this] { ++first_runs_; }, {}});
    frame_->PageContextMenu().Add(
        {"可选项(&B)", [this] { checked_ = !checked_; }, [this] { return checked_; }});
  }

  int first_runs_ = 0;
  bool checked_ = true;
};

TEST_F(PageMenuTest, ARightClickOnAnyPagesBackgroundShowsTheItemsAndRunsThePickedOne) {
  PopupMenuAnswers menus;
  const struct {
    UINT command;
    int index;
  } pages[] = {{ID_SHOW_COVER, 11}, {ID_SHOW_CALCULUS, 3}, {ID_SHOW_GRAPH, 8}};
  for (const auto& shown : pages) {
    CDialog* page = ShowPage(shown.command, shown.index);
    menus.answers.push_back("第一项(&A)");
    RightClick(page, CPoint(2, 2));
  }
  ASSERT_EQ(menus.tracked.size(), 3u);
  EXPECT_EQ(first_runs_, 3);
  // The program's own items first (the session's check item unchecked at
  // first), then the ones added here, in their order.
  const auto& items = menus.tracked.back();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].text, "显示图形(F2)");
  EXPECT_EQ(items[1].text, "退出时保留会话(&K)");
  EXPECT_EQ(items[1].flags & (MF_CHECKED | MF_USECHECKBITMAPS), MF_USECHECKBITMAPS);
  EXPECT_EQ(items[2].text, "第一项(&A)");
  EXPECT_EQ(items[2].flags & (MF_CHECKED | MF_USECHECKBITMAPS), 0u);
  EXPECT_EQ(items[3].text, "可选项(&B)");
  EXPECT_EQ(items[3].flags & (MF_CHECKED | MF_USECHECKBITMAPS), MF_CHECKED | MF_USECHECKBITMAPS);

  // Picking the check item turns it off; the next menu shows it unchecked.
  CDialog* page = view_->Page(8);
  menus.answers.push_back("可选项(&B)");
  RightClick(page, CPoint(2, 2));
  EXPECT_FALSE(checked_);
  RightClick(page, CPoint(2, 2));
  EXPECT_EQ(menus.tracked.back()[3].flags & MF_CHECKED, 0u);
  EXPECT_EQ(first_runs_, 3);  // closed without a choice: nothing ran
}

TEST_F(PageMenuTest, TheMenuKeyAndShiftF10OpenItExceptInAnEditWhichKeepsItsOwn) {
  PopupMenuAnswers menus;
  CDialog* page = ShowPage(ID_SHOW_CALCULUS, 3);
  CWnd* button = page->GetDlgItem(IDC_INTEGRATE);
  button->SetFocus();
  PressKey(VK_APPS);
  PressKey(VK_F10, MK_SHIFT);
  EXPECT_EQ(menus.tracked.size(), 2u);
  PressKey(VK_F10);  // F10 alone is not the menu's key
  EXPECT_EQ(menus.tracked.size(), 2u);

  page->GetDlgItem(IDC_INTEGRAND)->SetFocus();
  PressKey(VK_APPS);
  PressKey(VK_F10, MK_SHIFT);
  EXPECT_EQ(menus.tracked.size(), 2u);
}

TEST_F(PageMenuTest, ARightClickOnAControlIsTheControlsOwn) {
  PopupMenuAnswers menus;
  CDialog* page = ShowPage(ID_SHOW_CALCULUS, 3);
  RightClick(page->GetDlgItem(IDC_INTEGRATE), CPoint(3, 3));
  EXPECT_TRUE(menus.tracked.empty());
}

}  // namespace
