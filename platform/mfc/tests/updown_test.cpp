// SPDX-License-Identifier: GPL-3.0-or-later
// The up-down control with an edit buddy: steps from the number the buddy
// shows, within the range, by arrow clicks, held arrows and the arrow keys;
// the parent's say over each step; a range that changes under a position.
#include <cstdlib>
#include <utility>

#include "platform/mfc/tests/form_fixture.h"

namespace {

using mfc::testing::Click;
using mfc::testing::ItemText;
using mfc::testing::PressKey;

// The form's spin with the writable count field as its buddy.
class UpDownTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    form.spin.SetBuddy(Item(IDC_COUNT));
    form.spin.SetRange(0, 10);
    form.spin.SetPos(2);
  }

  CPoint Arrow(bool up) const {
    CRect client;
    form.spin.GetClientRect(&client);
    return CPoint(client.Width() / 2, up ? 2 : client.Height() - 3);
  }
  void ClickArrow(bool up) { Click(&form.spin, Arrow(up)); }
  void TypeCount(const char* text) {
    Focus(IDC_COUNT);
    Item(IDC_COUNT)->SendMessage(EM_SETSEL, 0, -1);
    mfc::testing::TypeText(text);
  }
  // UDM_GETPOS: the position and whether the buddy's text was a number in range.
  std::pair<int, bool> Position() const {
    DWORD answer = static_cast<DWORD>(form.spin.GetPos());
    return {static_cast<short>(LOWORD(answer)), HIWORD(answer) == 0};
  }
  CString Count() { return ItemText(&form, IDC_COUNT); }
};

TEST_F(UpDownTest, ANumberTypedIntoTheBuddyIsWhereTheNextStepStarts) {
  TypeCount("7");
  EXPECT_EQ(Position(), std::make_pair(7, true));
  ClickArrow(true);
  EXPECT_EQ(Count(), "8");
  TypeCount("4");
  PressKey(VK_DOWN);
  EXPECT_EQ(Count(), "3");

  // Text that is no number in the range is an error; the step starts from the
  // position the control kept.
  const char* unreadable[] = {"x", "", "50", "3x"};
  for (const char* text : unreadable) {
    TypeCount(text);
    EXPECT_EQ(Position(), std::make_pair(3, false)) << text;
  }
  ClickArrow(true);
  EXPECT_EQ(Count(), "4");
}

TEST_F(UpDownTest, AClickLeavesTheFocusInTheBuddyWithItsNumberSelected) {
  Focus(IDC_NAME);
  ClickArrow(true);
  EXPECT_EQ(mfc::testing::FocusId(), IDC_COUNT);
  EXPECT_EQ(static_cast<CEdit*>(Item(IDC_COUNT))->GetSel(), static_cast<DWORD>(MAKELONG(0, 1)));
  mfc::testing::TypeText("9");
  EXPECT_EQ(Count(), "9");
}

TEST_F(UpDownTest, StepsStopAtTheEndsUnlessTheControlWraps) {
  for (int i = 0; i < 12; ++i) ClickArrow(true);
  EXPECT_EQ(Count(), "10");
  form.spin.SetPos(0);
  PressKey(VK_DOWN);
  EXPECT_EQ(Count(), "0");
  form.spin.ModifyStyle(0, UDS_WRAP);
  PressKey(VK_DOWN);
  EXPECT_EQ(Count(), "10");
  PressKey(VK_UP);
  EXPECT_EQ(Count(), "0");
}

// A narrower range leaves the position and its text alone; the next step in
// either direction lands on the nearest end.
TEST_F(UpDownTest, ARangeThatNoLongerHoldsThePositionLeavesItUntilTheNextStep) {
  form.spin.SetPos(8);
  form.spin.SetRange(0, 3);
  EXPECT_EQ(Count(), "8");
  EXPECT_EQ(Position(), std::make_pair(3, false));
  ClickArrow(false);
  EXPECT_EQ(Count(), "3");
  form.spin.SetPos(7);
  EXPECT_EQ(Count(), "3");
}

TEST_F(UpDownTest, AHeldArrowRepeatsUntilItIsReleasedOrLeft) {
  mfc::testing::MouseDown(&form.spin, Arrow(true));
  EXPECT_EQ(Count(), "3");
  mfc::testing::Process(1000);
  const int held = std::atoi(Count());
  EXPECT_GT(held, 4);
  mfc::testing::MouseMove(&form.spin, CPoint(Arrow(false)));
  const CString left = Count();
  mfc::testing::Process(300);
  EXPECT_EQ(Count(), left);
  mfc::testing::MouseUp(&form.spin, Arrow(false));
  mfc::testing::Process(300);
  EXPECT_EQ(Count(), left);
}

// A dialog that doubles every step and refuses any from 5 on.
class SteeringForm : public FormDialog {
 protected:
  afx_msg void OnDeltaPos(NMHDR* header, LRESULT* result) {
    auto* change = reinterpret_cast<NMUPDOWN*>(header);
    change->iDelta *= 2;
    *result = change->iPos >= 5;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SteeringForm, FormDialog)
ON_NOTIFY(UDN_DELTAPOS, IDC_SPIN, OnDeltaPos)
END_MESSAGE_MAP()

TEST(UpDownParent, ChangesOrRefusesEachStep) {
  mfc::testing::EnsureApplication();
  CWnd host;
  ASSERT_TRUE(host.CreateEx(0, "AfxFrame", "host", WS_OVERLAPPED | WS_CAPTION,
                            CRect(0, 0, 420, 300), nullptr, 0));
  SteeringForm form;
  ASSERT_TRUE(form.Create(IDD_FORM, &host));
  mfc::testing::ShowAndActivate(&host);
  form.spin.SetBuddy(form.GetDlgItem(IDC_COUNT));
  form.spin.SetRange(0, 10);
  form.spin.SetPos(1);
  form.GetDlgItem(IDC_COUNT)->SetFocus();
  for (const char* expected : {"3", "5", "5"}) {
    PressKey(VK_UP);
    EXPECT_EQ(ItemText(&form, IDC_COUNT), expected);
  }
  form.DestroyWindow();
  host.DestroyWindow();
}

}  // namespace
