// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: opened with F1 from anywhere in the main window, closed
// with "确定", Enter or Escape, and carrying the author's two links.
#include "workbench/pages/about_dlg.h"

#include <functional>
#include <string>
#include <vector>

#include "workbench/pages/tests/page_fixture.h"
#include "workbench/pages/tests/page_probe.h"

namespace {

using mfc::testing::PressKey;

// Runs the About box modally with a user acting in it; answers what the
// dialog returned, and whether the user saw it at all.
struct AboutRun {
  INT_PTR result = 0;
  bool shown = false;
  bool keptItsSize = false;
};

AboutRun RunAbout(const std::function<void(CDialog&)>& user) {
  AboutRun run;
  mfc::SetModalDialogHook([&](CDialog& about) {
    run.shown = about.IsWindowVisible();
    run.keptItsSize = page_probe::KeepsItsSize(&about);
    user(about);
  });
  CAboutDlg about;
  run.result = about.DoModal();
  mfc::SetModalDialogHook(nullptr);
  return run;
}

using AboutDlgTest = PageTest;

TEST_F(AboutDlgTest, ClosesWithItsButtonEnterAndEscape) {
  struct Case {
    const char* how;
    std::function<void(CDialog&)> close;
    INT_PTR result;
  };
  const Case cases[] = {
      {"确定", [](CDialog& about) { mfc::testing::Click(about.GetDlgItem(IDOK)); }, IDOK},
      {"Enter", [](CDialog&) { PressKey(VK_RETURN); }, IDOK},
      {"Escape", [](CDialog&) { PressKey(VK_ESCAPE); }, IDCANCEL},
  };
  for (const Case& c : cases) {
    AboutRun run = RunAbout(c.close);
    EXPECT_TRUE(run.shown) << c.how;
    EXPECT_TRUE(run.keptItsSize) << c.how;
    EXPECT_EQ(run.result, c.result) << c.how;
  }
}

TEST_F(AboutDlgTest, ItsLinksOpenTheAuthorsAddresses) {
  mfc::testing::ShellRecorder shell;
  bool red = false;
  RunAbout([&](CDialog& about) {
    for (int id : {IDC_MAIL_LINK, IDC_WEB_LINK}) {
      CWnd* link = about.GetDlgItem(id);
      CRect client;
      link->GetClientRect(&client);
      mfc::testing::MouseMove(link, client.CenterPoint());
      red = page_probe::ShareNearColour(&about, id, RGB(255, 0, 0), 100) > 0.0 &&
            page_probe::ShowsCursor(link, IDC_HAND_CURSOR);
      mfc::testing::Click(link, client.CenterPoint());
      mfc::testing::MouseMove(link, CPoint(client.right + 10, client.top));
    }
    about.EndDialog(IDOK);
  });
  EXPECT_TRUE(red);
  ASSERT_EQ(shell.opened.size(), 2u);
  EXPECT_EQ(shell.opened[0], "mailto:lan@ml.example");
  EXPECT_EQ(shell.opened[1], "http://ml.example/~lan/");
}

// A screen reader finds the About box's links as links; their press action
// opens the addresses as a click does.
TEST_F(AboutDlgTest, ScreenReadersOpenItsLinksWithTheirPressAction) {
  mfc::testing::ShellRecorder shell;
  std::vector<std::string> roles;
  RunAbout([&](CDialog& about) {
    for (int id : {IDC_MAIL_LINK, IDC_WEB_LINK}) {
      roles.push_back(mfc::testing::Accessible(about.GetDlgItem(id)).role);
      mfc::testing::DoAccessibleAction(about.GetDlgItem(id), "Press");
    }
    about.EndDialog(IDOK);
  });
  EXPECT_EQ(roles, (std::vector<std::string>{"link", "link"}));
  EXPECT_EQ(shell.opened,
            (std::vector<CString>{"mailto:lan@ml.example", "http://ml.example/~lan/"}));
}

// F1 is the program's one way to the About box: the frame has no menu bar.
TEST_F(AboutDlgTest, F1OpensTheAboutBoxWhereverTheFocusIsInTheMainWindow) {
  struct Place {
    UINT command;
    int page;
    int control;  // 0: the page itself
  };
  const Place places[] = {
      {ID_SHOW_COVER, 11, 0},
      {ID_SHOW_CALCULATOR, 0, IDC_CALC_INPUT},
      {ID_SHOW_CONSTANTS, 9, IDC_CONST_LIST},
      {ID_SHOW_MATRIX, 1, IDC_MATRIX_NAME},
  };
  int opened = 0;
  CString caption;
  mfc::SetModalDialogHook([&](CDialog& about) {
    ++opened;
    caption = mfc::testing::WindowText(&about);
    PressKey(VK_F1);  // F1 in the About box itself opens no second one
    about.EndDialog(IDOK);
  });
  int presses = 0;
  for (const Place& place : places) {
    CDialog* page = ShowPage(place.command, place.page);
    CWnd* target = place.control ? page->GetDlgItem(place.control) : page;
    target->SetFocus();
    PressKey(VK_F1, 0, target);
    EXPECT_EQ(opened, ++presses) << place.command;
  }
  frame_->SetFocus();
  PressKey(VK_F1, 0, frame_);
  EXPECT_EQ(opened, ++presses);
  mfc::SetModalDialogHook(nullptr);
  EXPECT_EQ(caption, "关于 Mathloom");
}

}  // namespace
