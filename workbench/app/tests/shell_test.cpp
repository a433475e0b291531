// SPDX-License-Identifier: GPL-3.0-or-later
// The shell as a user meets it: the start-up state, the tool bar with its two
// pages and tooltips, and the thirteen pages shown by its buttons.
#include <gtest/gtest.h>

#include "platform/mfc/testing/mfc_testing.h"
#include "workbench/app/main_frame.h"
#include "workbench/app/mathloom_app.h"
#include "workbench/app/mathloom_view.h"
#include "workbench/resources/resource.h"

namespace {

using mfc::testing::Click;
using mfc::testing::Process;

// Runs the application's own frame and view under simulated mouse and keyboard input and checks
// what the windows then report. The fixture starts a new application for each test and destroys
// its main window afterwards. Tests name a button by its command; the fixture finds its position
// on the tool bar page now shown and clicks its centre. A command on the other tool bar page can
// therefore be clicked only after ID_TOOLBAR_NEXT or ID_TOOLBAR_PREV.
const UINT kPage1[] = {ID_SHOW_COVER,         ID_SHOW_CALCULATOR, ID_SHOW_MATRIX,
                       ID_SHOW_DETERMINANT,   ID_SHOW_CALCULUS,   ID_SHOW_SERIES,
                       ID_SHOW_LINEAR_SYSTEM, ID_SHOW_STATISTICS, ID_SHOW_CUSTOM_EXPR,
                       ID_TOOLBAR_NEXT};
const UINT kPage2[] = {ID_TOOLBAR_PREV, ID_SHOW_GRAPH, ID_SHOW_CONSTANTS, ID_SHOW_POLYNOMIAL,
                       ID_SHOW_LOGIC};

// index is the page's slot in the view, not the button's place on the tool bar: the cover has the
// first button but slot 11.
struct PageCommand {
  UINT command;
  int index;
  bool secondToolbarPage;
};
// Sorted by slot, which makes the tool bar turn forward for slot 8, back for the cover at 11 and
// forward again for 12.
const PageCommand kCommands[] = {
    {ID_SHOW_CALCULATOR, 0, false},  {ID_SHOW_MATRIX, 1, false},
    {ID_SHOW_DETERMINANT, 2, false}, {ID_SHOW_CALCULUS, 3, false},
    {ID_SHOW_SERIES, 4, false},      {ID_SHOW_LINEAR_SYSTEM, 5, false},
    {ID_SHOW_STATISTICS, 6, false},  {ID_SHOW_CUSTOM_EXPR, 7, false},
    {ID_SHOW_GRAPH, 8, true},        {ID_SHOW_CONSTANTS, 9, true},
    {ID_SHOW_POLYNOMIAL, 10, true},  {ID_SHOW_COVER, 11, false},
    {ID_SHOW_LOGIC, 12, true},
};

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mfc::testing::EnsureApplication();
    // A failure here skips the test body, but TearDown still runs, hence its check for a null main
    // window.
    ASSERT_TRUE(app.InitInstance());
    frame = static_cast<CMainFrame*>(app.m_pMainWnd);
    view = static_cast<CMathloomView*>(frame->GetActiveView());
    // The window must be on screen before a test starts: a child window counts as visible only
    // while its parents are.
    mfc::testing::ShowAndActivate(frame);
  }
  void TearDown() override {
    if (app.m_pMainWnd) app.m_pMainWnd->DestroyWindow();
  }

  // A page not made yet is not shown: asking for it would make it.
  std::vector<int> VisiblePages() const {
    std::vector<int> shown;
    for (int i = 0; i < view->PageCount(); ++i) {
      if (view->MadePage(i) && view->MadePage(i)->IsWindowVisible()) shown.push_back(i);
    }
    return shown;
  }
  CPoint ButtonCenter(int position) {
    CRect rect;
    frame->ToolBar().GetItemRect(position, &rect);
    return rect.CenterPoint();
  }
  int PositionOf(UINT command) {
    for (int i = 0; i < frame->ToolBar().GetCount(); ++i) {
      if (frame->ToolBar().GetItemID(i) == command) return i;
    }
    return -1;
  }
  void ClickButton(UINT command) {
    int position = PositionOf(command);
    ASSERT_GE(position, 0) << command;
    Click(&frame->ToolBar(), ButtonCenter(position));
  }
  void ExpectOneTipPerButton(const UINT* commands, int count) {
    CToolTipCtrl& tips = frame->ToolTips();
    EXPECT_EQ(tips.GetToolCount(), count);
    for (int i = 0; i < count; ++i) {
      CString text;
      EXPECT_TRUE(tips.HitTest(&frame->ToolBar(), ButtonCenter(i), &text)) << i;
      EXPECT_EQ(text, FrameTooltipText(commands[i])) << i;
    }
  }

  CMathloomApp app;
  CMainFrame* frame = nullptr;
  CMathloomView* view = nullptr;
};

TEST_F(ShellTest, StartsAsAFixedWindowWithTheCoverShown) {
  CString title, full;
  AfxLoadString(IDR_MAINFRAME, full);
  // The resource string holds several fields separated by line feeds; field 0 is the window title.
  AfxExtractSubString(title, full, 0);
  EXPECT_EQ(mfc::testing::WindowText(frame), title);
  EXPECT_EQ(title.Left(14), "Mathloom 1.63 ");
  EXPECT_EQ(frame->GetStyle() & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0u);
  // WS_VISIBLE is masked out because SetUp has already shown the window.
  EXPECT_EQ(frame->GetStyle() & ~WS_VISIBLE,
            WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
  EXPECT_EQ(frame->GetMenu(), nullptr);
  CRect client;
  frame->GetClientRect(&client);
  // 6 is a border of 3 on both sides; 25 is the same 6 plus a caption of 19.
  EXPECT_EQ(client.Width(), 600 - 6);  // the 600 x 464 window less its frame and caption
  EXPECT_EQ(client.Height(), 464 - 25);
  EXPECT_EQ(VisiblePages(), std::vector<int>{CMathloomView::kCoverPage});
  // The pages fill the view exactly.
  CRect page, view_client;
  // Slot 0 is hidden behind the cover at this point, but a hidden window still has its size.
  view->Page(0)->GetWindowRect(&page);
  view->GetClientRect(&view_client);
  EXPECT_EQ(page.Width(), 590);
  EXPECT_EQ(page.Height(), 378);
  EXPECT_GE(view_client.Height(), 378);
  // A screen reader is told the same: a frame with its title that cannot be resized.
  mfc::testing::AccessibleView seen = mfc::testing::Accessible(frame);
  EXPECT_EQ(seen.role, "frame");
  EXPECT_EQ(seen.name, title);
  EXPECT_FALSE(seen.resizable);
}

TEST_F(ShellTest, ToolbarPageOneHasTenButtonsWithOneTipEach) {
  ASSERT_EQ(frame->ToolBar().GetCount(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(frame->ToolBar().GetItemID(i), kPage1[i]);
  CRect first;
  frame->ToolBar().GetItemRect(0, &first);
  EXPECT_EQ(first.Width(), 55);
  EXPECT_EQ(first.Height(), 54);
  ExpectOneTipPerButton(kPage1, 10);
  EXPECT_EQ(frame->ToolTips().GetDelayTime(TTDT_AUTOPOP), 6000);
  EXPECT_EQ(frame->ToolTips().GetMaxTipWidth(), 300);
}

TEST_F(ShellTest, EveryPageCommandShowsItsPageOnlyAndGivesItTheFocus) {
  // Follows which tool bar page is showing, starting with the first, so that a switch is clicked
  // only when the next command needs it.
  bool second_page = false;
  for (const PageCommand& c : kCommands) {
    if (c.secondToolbarPage != second_page) {
      ClickButton(second_page ? ID_TOOLBAR_PREV : ID_TOOLBAR_NEXT);
      second_page = c.secondToolbarPage;
    }
    ClickButton(c.command);
    EXPECT_EQ(VisiblePages(), std::vector<int>{c.index}) << c.command;
    CWnd* focus = CWnd::GetFocus();
    CDialog* page = view->Page(c.index);
    // A page without a control that Tab can reach has nothing to give the focus to, so the focus
    // is not checked there.
    if (page->GetNextDlgTabItem(nullptr)) {
      EXPECT_TRUE(focus && page->IsChild(focus)) << c.command;
    }
  }
}

TEST_F(ShellTest, SwitchingTheToolbarPageChangesItsTipsButNotTheModulePage) {
  ClickButton(ID_TOOLBAR_NEXT);
  ASSERT_EQ(frame->ToolBar().GetCount(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(frame->ToolBar().GetItemID(i), kPage2[i]);
  ExpectOneTipPerButton(kPage2, 5);
  // Where buttons 6 to 10 of the first page were, nothing has a tip now.
  CRect sixth;
  // Item 4 is the last button of this page. With 55-pixel buttons starting at x = 0 its right edge
  // is 275, and the probes fall at 280, 335, 390, 445 and 500, one in each empty place.
  frame->ToolBar().GetItemRect(4, &sixth);
  for (int x = sixth.right + 5; x < 550; x += 55) {
    EXPECT_FALSE(
        frame->ToolTips().HitTest(&frame->ToolBar(), CPoint(x, sixth.CenterPoint().y), nullptr))
        << x;
  }
  EXPECT_EQ(VisiblePages(), std::vector<int>{CMathloomView::kCoverPage});
  ClickButton(ID_TOOLBAR_PREV);
  ASSERT_EQ(frame->ToolBar().GetCount(), 10);
  ExpectOneTipPerButton(kPage1, 10);
}

TEST_F(ShellTest, HoveringOverAButtonPopsItsTipUp) {
  mfc::testing::MouseMove(&frame->ToolBar(), ButtonCenter(1));
  // A tip appears only after the pointer has rested for a while, so messages are processed for
  // that time before asking.
  Process(700);
  CString text;
  EXPECT_TRUE(frame->ToolTips().GetCurrentTool(&text));
  EXPECT_EQ(text, FrameTooltipText(ID_SHOW_CALCULATOR));
}

TEST_F(ShellTest, TextTypedIntoAPageSurvivesShowingAnotherPage) {
  ClickButton(ID_SHOW_CALCULATOR);
  // The typed text goes to whichever control has the focus, so this must hold before TypeText.
  EXPECT_EQ(mfc::testing::FocusId(), IDC_CALC_INPUT);
  mfc::testing::TypeText("1+2");
  ClickButton(ID_SHOW_MATRIX);
  EXPECT_EQ(VisiblePages(), std::vector<int>{1});
  ClickButton(ID_SHOW_CALCULATOR);
  EXPECT_EQ(mfc::testing::ItemText(view->Page(0), IDC_CALC_INPUT), "1+2");
  EXPECT_EQ(mfc::testing::FocusId(), IDC_CALC_INPUT);
  // The page already shown stays shown when chosen again.
  ClickButton(ID_SHOW_CALCULATOR);
  EXPECT_EQ(VisiblePages(), std::vector<int>{0});
}

// Coming back to a page puts the caret where the user left it, whichever
// page was shown in between and whichever way round their slots lie.
TEST_F(ShellTest, APageShownAgainGivesTheFocusBackToTheControlThatHadIt) {
  ClickButton(ID_SHOW_CALCULATOR);
  mfc::testing::PressKey(VK_TAB);  // to the result line
  mfc::testing::PressKey(VK_TAB);  // to the history
  ASSERT_EQ(mfc::testing::FocusId(), IDC_CALC_HISTORY);
  ClickButton(ID_SHOW_MATRIX);
  mfc::testing::PressKey(VK_TAB);  // from the matrix text to its name
  ASSERT_EQ(mfc::testing::FocusId(), IDC_MATRIX_NAME);
  // Slot 0 is returned to from the higher slot 1, and slot 1 below from the lower slot 0, which
  // covers both directions.
  ClickButton(ID_SHOW_CALCULATOR);
  EXPECT_EQ(mfc::testing::FocusId(), IDC_CALC_HISTORY);
  ClickButton(ID_SHOW_MATRIX);
  EXPECT_EQ(mfc::testing::FocusId(), IDC_MATRIX_NAME);
}

TEST_F(ShellTest, AboutCommandReachesTheApplicationAndShowsTheModalBox) {
  CString caption;
  mfc::SetModalDialogHook([&](CDialog& about) {
    caption = mfc::testing::WindowText(&about);
    mfc::testing::PressKey(VK_RETURN);
  });
  frame->SendMessage(WM_COMMAND, ID_APP_ABOUT);
  mfc::SetModalDialogHook(nullptr);
  EXPECT_EQ(caption, "关于 Mathloom");
}

TEST_F(ShellTest, ClosingTheWindowDestroysTheFrameWithItsPages) {
  // After this, frame and view point to destroyed windows and must not be used; TearDown sees the
  // null main window and does nothing.
  frame->SendMessage(WM_CLOSE);
  EXPECT_EQ(app.m_pMainWnd, nullptr);
}

// The page keys go through the key pipeline from wherever the focus is, in
// the tool bar's order and around its ends, turning the tool bar to the half
// of the page shown; the shown page's button is the one checked, as a screen
// reader reads it.
TEST_F(ShellTest, CtrlPageKeysWalkThePagesInToolbarOrder) {
  const int order[] = {CMathloomView::kCoverPage, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
  auto expect_shown = [&](int index, const char* after) {
    EXPECT_EQ(VisiblePages(), std::vector<int>{index}) << after;
    const UINT command = CMathloomView::PageCommand(index);
    const int position = PositionOf(command);
    ASSERT_GE(position, 0) << after << ": the tool bar shows the page's half";
    for (int i = 0; i < frame->ToolBar().GetCount(); ++i) {
      const UINT id = frame->ToolBar().GetItemID(i);
      const bool page_button = CMathloomView::PageOfCommand(id) >= 0;
      const int child = i;  // the bar has no separators
      const mfc::testing::AccessibleChild seen =
          mfc::testing::AccessibleChildAt(&frame->ToolBar(), child);
      EXPECT_EQ(seen.checkable, page_button) << after << " button " << i;
      EXPECT_EQ(seen.checked, i == position) << after << " button " << i;
      EXPECT_EQ(frame->ToolBar().SendMessage(TB_ISBUTTONCHECKED, id) != 0, i == position)
          << after << " button " << i;
    }
  };
  expect_shown(CMathloomView::kCoverPage, "start");
  for (int step = 1; step <= 13; ++step) {
    mfc::testing::PressKey(VK_NEXT, MK_CONTROL);
    expect_shown(order[step % 13], "Ctrl+PgDn");
  }
  mfc::testing::PressKey(VK_PRIOR, MK_CONTROL);
  expect_shown(12, "Ctrl+PgUp around the start");
  mfc::testing::PressKey(VK_TAB, MK_CONTROL);
  expect_shown(CMathloomView::kCoverPage, "Ctrl+Tab around the end");
  mfc::testing::PressKey(VK_TAB, MK_CONTROL);
  mfc::testing::PressKey(VK_TAB, MK_CONTROL);
  expect_shown(1, "Ctrl+Tab");
  // From inside a page's edit too; Ctrl+Shift+Tab goes back.
  mfc::testing::PressKey(VK_TAB, MK_CONTROL | MK_SHIFT);
  expect_shown(0, "Ctrl+Shift+Tab");
  EXPECT_EQ(mfc::testing::FocusId(), IDC_CALC_INPUT);
  // A click keeps the checked button with the page.
  ClickButton(ID_SHOW_SERIES);
  expect_shown(4, "a click");
}

TEST_F(ShellTest, CtrlQClosesTheWindow) {
  mfc::testing::MessageBoxRecorder boxes;
  mfc::testing::PressKey('Q', MK_CONTROL);
  Process();
  EXPECT_EQ(app.m_pMainWnd, nullptr);  // nothing unsaved: closed at once
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
