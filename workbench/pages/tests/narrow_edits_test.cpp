// SPDX-License-Identifier: GPL-3.0-or-later
// The one-line edits nine dialog units high (integral limits, the graph's
// spin buddies) show the whole height of their digits, clear of the frame.
#include "workbench/pages/tests/page_fixture.h"
#include "workbench/pages/tests/page_probe.h"

namespace {

class NarrowEditsTest : public PageTest {};

TEST_F(NarrowEditsTest, ShowTheWholeHeightOfTheirDigitsClearOfTheFrame) {
  struct Edit {
    UINT command;
    int page;
    int id;
  };
  const Edit edits[] = {
      {ID_SHOW_CALCULUS, 3, IDC_INTEGRAL_LOWER},
      {ID_SHOW_CALCULUS, 3, IDC_INTEGRAL_UPPER},
      {ID_SHOW_GRAPH, 8, IDC_GRAPH_NODES},
      {ID_SHOW_GRAPH, 8, IDC_GRAPH_FROM},
  };
  for (const Edit& edit : edits) {
    CWnd* control = ShowPage(edit.command, edit.page)->GetDlgItem(edit.id);
    control->SetWindowText("0123456789");
    view_->SetFocus();  // no caret in the picture
    const int drawn = page_probe::FontTextRows(control);
    EXPECT_GE(drawn, 7) << edit.id;
    EXPECT_EQ(page_probe::ShownTextRows(control), drawn) << edit.id;
    // Not on the frame's bottom edge: the digits sit no lower than centred in
    // the rows they leave free (the dialog face's hinted digits fill all
    // ten rows of such an edit, its smoothed ones left three).
    const int free_rows = page_probe::RowsInsideFrame(control) - drawn;
    EXPECT_GE(page_probe::ClearRowsBelowText(control), free_rows / 2) << edit.id;
  }
}

}  // namespace
