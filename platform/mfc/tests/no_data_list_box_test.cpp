// SPDX-License-Identifier: GPL-3.0-or-later
// A list box without data: its lines come from the row source when they are
// shown or asked for, however many there are, and it still answers the keys,
// the mouse and a screen reader as a list box does.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/mfc/testing/mfc_testing.h"
#include "platform/mfc/tests/test_resource.h"

namespace {

using mfc::testing::AccessibleChildAt;
using mfc::testing::AccessibleChildCount;
using mfc::testing::Click;
using mfc::testing::PressKey;
using mfc::testing::Process;
using mfc::testing::RowCenter;

// 67,108,865 lines, so the last index is 67,108,864. No line is stored: LineText makes each text
// when it is asked for.
constexpr int kManyRows = (1 << 26) + 1;

// Holds one list that selects and one that only moves a caret, and records what the first reports.
// The handler reads GetCurSel while the notification runs, so an entry in selections also shows
// that the selection was in place by then.
class RowsDialog : public CDialog {
 public:
  RowsDialog() : CDialog(IDD_ROWS) {}

  CNoDataListBox rows;
  CNoDataListBox caretOnly;
  std::vector<int> selections;  // the selection each LBN_SELCHANGE found
  int doubleClicks = 0;

  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, IDC_ROWS, rows);
    DDX_Control(dx, IDC_ROWS_NOSEL, caretOnly);
  }

 protected:
  afx_msg void OnRowsChange() { selections.push_back(rows.GetCurSel()); }
  afx_msg void OnRowsDoubleClick() { ++doubleClicks; }
  DECLARE_MESSAGE_MAP()
};

// Only IDC_ROWS is mapped; notifications from caretOnly leave selections and doubleClicks as they
// are.
BEGIN_MESSAGE_MAP(RowsDialog, CDialog)
ON_LBN_SELCHANGE(IDC_ROWS, OnRowsChange)
ON_LBN_DBLCLK(IDC_ROWS, OnRowsDoubleClick)
END_MESSAGE_MAP()

std::string LineText(int row) {
  return "line " + std::to_string(row);
}

class NoDataListBoxTest : public ::testing::Test {
 protected:
  // A failed ASSERT_TRUE here skips the test body, but TearDown still runs.
  void SetUp() override {
    mfc::testing::EnsureApplication();
    ASSERT_TRUE(host.CreateEx(0, "AfxFrame", "host", WS_OVERLAPPED | WS_CAPTION,
                              CRect(0, 0, 420, 300), nullptr, 0));
    ASSERT_TRUE(dialog.Create(IDD_ROWS, &host));
    mfc::testing::ShowAndActivate(&host);
    for (CNoDataListBox* list : {&dialog.rows, &dialog.caretOnly}) {
      // Both lists write to the same set, so a test that looks at asked clears it first and then
      // paints just one list. The source is set before the count, so there are no lines without a
      // source to answer for them.
      list->SetRowSource([this](int row) {
        asked.insert(row);
        return LineText(row);
      });
      list->SetCount(kManyRows);
    }
    Process();
  }
  // The windows go here, while asked still exists: as a member declared after dialog it is
  // destroyed before it, and the row source writes to it.
  void TearDown() override {
    dialog.DestroyWindow();
    host.DestroyWindow();
  }
  void Focus(CWnd& list) {
    list.SetFocus();
    Process();
  }
  // The lines the list shows at once: those below its highest top line.
  int VisibleRows(CListBox& list) {
    const int top = list.GetTopIndex();
    // Asks for a top line that is too low and relies on the list to stop at its highest one. With
    // 100 lines and room for 8, the top becomes 92 and 100 - 92 gives 8. The old top is put back,
    // so callers see no scrolling.
    list.SetTopIndex(list.GetCount() - 1);
    const int shown = list.GetCount() - list.GetTopIndex();
    list.SetTopIndex(top);
    return shown;
  }
  // Paints the list now, as the screen shows it.
  void Paint(CListBox& list) {
    CRect client;
    list.GetClientRect(&client);
    // The colour is not used; reading a pixel makes the list draw, and drawing asks the row source
    // for the shown lines.
    mfc::testing::PixelAt(&list, client.CenterPoint());
  }
  CString Text(CListBox& list, int row) {
    CString text;
    list.GetText(row, text);
    return text;
  }

  CWnd host;
  RowsDialog dialog;
  // Ordered, so begin() is the lowest line asked for and rbegin() the highest.
  std::set<int> asked;
};

TEST_F(NoDataListBoxTest, DrawsOnlyTheShownLinesAndAnswersAnyLineFromTheSource) {
  // Showing the window in SetUp may have asked for lines already.
  asked.clear();
  Paint(dialog.rows);
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(*asked.begin(), 0);
  EXPECT_LE(*asked.rbegin(), VisibleRows(dialog.rows));

  EXPECT_EQ(dialog.rows.GetCount(), kManyRows);
  EXPECT_EQ(Text(dialog.rows, kManyRows - 1), LineText(kManyRows - 1).c_str());
  EXPECT_EQ(dialog.rows.GetTextLen(12345), static_cast<int>(LineText(12345).size()));
  // The count itself is the first index past the end.
  EXPECT_EQ(dialog.rows.GetTextLen(kManyRows), LB_ERR);
  EXPECT_EQ(dialog.rows.AddString("kept nowhere"), LB_ERR);

  dialog.rows.ResetContent();
  EXPECT_EQ(dialog.rows.GetCount(), 0);
  EXPECT_EQ(AccessibleChildCount(&dialog.rows), 0);
}

TEST_F(NoDataListBoxTest, EndAndHomeReachTheLastAndFirstLinesAndDrawThem) {
  Focus(dialog.rows);
  const int shown = VisibleRows(dialog.rows);
  PressKey(VK_END);
  EXPECT_EQ(dialog.rows.GetCaretIndex(), kManyRows - 1);
  EXPECT_EQ(dialog.rows.GetCurSel(), kManyRows - 1);
  EXPECT_EQ(dialog.rows.GetTopIndex(), kManyRows - shown);
  asked.clear();
  Paint(dialog.rows);
  EXPECT_TRUE(asked.count(kManyRows - 1));
  EXPECT_FALSE(asked.count(0));

  PressKey(VK_HOME);
  EXPECT_EQ(dialog.rows.GetTopIndex(), 0);
  EXPECT_EQ(dialog.rows.GetCurSel(), 0);
  EXPECT_EQ(dialog.selections, (std::vector<int>{kManyRows - 1, 0}));
}

TEST_F(NoDataListBoxTest, ArrowAndPageKeysMoveTheCaretAsAListBoxDoes) {
  Focus(dialog.rows);
  const int shown = VisibleRows(dialog.rows);
  struct Step {
    UINT key;
    int caret;
    int top;
  };
  // The first arrow selects the caret's line; a page key first goes to the
  // far edge of the shown lines, then a page on.
  const Step steps[] = {
      {VK_DOWN, 0, 0},
      {VK_DOWN, 1, 0},
      {VK_RIGHT, 2, 0},
      {VK_NEXT, shown - 1, 0},
      {VK_NEXT, 2 * shown - 2, shown - 1},
      {VK_PRIOR, shown - 1, shown - 1},
      {VK_PRIOR, 0, 0},
      {VK_UP, 0, 0},
  };
  // The steps share one list, each starting where the last ended. With 8 lines shown, the page
  // keys take the caret from 2 to 7, then to 14 with top 7, back to 7 with the top unmoved, then
  // to 0.
  for (const Step& step : steps) {
    PressKey(step.key);
    EXPECT_EQ(dialog.rows.GetCaretIndex(), step.caret) << "key " << step.key;
    EXPECT_EQ(dialog.rows.GetCurSel(), step.caret) << "key " << step.key;
    EXPECT_EQ(dialog.rows.GetTopIndex(), step.top) << "key " << step.key;
  }
  EXPECT_EQ(dialog.selections, (std::vector<int>{0, 1, 2, shown - 1, 2 * shown - 2, shown - 1, 0}));
}

TEST_F(NoDataListBoxTest, AListWithoutSelectionMovesItsCaretOnly) {
  Focus(dialog.caretOnly);
  PressKey(VK_DOWN);
  PressKey(VK_DOWN);
  EXPECT_EQ(dialog.caretOnly.GetCaretIndex(), 2);
  PressKey(VK_END);
  EXPECT_EQ(dialog.caretOnly.GetCaretIndex(), kManyRows - 1);
  EXPECT_EQ(dialog.caretOnly.GetCurSel(), LB_ERR);
  EXPECT_EQ(dialog.caretOnly.SetCurSel(3), LB_ERR);
  EXPECT_FALSE(AccessibleChildAt(&dialog.caretOnly, kManyRows - 1).selected);
}

TEST_F(NoDataListBoxTest, AClickSelectsTheLineUnderThePointer) {
  dialog.rows.SetTopIndex(1000);
  Click(&dialog.rows, RowCenter(&dialog.rows, 1002));
  EXPECT_EQ(dialog.rows.GetCurSel(), 1002);
  mfc::testing::DoubleClick(&dialog.rows, RowCenter(&dialog.rows, 1003));
  EXPECT_EQ(dialog.doubleClicks, 1);
  // Only the first entry is checked; what the double click on 1003 adds is left open.
  EXPECT_EQ(dialog.selections.front(), 1002);
}

TEST_F(NoDataListBoxTest, AScreenReaderReadsEveryLineAndHearsWhereTheCaretIs) {
  EXPECT_EQ(AccessibleChildCount(&dialog.rows), kManyRows);
  mfc::testing::AccessibleChild first = AccessibleChildAt(&dialog.rows, 0);
  EXPECT_EQ(first.name, "line 0");
  EXPECT_TRUE(first.shown);
  EXPECT_EQ(first.index, 0);
  EXPECT_FALSE(AccessibleChildAt(&dialog.rows, kManyRows).exists);

  Focus(dialog.rows);
  PressKey(VK_END);
  // Asked for again after the key, since an AccessibleChild holds the state at the time of the
  // call.
  mfc::testing::AccessibleChild last = AccessibleChildAt(&dialog.rows, kManyRows - 1);
  EXPECT_EQ(last.name, LineText(kManyRows - 1).c_str());
  EXPECT_TRUE(last.shown);
  EXPECT_TRUE(last.focused);
  EXPECT_TRUE(last.selected);
  EXPECT_EQ(last.index, kManyRows - 1);
  EXPECT_FALSE(AccessibleChildAt(&dialog.rows, 0).shown);
  // A list on a page that is hidden shows none of its lines.
  dialog.ShowWindow(SW_HIDE);
  // The same line was shown a moment ago, and neither the count nor the scroll position was
  // changed since.
  EXPECT_FALSE(AccessibleChildAt(&dialog.rows, kManyRows - 1).shown);
}

TEST_F(NoDataListBoxTest, TheHorizontalExtentIsWhatTheProgramSets) {
  // Still 0 although the list has lines with text: the extent is not worked out from them.
  EXPECT_EQ(dialog.rows.GetHorizontalExtent(), 0);
  dialog.rows.SetHorizontalExtent(800);
  EXPECT_EQ(dialog.rows.GetHorizontalExtent(), 800);
}

}  // namespace
