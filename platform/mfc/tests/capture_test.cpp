// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse capture: the window that holds it receives the mouse wherever
// the pointer is, and the window that loses it is told, whether another
// window took it, it was released, or a modal dialog started.
#include <vector>

#include "platform/mfc/tests/form_fixture.h"

namespace {

using mfc::testing::MouseMove;

// A label that notes the mouse moves it receives and each capture it loses.
class CaptureLabel : public CStatic {
 public:
  std::vector<CPoint> moves;
  std::vector<CWnd*> lostTo;

 protected:
  afx_msg void OnMouseMove(UINT, CPoint point) { moves.push_back(point); }
  afx_msg void OnCaptureChanged(CWnd* window) { lostTo.push_back(window); }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CaptureLabel, CStatic)
ON_WM_MOUSEMOVE()
ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

class CaptureTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    ASSERT_TRUE(label.SubclassDlgItem(IDC_LABEL, &form));
  }
  void TearDown() override {
    ReleaseCapture();
    FormTest::TearDown();
  }

  CaptureLabel label;
};

TEST_F(CaptureTest, TheHolderReceivesMovesOutsideItself) {
  label.SetCapture();
  EXPECT_EQ(CWnd::GetCapture(), &label);
  MouseMove(form.GetDlgItem(IDC_NAME), CPoint(3, 3));  // over another control
  ASSERT_EQ(label.moves.size(), 1u);
  CRect client;
  label.GetClientRect(&client);
  EXPECT_FALSE(client.PtInRect(label.moves[0]));
}

TEST_F(CaptureTest, TheLoserIsToldWhoTookTheCapture) {
  label.SetCapture();
  label.SetCapture();  // taking it again loses nothing
  EXPECT_TRUE(label.lostTo.empty());
  CWnd* name = form.GetDlgItem(IDC_NAME);
  name->SetCapture();
  ASSERT_EQ(label.lostTo.size(), 1u);
  EXPECT_EQ(label.lostTo[0], name);
  label.SetCapture();
  ReleaseCapture();
  ASSERT_EQ(label.lostTo.size(), 2u);
  EXPECT_EQ(label.lostTo[1], nullptr);
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(CaptureTest, AModalDialogTakesTheCaptureAway) {
  label.SetCapture();
  CWnd* held_during_dialog = &label;
  mfc::SetModalDialogHook([&](CDialog& dialog) {
    held_during_dialog = CWnd::GetCapture();
    dialog.EndDialog(IDOK);
  });
  CDialog modal(IDD_MODAL, &host);
  modal.DoModal();
  mfc::SetModalDialogHook(nullptr);
  EXPECT_EQ(held_during_dialog, nullptr);
  EXPECT_EQ(label.lostTo.size(), 1u);
}

}  // namespace
