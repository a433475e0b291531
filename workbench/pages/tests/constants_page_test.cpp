// SPDX-License-Identifier: GPL-3.0-or-later
// The constants page as a user meets it: the 33 rows with their values in
// one column, and a selection, by mouse or arrow key, that leaves the row's
// value on the clipboard, ready to paste into the calculator.
#include <string>

#include "platform/crt/number_read.h"
#include "workbench/actions/constants.h"
#include "workbench/pages/tests/page_fixture.h"
#include "workbench/pages/tests/page_probe.h"

namespace {

using mfc::testing::Click;
using mfc::testing::ClipboardRecorder;
using mfc::testing::PressKey;
using mfc::testing::RowCenter;

class ConstantsPageTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    page_ = ShowPage(ID_SHOW_CONSTANTS, 9);
    list_ = static_cast<CListBox*>(page_->GetDlgItem(IDC_CONST_LIST));
  }

  CString RowText(int row) const {
    CString text;
    list_->GetText(row, text);
    return text;
  }

  CDialog* page_ = nullptr;
  CListBox* list_ = nullptr;
};

TEST_F(ConstantsPageTest, EveryValueStartsAtByte37AndNoRowEndsInASpace) {
  ASSERT_EQ(list_->GetCount(), actions::constants::kConstantCount);
  const int kValueColumn = 37;
  const int kShortestPadding = 6 * 7 - 4;  // seven spaces, less the digits' bearings
  int value_at = -1;
  for (int row = 0; row < list_->GetCount(); ++row) {
    const actions::constants::Constant& constant = actions::constants::kConstants[row];
    const std::string text = RowText(row).str();
    const std::string name(constant.name);
    ASSERT_GT(static_cast<int>(text.size()), kValueColumn) << "row " << row;
    EXPECT_EQ(text.substr(0, name.size()), name) << "row " << row;
    EXPECT_EQ(text.find_first_not_of(' ', name.size()), static_cast<size_t>(kValueColumn))
        << "row " << row;
    const std::string value(constant.valueText);
    EXPECT_EQ(text.substr(kValueColumn, value.size()), value) << "row " << row;
    const std::string unit = text.substr(kValueColumn + value.size());
    EXPECT_EQ(unit, constant.unit ? " " + std::string(constant.unit) : "") << "row " << row;
    EXPECT_NE(text.back(), ' ') << "row " << row;
    // A Chinese character takes two half-width cells of the list's font, so
    // the values stand in one column on the screen too: a digit's ink may
    // start a pixel or two into its cell, a shift would be a whole cell.
    int value_ink = page_probe::InkStartAfterGap(list_, row, kShortestPadding);
    ASSERT_GT(value_ink, 0) << "row " << row;
    if (value_at < 0) value_at = value_ink;
    EXPECT_NEAR(value_ink, value_at, 2) << "row " << row;
  }
  EXPECT_EQ(RowText(0), CString("π") + CString(' ', 35) + "3.14159265359");
  EXPECT_EQ(RowText(3),
            CString("标况下理想气体摩尔体积") + CString(' ', 15) + "22.41410e-3 立方米·摩^-1");
  EXPECT_EQ(RowText(12),
            CString("地球表面重力加速度(45°纬度处)") + CString(' ', 7) + "9.8061 米·秒^-2");
  EXPECT_EQ(RowText(32), CString("第三宇宙速度") + CString(' ', 25) + "16.7e3 米·秒^-1");
}

TEST_F(ConstantsPageTest, ClickingARowPutsItsValueOnTheClipboard) {
  struct Case {
    int row;
    const char* copied;
  };
  // A value is copied in the dialog exchange's form for a number: up to 15
  // significant digits, exponents with three digits.
  const Case cases[] = {
      {1, "2.71828183"},    {0, "3.14159265359"}, {8, "101325"},
      {7, "6.620775e-034"}, {3, "0.0224141"},     {10, "149600000000"},
  };
  ClipboardRecorder clipboard;
  int copies = 0;
  for (const Case& c : cases) {
    Click(list_, RowCenter(list_, c.row));
    EXPECT_EQ(list_->GetCurSel(), c.row);
    EXPECT_EQ(clipboard.copies, ++copies) << "row " << c.row;
    EXPECT_EQ(clipboard.text, c.copied) << "row " << c.row;
  }
  // Planck's constant is these digits exactly, not another value of it.
  double planck = 0;
  ASSERT_TRUE(crt::ParseNumberField("6.620775e-034", &planck));
  EXPECT_EQ(planck, 6.620775e-34);
}

TEST_F(ConstantsPageTest, WalkingTheListWithTheArrowKeysCopiesEachRow) {
  ClipboardRecorder clipboard;
  list_->SetFocus();
  for (int row = 0; row < actions::constants::kConstantCount; ++row) {
    PressKey(VK_DOWN);
    ASSERT_EQ(list_->GetCurSel(), row);
    EXPECT_EQ(clipboard.copies, row + 1);
    double copied = 0;
    EXPECT_TRUE(crt::ParseNumberField(clipboard.text.str(), &copied)) << clipboard.text.str();
    EXPECT_EQ(copied, actions::constants::kConstants[row].value) << "row " << row;
  }
  EXPECT_EQ(clipboard.text, "16700");
  PressKey(VK_DOWN);  // already on the last row: no change, no copy
  EXPECT_EQ(clipboard.copies, actions::constants::kConstantCount);
  PressKey(VK_HOME);
  EXPECT_EQ(clipboard.text, "3.14159265359");
  PressKey(VK_END);
  EXPECT_EQ(clipboard.text, "16700");
  PressKey(VK_UP);
  EXPECT_EQ(clipboard.text, "11200");
}

TEST_F(ConstantsPageTest, AChangeThatLeavesNoRowSelectedCopiesNothing) {
  ClipboardRecorder clipboard;
  ASSERT_EQ(list_->GetCurSel(), LB_ERR);
  page_->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CONST_LIST, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list_->m_hWnd));
  EXPECT_EQ(clipboard.copies, 0);
}

TEST_F(ConstantsPageTest, EnterAndEscapeDoNothing) {
  ClipboardRecorder clipboard;
  Click(list_, RowCenter(list_, 2));
  ASSERT_EQ(clipboard.text, "299792458");
  for (UINT key : {VK_RETURN, VK_ESCAPE}) {
    PressKey(key);
    EXPECT_TRUE(page_->IsWindowVisible());
    EXPECT_EQ(list_->GetCurSel(), 2);
    EXPECT_EQ(mfc::testing::FocusId(), IDC_CONST_LIST);
    EXPECT_EQ(clipboard.copies, 1);
  }
}

// Without a test seam the copy lands on the desktop's clipboard, from which
// the calculator's input pastes it like any other program would.
TEST_F(ConstantsPageTest, TheCopiedValuePastesIntoTheCalculator) {
  page_probe::ClearDesktopClipboard();
  Click(list_, RowCenter(list_, 1));
  EXPECT_EQ(page_probe::DesktopClipboardText(), "2.71828183");
  CDialog* calculator = ShowPage(ID_SHOW_CALCULATOR, 0);
  CWnd* input = calculator->GetDlgItem(IDC_CALC_INPUT);
  input->SetFocus();
  PressKey('V', MK_CONTROL);
  EXPECT_EQ(mfc::testing::WindowText(input), "2.71828183");
}

}  // namespace
