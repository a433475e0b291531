// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog data exchange: texts, doubles written "%.15g", integers, combo and
// list selections; a field that does not parse stops the exchange there.
#include "platform/mfc/tests/form_fixture.h"

namespace {

using mfc::testing::ItemText;

TEST_F(FormTest, ExchangeWritesAndReadsEveryKindOfField) {
  form.name = "abc";
  form.number = 1e-4;
  form.count = -42;
  form.kind = 1;
  ASSERT_TRUE(form.UpdateData(FALSE));
  EXPECT_EQ(ItemText(&form, IDC_NAME), "abc");
  EXPECT_EQ(ItemText(&form, IDC_NUMBER), "0.0001");
  EXPECT_EQ(ItemText(&form, IDC_COUNT), "-42");
  EXPECT_EQ(form.kindCombo.GetCurSel(), 1);

  form.SetDlgItemText(IDC_NUMBER, " 2.5e3 ");
  form.SetDlgItemText(IDC_COUNT, "7");
  form.kindCombo.SetCurSel(0);
  ASSERT_TRUE(form.UpdateData(TRUE));
  EXPECT_EQ(form.number, 2500.0);
  EXPECT_EQ(form.count, 7);
  EXPECT_EQ(form.kind, 0);
}

TEST_F(FormTest, DoublesAreWrittenWithFifteenDigitsAndThreeDigitExponents) {
  form.number = 1.0 / 3.0;
  form.UpdateData(FALSE);
  EXPECT_EQ(ItemText(&form, IDC_NUMBER), "0.333333333333333");
  form.number = 1e20;
  form.UpdateData(FALSE);
  EXPECT_EQ(ItemText(&form, IDC_NUMBER), "1e+020");
}

TEST_F(FormTest, AFieldThatDoesNotParseStopsTheExchangeWithThePrompt) {
  form.name = "old";
  form.count = 5;
  form.SetDlgItemText(IDC_NAME, "new");
  form.SetDlgItemText(IDC_NUMBER, "0x10");
  form.SetDlgItemText(IDC_COUNT, "9");
  EXPECT_FALSE(form.UpdateData(TRUE));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "请输入一个数字。");
  EXPECT_EQ(boxes.shown[0].caption, "Mathloom");
  EXPECT_EQ(form.name, "new");  // read before the failing field
  EXPECT_EQ(form.count, 5);     // after it: never read
  EXPECT_EQ(mfc::testing::FocusId(), IDC_NUMBER);

  form.SetDlgItemText(IDC_NUMBER, "1");
  form.SetDlgItemText(IDC_COUNT, "1.5");
  EXPECT_FALSE(form.UpdateData(TRUE));
  EXPECT_EQ(boxes.shown.back().text, "请输入一个整数。");
}

TEST_F(FormTest, MaxCharsLimitsTheEditAndRefusesLongerTexts) {
  form.UpdateData(FALSE);
  EXPECT_EQ(static_cast<CEdit*>(form.GetDlgItem(IDC_NAME))->GetLimitText(), 8u);
  form.SetDlgItemText(IDC_NAME, "123456789");
  EXPECT_FALSE(form.UpdateData(TRUE));
  EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(FormTest, ListBoxStringExchangeSelectsTheFirstEntryBeginningWithTheValue) {
  form.historyList.AddString("1+23");
  form.historyList.AddString("sin(30)");
  form.history = "SIN";
  form.UpdateData(FALSE);
  EXPECT_EQ(form.historyList.GetCurSel(), 1);
  form.UpdateData(TRUE);
  EXPECT_EQ(form.history, "sin(30)");
  form.historyList.SetCurSel(-1);
  form.UpdateData(TRUE);
  EXPECT_EQ(form.history, "");
}

// An unchanged text is not set again, so the edit stays as the user left it.
TEST_F(FormTest, WritingBackAnUnchangedTextLeavesTheEditAlone) {
  auto* edit = static_cast<CEdit*>(form.GetDlgItem(IDC_NAME));
  form.name = "same";
  form.UpdateData(FALSE);
  edit->SetSel(1, 1);
  form.UpdateData(FALSE);
  EXPECT_EQ(edit->GetSel(), static_cast<DWORD>(MAKELONG(1, 1)));
  form.name = "other";
  form.UpdateData(FALSE);
  EXPECT_EQ(ItemText(&form, IDC_NAME), "other");
  EXPECT_NE(edit->GetSel(), static_cast<DWORD>(MAKELONG(1, 1)));
}

// What an exchange writes never calls the form's handlers back (a handler that
// exchanges data would otherwise run inside the exchange); what the user types
// reaches them.
TEST_F(FormTest, ControlsNotifyNothingWhileTheFormExchangesData) {
  auto changes = [&] { return std::count(form.events.begin(), form.events.end(), "namechange"); };
  form.name = "written";
  form.UpdateData(FALSE);
  EXPECT_EQ(ItemText(&form, IDC_NAME), "written");
  EXPECT_EQ(changes(), 0);
  Focus(IDC_NAME);
  mfc::testing::TypeText("x");
  EXPECT_EQ(changes(), 1);
  form.SetDlgItemText(IDC_NAME, "set");
  EXPECT_EQ(changes(), 2);
}

}  // namespace
