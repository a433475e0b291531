// SPDX-License-Identifier: GPL-3.0-or-later
// The cover page's two links as a user meets them: blue over the picture,
// red with the hand while the pointer is on them, one "open" of the right
// address per press; and the link control itself on a plain dialog.
#include <string>
#include <vector>

#include "workbench/pages/hyperlink.h"
#include "workbench/pages/tests/page_fixture.h"
#include "workbench/pages/tests/page_probe.h"

namespace {

using mfc::testing::MouseDown;
using mfc::testing::MouseMove;
using mfc::testing::MouseUp;
using mfc::testing::PressKey;
using mfc::testing::ShellRecorder;

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

// Share of the label's pixels in the colour, its smoothed edges included.
double Ink(CWnd* dialog, int id, COLORREF colour) {
  return page_probe::ShareNearColour(dialog, id, colour, 100);
}

CPoint Centre(CWnd* control) {
  CRect client;
  control->GetClientRect(&client);
  return client.CenterPoint();
}

CPoint RightOf(CWnd* control) {
  CRect client;
  control->GetClientRect(&client);
  return CPoint(client.right + 20, client.Height() / 2);
}

void Press(CWnd* control, CPoint at) {
  MouseDown(control, at);
  MouseUp(control, at);
}

class CoverPageTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    page_ = ShowPage(ID_SHOW_COVER, 11);
  }

  CWnd* Link(int id) const { return page_->GetDlgItem(id); }

  CDialog* page_ = nullptr;
};

TEST_F(CoverPageTest, ALinkTurnsRedWithTheHandWhileThePointerIsOnIt) {
  for (int id : {IDC_MAIL_LINK, IDC_WEB_LINK}) {
    CWnd* link = Link(id);
    EXPECT_GT(Ink(page_, id, kBlue), 0.0) << id;
    EXPECT_EQ(Ink(page_, id, kRed), 0.0) << id;
    EXPECT_GT(page_probe::ShareShowingPicture(page_, id, IDB_COVER), 0.6) << id;

    MouseMove(link, Centre(link));
    EXPECT_GT(Ink(page_, id, kRed), 0.0) << id;
    EXPECT_EQ(Ink(page_, id, kBlue), 0.0) << id;
    EXPECT_EQ(CWnd::GetCapture(), link) << id;
    EXPECT_TRUE(page_probe::ShowsCursor(link, IDC_HAND_CURSOR)) << id;
    EXPECT_EQ(page_probe::ShownCursorHotSpot(link), CPoint(5, 0)) << id;

    MouseMove(link, CPoint(Centre(link).x + 1, Centre(link).y));  // still on it: nothing changes
    EXPECT_EQ(CWnd::GetCapture(), link) << id;
    EXPECT_GT(Ink(page_, id, kRed), 0.0) << id;

    MouseMove(link, RightOf(link));
    EXPECT_EQ(CWnd::GetCapture(), nullptr) << id;
    EXPECT_GT(Ink(page_, id, kBlue), 0.0) << id;
    EXPECT_EQ(Ink(page_, id, kRed), 0.0) << id;
  }
}

TEST_F(CoverPageTest, EachPressOnALinkOpensItsAddressOnce) {
  ShellRecorder shell;
  CWnd* mail = Link(IDC_MAIL_LINK);
  MouseMove(mail, Centre(mail));
  Press(mail, Centre(mail));
  Press(mail, Centre(mail));
  MouseMove(mail, RightOf(mail));
  CWnd* web = Link(IDC_WEB_LINK);
  MouseMove(web, Centre(web));
  Press(web, Centre(web));
  ASSERT_EQ(shell.opened.size(), 3u);
  EXPECT_EQ(shell.opened[0], "mailto:lan@ml.example");
  EXPECT_EQ(shell.opened[1], "mailto:lan@ml.example");
  EXPECT_EQ(shell.opened[2], "http://ml.example/~lan/");
}

TEST_F(CoverPageTest, APressOutsideWhileTheLinkHoldsTheCaptureOpensNothing) {
  ShellRecorder shell;
  CWnd* mail = Link(IDC_MAIL_LINK);
  MouseMove(mail, Centre(mail));
  ASSERT_EQ(CWnd::GetCapture(), mail);
  Press(mail, RightOf(mail));  // the captured link receives the press outside it
  Press(mail, CPoint(-3, 0));
  EXPECT_TRUE(shell.opened.empty());
}

// The About box opened while the pointer rests on a link takes the mouse
// from it: its button answers the first click, and the link is blue again.
TEST_F(CoverPageTest, AModalBoxTakesTheCaptureFromALink) {
  CWnd* mail = Link(IDC_MAIL_LINK);
  MouseMove(mail, Centre(mail));
  ASSERT_EQ(CWnd::GetCapture(), mail);
  bool linkBlue = false;
  bool closed_by_its_button = false;
  mfc::SetModalDialogHook([&](CDialog& about) {
    linkBlue = Ink(page_, IDC_MAIL_LINK, kBlue) > 0.0 && Ink(page_, IDC_MAIL_LINK, kRed) == 0.0;
    mfc::testing::Click(about.GetDlgItem(IDOK));
    closed_by_its_button = !about.IsWindowVisible();
    if (!closed_by_its_button) about.EndDialog(IDCANCEL);
  });
  PressKey(VK_F1, 0, page_);
  mfc::SetModalDialogHook(nullptr);
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
  EXPECT_TRUE(closed_by_its_button);
  EXPECT_TRUE(linkBlue);
}

// A screen reader finds the two links as links with their text, and its
// press action opens the address as a click does, once per press.
TEST_F(CoverPageTest, ScreenReadersFindTheLinksAndOpenThemWithTheirPressAction) {
  struct Case {
    int id;
    const char* name;
    const char* target;
  };
  const Case cases[] = {
      {IDC_MAIL_LINK, "EMAIL:lan@ml.example", "mailto:lan@ml.example"},
      {IDC_WEB_LINK, "HOMEPAGE:http://ml.example/~lan/", "http://ml.example/~lan/"},
  };
  for (const Case& c : cases) {
    ShellRecorder shell;
    mfc::testing::AccessibleView seen = mfc::testing::Accessible(Link(c.id));
    EXPECT_EQ(seen.role, "link") << c.id;
    EXPECT_EQ(seen.name, c.name) << c.id;
    EXPECT_EQ(seen.actions, std::vector<std::string>{"Press"}) << c.id;
    EXPECT_TRUE(mfc::testing::DoAccessibleAction(Link(c.id), "Press")) << c.id;
    EXPECT_EQ(shell.opened, std::vector<CString>{c.target}) << c.id;
  }
}

TEST_F(CoverPageTest, EnterAndEscapeDoNothing) {
  ShellRecorder shell;
  for (UINT key : {VK_RETURN, VK_ESCAPE}) {
    PressKey(key, 0, page_);
    EXPECT_TRUE(page_->IsWindowVisible());
    EXPECT_TRUE(shell.opened.empty());
  }
}

// The link control on a dialog of its own, outside either owner.
class HyperLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mfc::testing::EnsureApplication();
    ASSERT_TRUE(host_.Create(IDD_ABOUTBOX, nullptr));
    mfc::testing::ShowAndActivate(&host_);
  }
  void TearDown() override { host_.DestroyWindow(); }

  CDialog host_;
};

TEST_F(HyperLinkTest, NoLinkReactsToThePointerButOpensNothing) {
  ShellRecorder shell;
  CHyperLink link;
  ASSERT_TRUE(
      link.SubclassLink(host_.GetDlgItem(IDC_MAIL_LINK), &host_, kBlue, kRed, CHyperLink::kNoLink));
  EXPECT_EQ(host_.GetDlgItem(IDC_MAIL_LINK), &link);
  EXPECT_GT(Ink(&host_, IDC_MAIL_LINK, kBlue), 0.0);
  MouseMove(&link, Centre(&link));
  EXPECT_EQ(CWnd::GetCapture(), &link);
  EXPECT_GT(Ink(&host_, IDC_MAIL_LINK, kRed), 0.0);
  Press(&link, Centre(&link));
  EXPECT_TRUE(shell.opened.empty());
  MouseMove(&link, RightOf(&link));
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
  EXPECT_EQ(mfc::testing::Accessible(&link).role, "link");
  EXPECT_TRUE(mfc::testing::DoAccessibleAction(&link, "Press"));
  EXPECT_TRUE(shell.opened.empty());
}

TEST_F(HyperLinkTest, AControlWithoutAWindowStaysAPlainLabel) {
  CHyperLink link;
  CWnd no_window;
  EXPECT_FALSE(link.SubclassLink(&no_window, &host_, kBlue, kRed, kAuthorMailTarget));
  EXPECT_FALSE(link.SubclassLink(nullptr, &host_, kBlue, kRed, kAuthorMailTarget));
  EXPECT_EQ(link.GetSafeHwnd(), nullptr);
  EXPECT_NE(host_.GetDlgItem(IDC_MAIL_LINK), &link);
}

}  // namespace
