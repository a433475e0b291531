// SPDX-License-Identifier: GPL-3.0-or-later
// The key pipeline: PreTranslateMessage from the focused control up through
// its parents, then the dialog manager's Tab, Enter and Escape, then the
// control itself.
#include "platform/mfc/tests/form_fixture.h"

namespace {

using mfc::testing::FocusId;
using mfc::testing::ItemText;
using mfc::testing::PressKey;
using mfc::testing::TypeText;

TEST_F(FormTest, ControlsExistBeforeInitDialog) {
  EXPECT_TRUE(form.controlsExistedAtInit);
}

TEST_F(FormTest, KeysPassTheControlThenItsParentsAndReachTheControlLast) {
  Focus(IDC_NAME);
  TypeText("ab");
  EXPECT_EQ(ItemText(&form, IDC_NAME), "ab");
  std::vector<std::string> expected = {"edit:65", "page:65", "edit:66", "page:66"};
  std::vector<std::string> keys;
  for (const auto& e : form.events) {
    if (e.rfind("edit:", 0) == 0 || e.rfind("page:", 0) == 0) keys.push_back(e);
  }
  EXPECT_EQ(keys, expected);
}

TEST_F(FormTest, AConsumedKeyNeverReachesTheControl) {
  form.consumeEscape = true;
  Focus(IDC_NAME);
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(form.IsWindowVisible());
  EXPECT_EQ(std::count(form.events.begin(), form.events.end(), "OnCancel"), 0);
}

TEST_F(FormTest, TabAndShiftTabFollowTheTemplateOrderOfTabStops) {
  Focus(IDC_NAME);
  PressKey(VK_TAB);
  EXPECT_EQ(FocusId(), IDC_NUMBER);
  PressKey(VK_TAB);
  EXPECT_EQ(FocusId(), IDC_COUNT);
  PressKey(VK_TAB);
  EXPECT_EQ(FocusId(), IDC_NOTES);
  PressKey(VK_TAB, MK_SHIFT);
  EXPECT_EQ(FocusId(), IDC_COUNT);
  // The label and the radio buttons without WS_TABSTOP are stepped over; the
  // last tab stop wraps round to the first.
  Focus(IDC_KEY);
  PressKey(VK_TAB);
  EXPECT_EQ(FocusId(), IDC_NAME);
}

TEST_F(FormTest, TabbingIntoAnEditSelectsItsText) {
  form.SetDlgItemText(IDC_NUMBER, "12.5");
  Focus(IDC_NAME);
  PressKey(VK_TAB);
  int start = -1, end = -1;
  static_cast<CEdit*>(Item(IDC_NUMBER))->GetSel(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 4);
}

TEST_F(FormTest, EnterPressesTheDefaultButtonOrTheFocusedPushButton) {
  Focus(IDC_NAME);
  PressKey(VK_RETURN);
  EXPECT_EQ(form.events.back(), "OnOK");  // IDOK is the template's default push button
  Focus(IDC_RUN);
  PressKey(VK_RETURN);
  EXPECT_EQ(form.events.back(), "run");
}

TEST_F(FormTest, EnterInAMultiLineEditThatWantsItBreaksTheLine) {
  Focus(IDC_NOTES);
  TypeText("a");
  PressKey(VK_RETURN);
  TypeText("b");
  EXPECT_EQ(ItemText(&form, IDC_NOTES), "a\r\nb");
  EXPECT_EQ(std::count(form.events.begin(), form.events.end(), "OnOK"), 0);
}

TEST_F(FormTest, EscapeIsCancelWhichHidesAModelessDialog) {
  Focus(IDC_COUNT);
  PressKey(VK_ESCAPE);
  EXPECT_EQ(form.events.back(), "OnCancel");
  EXPECT_FALSE(form.IsWindowVisible());
}

TEST_F(FormTest, ShowingTheDialogAgainGivesTheFocusBackToItsLastControl) {
  Focus(IDC_COUNT);
  form.ShowWindow(SW_HIDE);
  host.SetFocus();
  form.ShowWindow(SW_SHOW);
  form.SetFocus();
  mfc::testing::Process();
  EXPECT_EQ(FocusId(), IDC_COUNT);
}

// A modal dialog runs its own loop; the dialog manager works in it too.
class NameDialog : public CDialog {
 public:
  NameDialog() : CDialog(IDD_MODAL) {}
  CString name;
  void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, IDC_NAME, name); }
};

TEST_F(FormTest, ModalDialogEndsWithEnterOrEscape) {
  NameDialog dialog;
  mfc::SetModalDialogHook([](CDialog& d) {
    EXPECT_EQ(mfc::testing::WindowText(&d), "\303\373\263\306");  // 名称
    TypeText("xy");
    PressKey(VK_RETURN);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.name, "xy");
  NameDialog cancelled;
  mfc::SetModalDialogHook([](CDialog&) { PressKey(VK_ESCAPE); });
  EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
  mfc::SetModalDialogHook(nullptr);
}

// As on the platform, the window that was active before a modal dialog gets
// the activation back when it ends, and its control the keys.
TEST_F(FormTest, AModalDialogGivesTheFocusBackWhenItEnds) {
  Focus(IDC_NUMBER);
  NameDialog dialog;
  mfc::SetModalDialogHook([](CDialog&) { PressKey(VK_ESCAPE); });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  mfc::SetModalDialogHook(nullptr);
  EXPECT_EQ(FocusId(), IDC_NUMBER);
  TypeText("7");
  EXPECT_NE(ItemText(&form, IDC_NUMBER).str().find('7'), std::string::npos);
}

}  // namespace
