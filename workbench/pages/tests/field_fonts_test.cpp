// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts of the pages' fields as a user reads them: the narrowed bold
// face of the number edits keeps its spaces, so "2 -1 0" does not read
// "2-1 0"; the small fields' digits are black and whole, so a read-only
// field does not look disabled.
#include <vector>

#include "workbench/pages/tests/page_fixture.h"
#include "workbench/pages/tests/page_probe.h"

namespace {

class FieldFontsTest : public PageTest {};

TEST_F(FieldFontsTest, TheNumberEditsKeepASpaceHalfADigitWide) {
  struct Field {
    UINT command;
    int page;
    int id;
  };
  const Field fields[] = {
      {ID_SHOW_MATRIX, 1, IDC_MATRIX_TEXT},
      {ID_SHOW_DETERMINANT, 2, IDC_DET_TEXT},
      {ID_SHOW_LINEAR_SYSTEM, 5, IDC_LINSYS_TEXT},
      {ID_SHOW_STATISTICS, 6, IDC_STAT_DATA},
  };
  for (const Field& field : fields) {
    CWnd* edit = ShowPage(field.command, field.page)->GetDlgItem(field.id);
    view_->SetFocus();  // no caret in the picture
    edit->SetWindowText("00");
    const std::vector<page_probe::InkRun> together = page_probe::InkColumnRuns(edit);
    edit->SetWindowText("0 0");
    const std::vector<page_probe::InkRun> apart = page_probe::InkColumnRuns(edit);
    // The two digits come first; the scroll bar's arrows may follow.
    ASSERT_GE(together.size(), 2u) << field.id;
    ASSERT_GE(apart.size(), 2u) << field.id;
    // The face's space is half its digit: the pen advances a digit and a
    // space from one digit to the next across it. The font asks for an
    // average width of 8 px, and the face's digits are a little wider than
    // its average letter.
    const int digit = together[1].start - together[0].start;
    const int space = apart[1].start - apart[0].start - digit;
    EXPECT_GE(digit, 8) << field.id;
    EXPECT_LE(digit, 10) << field.id;
    EXPECT_GE(2 * space, digit - 1) << field.id << ": space " << space << ", digit " << digit;
    EXPECT_LE(2 * space, digit + 1) << field.id << ": space " << space << ", digit " << digit;
  }
}

TEST_F(FieldFontsTest, TheSmallFieldsDrawTheirDigitsInFullInk) {
  struct Field {
    UINT command;
    int page;
    int id;
  };
  const Field fields[] = {
      {ID_SHOW_GRAPH, 8, IDC_GRAPH_NODES},
      {ID_SHOW_GRAPH, 8, IDC_GRAPH_PATH_LENGTH},
      {ID_SHOW_MATRIX, 1, IDC_MATRIX_RANK},
  };
  for (const Field& field : fields) {
    CWnd* edit = ShowPage(field.command, field.page)->GetDlgItem(field.id);
    view_->SetFocus();  // no caret in the picture
    for (const char* digit : {"1", "0", "8"}) {
      edit->SetWindowText(digit);
      EXPECT_LE(page_probe::DarkestInk(edit), 40) << field.id << " with " << digit;
      // The whole digit, none of its rows cut by the frame.
      EXPECT_EQ(page_probe::ShownTextRows(edit), page_probe::FontTextRows(edit))
          << field.id << " with " << digit;
    }
  }
  // Every other face keeps its smoothed edges, such as the determinant's
  // order field in its own larger face.
  CWnd* order = ShowPage(ID_SHOW_DETERMINANT, 2)->GetDlgItem(IDC_DET_ORDER);
  view_->SetFocus();
  order->SetWindowText("8");
  EXPECT_GT(page_probe::SmoothedInkPixels(order), 0);
}

TEST_F(FieldFontsTest, ListRowsAreALineOfTheirFontAndDroppedRowsKeepAPixelClear) {
  CWnd* kinds = ShowPage(ID_SHOW_STATISTICS, 6)->GetDlgItem(IDC_STAT_KIND);
  // The face's glyphs fill its whole cell: dropped rows only as high as the
  // cell let one item's glyphs touch the next one's.
  EXPECT_GE(page_probe::RowHeight(kinds, 0), page_probe::FontLineSpacing(kinds) + 2);
  CWnd* history = ShowPage(ID_SHOW_CALCULATOR, 0)->GetDlgItem(IDC_CALC_HISTORY);
  history->SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("1+1"));
  EXPECT_EQ(page_probe::RowHeight(history, 0), page_probe::FontLineSpacing(history));
}

}  // namespace
