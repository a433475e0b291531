// SPDX-License-Identifier: GPL-3.0-or-later
// The controls' messages and notifications as the pages use them.
#include <cstring>

#include "platform/mfc/tests/form_fixture.h"

namespace {

using mfc::testing::Click;
using mfc::testing::DoubleClick;
using mfc::testing::ItemText;
using mfc::testing::PressKey;
using mfc::testing::RowCenter;
using mfc::testing::TypeText;

int Count(const std::vector<std::string>& events, const std::string& what) {
  return static_cast<int>(std::count(events.begin(), events.end(), what));
}

std::pair<int, int> Selection(CEdit& edit) {
  int start = 0, end = 0;
  edit.GetSel(start, end);
  return {start, end};
}

TEST_F(FormTest, EditSelectionReplaceAndCopyCountBytes) {
  CEdit& edit = form.nameEdit;
  edit.SetWindowText("\326\320ab");  // "中ab": the Chinese character is two bytes
  edit.SetSel(2, 3);
  edit.ReplaceSel("XY");
  EXPECT_EQ(ItemText(&form, IDC_NAME), "\326\320XYb");
  int start = 0, end = 0;
  edit.GetSel(start, end);
  EXPECT_EQ(start, 4);
  EXPECT_EQ(end, 4);
  mfc::testing::ClipboardRecorder clipboard;
  edit.SetSel(0, -1);
  edit.Copy();
  EXPECT_EQ(clipboard.text, "\326\320XYb");
}

TEST_F(FormTest, EditLimitRefusesTypingBeyondIt) {
  form.nameEdit.LimitText(3);
  form.nameEdit.SetFocus();
  TypeText("abcdef");
  EXPECT_EQ(ItemText(&form, IDC_NAME), "abc");
  EXPECT_EQ(Selection(form.nameEdit), std::make_pair(3, 3));  // a refused key moves nothing
  form.nameEdit.SetSel(1, 2);
  TypeText("\326\320");  // two bytes over one: refused, the selection kept
  EXPECT_EQ(ItemText(&form, IDC_NAME), "abc");
  EXPECT_EQ(Selection(form.nameEdit), std::make_pair(1, 2));
}

TEST_F(FormTest, EditLimitCountsBytesAsTheTextChanges) {
  form.nameEdit.SetWindowText("\326\320");  // "中", two bytes
  form.nameEdit.LimitText(6);
  form.nameEdit.SetFocus();
  form.nameEdit.SetSel(2, 2);
  TypeText("abcdef");
  EXPECT_EQ(ItemText(&form, IDC_NAME), "\326\320abcd");
  PressKey(VK_HOME);
  PressKey(VK_DELETE);  // the two-byte character leaves room for two letters
  TypeText("xyz");
  EXPECT_EQ(ItemText(&form, IDC_NAME), "xyabcd");
  EXPECT_EQ(form.nameEdit.GetWindowTextLength(), 6);
}

// A paste the limit has no room for is cut to what fits, never inside a
// two-byte character or a line break.
TEST_F(FormTest, EditPasteBeyondLimitInsertsWhatFits) {
  struct Case {
    int id;
    const char* text;
    int selectFrom, selectTo;
    int limit;
    const char* pasted;
    const char* expected;
  };
  const Case cases[] = {
      {IDC_NAME, "ab", 2, 2, 5, "\326\320\316\304x", "ab\326\320"},
      {IDC_NAME, "abcd", 1, 3, 5, "\326\320\316\304", "a\326\320d"},
      {IDC_NAME, "abcde", 5, 5, 5, "xy", "abcde"},
      {IDC_NAME, "", 0, 0, 4, "12345678", "1234"},
      {IDC_NOTES, "x", 1, 1, 6, "ab\r\ncd", "xab\r\nc"},
      {IDC_NOTES, "x", 1, 1, 3, "a\r\nb", "xa"},
  };
  mfc::testing::ClipboardRecorder clipboard;
  for (const Case& c : cases) {
    CEdit* edit = static_cast<CEdit*>(form.GetDlgItem(c.id));
    edit->LimitText(0);
    edit->SetWindowText(c.text);
    edit->LimitText(c.limit);
    edit->SetFocus();
    edit->SetSel(c.selectFrom, c.selectTo);
    clipboard.text = c.pasted;
    PressKey('V', MK_CONTROL);
    EXPECT_EQ(ItemText(&form, c.id), c.expected) << c.text << " + " << c.pasted;
  }
}

// The text read back is the text as it is after every kind of change, with or
// without a limit, and a limit set later holds from the text it finds.
TEST_F(FormTest, MultiLineEditReadsBackEveryChange) {
  CEdit* notes = static_cast<CEdit*>(form.GetDlgItem(IDC_NOTES));
  mfc::testing::ClipboardRecorder clipboard;
  for (int limit : {0, 30}) {
    notes->LimitText(limit);
    notes->SetWindowText("1 2");
    EXPECT_EQ(ItemText(&form, IDC_NOTES), "1 2");
    notes->SetFocus();
    notes->SetSel(3, 3);
    TypeText(" 3");
    PressKey(VK_RETURN);
    EXPECT_EQ(ItemText(&form, IDC_NOTES), "1 2 3\r\n");
    clipboard.text = "4\r\n5";
    PressKey('V', MK_CONTROL);
    EXPECT_EQ(ItemText(&form, IDC_NOTES), "1 2 3\r\n4\r\n5");
    EXPECT_EQ(notes->GetWindowTextLength(), 11);
    notes->SetSel(0, 2);
    notes->Cut();
    EXPECT_EQ(ItemText(&form, IDC_NOTES), "2 3\r\n4\r\n5");
    notes->ReplaceSel("0 ");
    EXPECT_EQ(ItemText(&form, IDC_NOTES), "0 2 3\r\n4\r\n5");
  }
  notes->LimitText(0);
  notes->SetWindowText("abc");
  notes->LimitText(4);
  notes->SetSel(3, 3);
  TypeText("de");
  EXPECT_EQ(ItemText(&form, IDC_NOTES), "abcd");
  // The refused key left the typing before it to undo.
  PressKey('Z', MK_CONTROL);
  EXPECT_EQ(ItemText(&form, IDC_NOTES), "abc");
}

// A limited multi-line edit whose line is long enough to be held in pieces
// keeps counting the text's bytes (two per Chinese character and per line
// break) as keys, replaced selections across a line break and pastes change it.
TEST_F(FormTest, MultiLineLimitCountsBytesInALongLineAsItChanges) {
  CEdit* notes = static_cast<CEdit*>(form.GetDlgItem(IDC_NOTES));
  mfc::testing::ClipboardRecorder clipboard;
  std::string expected = std::string(2500, '1') + "\326\320\r\n" + std::string(480, '2');
  notes->LimitText(0);
  notes->SetWindowText(expected.c_str());
  notes->LimitText(2990);
  notes->SetFocus();
  notes->SetSel(1000, 1000);
  TypeText("abcdefgh");  // six bytes of room
  expected.insert(1000, "abcdef");
  EXPECT_EQ(ItemText(&form, IDC_NOTES), expected);
  EXPECT_EQ(Selection(*notes), std::make_pair(1006, 1006));  // refused keys move nothing
  EXPECT_EQ(notes->GetWindowTextLength(), 2990);

  notes->SetSel(2506, 2512);  // "\326\320\r\n22": six bytes across the line break
  TypeText("xy");
  expected.replace(2506, 6, "xy");
  EXPECT_EQ(ItemText(&form, IDC_NOTES), expected);
  notes->ReplaceSel("\316\304");  // a two-byte character
  expected.insert(2508, "\316\304");
  TypeText("zzz");  // room for two
  expected.insert(2510, "zz");
  EXPECT_EQ(ItemText(&form, IDC_NOTES), expected);
  EXPECT_EQ(notes->GetWindowTextLength(), 2990);

  notes->SetSel(2512, 2512);
  PressKey(VK_BACK);
  PressKey(VK_BACK);
  PressKey(VK_BACK);  // two letters and a two-byte character: four bytes free
  expected.erase(2508, 4);
  clipboard.text = "a\326\320\326\320";  // the second character would not fit
  PressKey('V', MK_CONTROL);
  expected.insert(2508, "a\326\320");
  EXPECT_EQ(ItemText(&form, IDC_NOTES), expected);
  TypeText("qq");
  expected.insert(2511, "q");
  EXPECT_EQ(ItemText(&form, IDC_NOTES), expected);
  EXPECT_EQ(Selection(*notes), std::make_pair(2512, 2512));
  EXPECT_EQ(notes->GetWindowTextLength(), 2990);

  // Enter over a character just past the end of one of the pieces the line
  // is held in (of 16 characters from the line's start, the last one here
  // ends at 513) would turn the piece's break into a real one; in the full
  // edit it is refused.
  notes->SetSel(500, 500);
  for (int i = 0; i < 3; ++i) PressKey(VK_BACK);
  TypeText("abc");
  expected.replace(497, 3, "abc");
  notes->SetSel(513, 513);
  PressKey(VK_RIGHT, MK_SHIFT);
  PressKey(VK_RETURN);
  EXPECT_EQ(ItemText(&form, IDC_NOTES), expected);
  EXPECT_EQ(notes->GetWindowTextLength(), 2990);
  EXPECT_EQ(Selection(*notes), std::make_pair(513, 514));  // the selection a refused key found
}

TEST_F(FormTest, ListBoxSortsWithoutRegardToCaseAndFindsPrefixes) {
  CListBox* sorted = static_cast<CListBox*>(form.GetDlgItem(IDC_SORTED));
  sorted->AddString("beta");
  sorted->AddString("Alpha");
  sorted->AddString("alps");
  CString first, second, third;
  sorted->GetText(0, first);
  sorted->GetText(1, second);
  sorted->GetText(2, third);
  EXPECT_EQ(first, "Alpha");
  EXPECT_EQ(second, "alps");
  EXPECT_EQ(third, "beta");
  EXPECT_EQ(sorted->FindString(-1, "AL"), 0);
  EXPECT_EQ(sorted->FindString(0, "AL"), 1);
  EXPECT_EQ(sorted->FindStringExact(-1, "BETA"), 2);
  EXPECT_EQ(sorted->FindString(-1, "gamma"), LB_ERR);
}

TEST_F(FormTest, ListBoxNotifiesUserSelectionAndDoubleClickOnly) {
  form.historyList.AddString("one");
  form.historyList.AddString("two");
  form.historyList.SetCurSel(0);
  EXPECT_EQ(Count(form.events, "selchange"), 0);
  Click(&form.historyList, RowCenter(&form.historyList, 1));
  EXPECT_EQ(form.historyList.GetCurSel(), 1);
  EXPECT_EQ(Count(form.events, "selchange"), 1);
  DoubleClick(&form.historyList, RowCenter(&form.historyList, 0));
  EXPECT_EQ(Count(form.events, "dblclk"), 1);
  EXPECT_EQ(form.historyList.GetCurSel(), 0);
}

TEST_F(FormTest, ComboBoxStartsWithTemplateItemsAndNothingChosen) {
  ASSERT_EQ(form.kindCombo.GetCount(), 2);
  CString item;
  form.kindCombo.GetLBText(0, item);
  EXPECT_EQ(item, "\327\274\272\317");
  EXPECT_EQ(form.kindCombo.GetCurSel(), CB_ERR);
  EXPECT_EQ(form.kindCombo.FindStringExact(-1, "MNX"), 1);
  EXPECT_EQ(form.kindCombo.FindStringExact(-1, "mn"), CB_ERR);
  form.kindCombo.SetFocus();
  PressKey(VK_DOWN);
  EXPECT_EQ(Count(form.events, "kind"), 1);
}

TEST_F(FormTest, ComboBoxAddingItemsNeverChangesTheChoice) {
  form.kindCombo.ResetContent();
  form.kindCombo.AddString("a");
  EXPECT_EQ(form.kindCombo.GetCurSel(), CB_ERR);
  form.kindCombo.SetFocus();
  PressKey(VK_DOWN);  // the user chooses "a"
  form.kindCombo.AddString("b");
  EXPECT_EQ(form.kindCombo.GetCurSel(), 0);
  form.kindCombo.InsertString(0, "c");
  EXPECT_EQ(form.kindCombo.GetCurSel(), 1);
  form.kindCombo.DeleteString(1);
  EXPECT_EQ(form.kindCombo.GetCurSel(), CB_ERR);
  form.kindCombo.AddString("d");
  EXPECT_EQ(form.kindCombo.GetCurSel(), CB_ERR);
}

// The list box and the combo box answer the same string messages, each kind
// under its own numbers.
TEST_F(FormTest, ListBoxAndComboBoxAnswerTheirStringMessagesAlike) {
  struct Numbers {
    CWnd* list;
    UINT add, insert, remove, reset, count, get_chosen, set_chosen, get_text, get_text_length, find,
        find_exact, choose_found;
  };
  const Numbers kinds[] = {{&form.historyList, LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING,
                            LB_RESETCONTENT, LB_GETCOUNT, LB_GETCURSEL, LB_SETCURSEL, LB_GETTEXT,
                            LB_GETTEXTLEN, LB_FINDSTRING, LB_FINDSTRINGEXACT, LB_SELECTSTRING},
                           {&form.kindCombo, CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING,
                            CB_RESETCONTENT, CB_GETCOUNT, CB_GETCURSEL, CB_SETCURSEL, CB_GETLBTEXT,
                            CB_GETLBTEXTLEN, CB_FINDSTRING, CB_FINDSTRINGEXACT, CB_SELECTSTRING}};
  const WPARAM kNone = static_cast<WPARAM>(-1);
  for (const Numbers& kind : kinds) {
    SCOPED_TRACE(kind.list->GetDlgCtrlID());
    auto send = [&](UINT message, WPARAM wParam, const char* text = nullptr) {
      return kind.list->SendMessage(message, wParam, reinterpret_cast<LPARAM>(text));
    };
    send(kind.reset, 0);
    EXPECT_EQ(send(kind.add, 0, "\266\376"), 0);      // 二
    EXPECT_EQ(send(kind.insert, kNone, "three"), 1);  // -1 puts it last
    EXPECT_EQ(send(kind.insert, 0, "one"), 0);
    EXPECT_EQ(send(kind.insert, 4, "four"), -1);  // past the end
    EXPECT_EQ(send(kind.count, 0), 3);
    EXPECT_EQ(send(kind.get_text_length, 1), 2);
    EXPECT_EQ(send(kind.get_text_length, 3), -1);
    char buffer[8] = {};
    EXPECT_EQ(kind.list->SendMessage(kind.get_text, 2, reinterpret_cast<LPARAM>(buffer)), 5);
    EXPECT_STREQ(buffer, "three");
    EXPECT_EQ(send(kind.find, 0, "T"), 2);
    EXPECT_EQ(send(kind.find_exact, kNone, "THREE"), 2);
    EXPECT_EQ(send(kind.find_exact, kNone, "thre"), -1);
    EXPECT_EQ(send(kind.get_chosen, 0), -1);
    EXPECT_EQ(send(kind.choose_found, 0, "o"), 0);  // the search wraps round to the first item
    EXPECT_EQ(send(kind.get_chosen, 0), 0);
    EXPECT_EQ(send(kind.set_chosen, 3), -1);
    EXPECT_EQ(send(kind.get_chosen, 0), -1);
    EXPECT_EQ(send(kind.remove, 3), -1);
    EXPECT_EQ(send(kind.remove, 0), 2);
  }
  EXPECT_EQ(Count(form.events, "selchange") + Count(form.events, "kind"), 0);
}

TEST_F(FormTest, ScreenReadersReadPaintedControlsAndControlsNamedByTheLabelBeforeThem) {
  using mfc::testing::Accessible;
  EXPECT_EQ(Accessible(form.GetDlgItem(IDC_LABEL)).role, "label");
  EXPECT_EQ(Accessible(form.GetDlgItem(IDC_LABEL)).name, "标签");
  EXPECT_EQ(Accessible(form.GetDlgItem(IDC_PICTURE)).role, "graphic");
  EXPECT_EQ(Accessible(form.GetDlgItem(IDC_LIST)).name, "标签");
  EXPECT_EQ(Accessible(form.GetDlgItem(IDC_NAME)).name, "");  // nothing labels it
  EXPECT_EQ(Accessible(form.GetDlgItem(IDC_RUN)).name, "计算(C)");
  mfc::testing::AccessibleView radians = Accessible(form.GetDlgItem(IDC_RADIANS));
  EXPECT_EQ(radians.role, "radio button");
  EXPECT_EQ(radians.name, "弧度制");
  EXPECT_FALSE(radians.checked);
  Click(form.GetDlgItem(IDC_RADIANS));
  EXPECT_TRUE(Accessible(form.GetDlgItem(IDC_RADIANS)).checked);
}

TEST_F(FormTest, AControlWithoutALabelBeforeItIsNamedByItsGroupBoxWhichIsItsLabel) {
  using mfc::testing::Accessible;
  mfc::testing::AccessibleView box = Accessible(form.GetDlgItem(IDC_NOTES_BOX));
  EXPECT_EQ(box.role, "grouping");
  EXPECT_EQ(box.name, "备注");
  EXPECT_EQ(box.labelFor, std::vector<CString>{"备注"});  // the notes, the only field inside
  EXPECT_EQ(Accessible(form.GetDlgItem(IDC_NOTES)).name, "备注");
  EXPECT_EQ(Accessible(form.GetDlgItem(IDC_LABEL)).labelFor, std::vector<CString>{"标签"});
  // A new caption renames what it labels.
  form.GetDlgItem(IDC_LABEL)->SetWindowText("新标签");
  EXPECT_EQ(Accessible(form.GetDlgItem(IDC_LIST)).name, "新标签");
}

// A dialog may name a field by the button that fills it: the field reads the
// button's caption without its mnemonic, and the button keeps its own name.
TEST_F(FormTest, AFieldNamedByAButtonReadsTheButtonsCaptionWithoutItsMnemonic) {
  using mfc::testing::Accessible;
  mfc::SetDlgItemCaption(form, IDC_NAME, IDC_RUN);
  EXPECT_EQ(Accessible(form.GetDlgItem(IDC_NAME)).name, "计算");
  EXPECT_EQ(Accessible(form.GetDlgItem(IDC_RUN)).name, "计算(C)");
}

// A name the dialog gives stands for the label before the field, which then
// labels nothing; its tip still describes it, and a caption named for it wins.
TEST_F(FormTest, ANameGivenByTheDialogStandsForTheLabelBeforeTheField) {
  using mfc::testing::Accessible;
  CToolTipCtrl tips;
  ASSERT_TRUE(tips.Create(&form));
  mfc::SetDlgItemAccessibleName(form, IDC_LIST, "表达式列表");
  tips.AddTool(form.GetDlgItem(IDC_LIST), "列表");
  EXPECT_EQ(Accessible(form.GetDlgItem(IDC_LIST)).name, "表达式列表");
  EXPECT_EQ(Accessible(form.GetDlgItem(IDC_LIST)).description, "列表");
  EXPECT_EQ(Accessible(form.GetDlgItem(IDC_LABEL)).labelFor, std::vector<CString>{});
  mfc::SetDlgItemCaption(form, IDC_LIST, IDC_RUN);
  EXPECT_EQ(Accessible(form.GetDlgItem(IDC_LIST)).name, "计算");
  tips.DestroyWindow();
}

// A tool's tip is its control's description, and its name where no caption
// names the control; taking the tool away takes both back.
TEST_F(FormTest, AToolTipDescribesItsControlAndNamesOneWithoutACaption) {
  using mfc::testing::Accessible;
  CToolTipCtrl tips;
  ASSERT_TRUE(tips.Create(&form));
  tips.AddTool(form.GetDlgItem(IDC_NAME), "名字");
  tips.AddTool(form.GetDlgItem(IDC_LIST), "列表");
  EXPECT_EQ(Accessible(form.GetDlgItem(IDC_NAME)).name, "名字");
  EXPECT_EQ(Accessible(form.GetDlgItem(IDC_NAME)).description, "名字");
  EXPECT_EQ(Accessible(form.GetDlgItem(IDC_LIST)).name, "标签");  // the label before it
  EXPECT_EQ(Accessible(form.GetDlgItem(IDC_LIST)).description, "列表");
  tips.DelTool(form.GetDlgItem(IDC_NAME));
  EXPECT_EQ(Accessible(form.GetDlgItem(IDC_NAME)).name, "");
  EXPECT_EQ(Accessible(form.GetDlgItem(IDC_NAME)).description, "");
  tips.DestroyWindow();
}

TEST_F(FormTest, AutomaticRadioButtonsCheckOneOfTheirGroupAndReachTheRangeHandler) {
  Click(form.GetDlgItem(IDC_RADIANS));
  Click(form.GetDlgItem(IDC_DEGREES));
  EXPECT_EQ(form.IsDlgButtonChecked(IDC_DEGREES), BST_CHECKED);
  EXPECT_EQ(form.IsDlgButtonChecked(IDC_RADIANS), BST_UNCHECKED);
  EXPECT_EQ(Count(form.events, "angle:" + std::to_string(IDC_RADIANS)), 1);
  EXPECT_EQ(Count(form.events, "angle:" + std::to_string(IDC_DEGREES)), 1);
}

TEST_F(FormTest, PushButtonClickIsBnClicked) {
  Click(form.GetDlgItem(IDC_RUN));
  EXPECT_EQ(Count(form.events, "run"), 1);
}

TEST_F(FormTest, ListControlReportsTheRowAClickHit) {
  form.list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
  form.list.InsertColumn(0, "name", LVCFMT_LEFT, 60);
  form.list.InsertColumn(1, "text", LVCFMT_LEFT, 60);
  form.list.GetParent()->GetDlgItem(IDC_LIST)->MoveWindow(5, 5, 200, 120);
  form.list.InsertItem(0, "b");
  form.list.InsertItem(0, "a");
  form.list.SetItemText(0, 1, "a*b");
  EXPECT_EQ(form.list.GetItemCount(), 2);
  EXPECT_EQ(form.list.GetItemText(0, 1), "a*b");
  EXPECT_EQ(form.list.GetExtendedStyle(), LVS_EX_FULLROWSELECT);
  mfc::testing::Process();
  Click(&form.list, RowCenter(&form.list, 1));
  EXPECT_EQ(form.lastClickedRow, 1);
  Click(&form.list, CPoint(100, 110));
  EXPECT_EQ(form.lastClickedRow, -1);
}

TEST_F(FormTest, SpinButtonSetsItsBuddysIntegerWithinItsRange) {
  form.spin.SetBuddy(form.GetDlgItem(IDC_LEVEL));
  form.spin.SetRange(1, 4);
  form.spin.SetPos(2);
  EXPECT_EQ(ItemText(&form, IDC_LEVEL), "2");
  form.GetDlgItem(IDC_LEVEL)->SetFocus();
  PressKey(VK_UP);
  PressKey(VK_UP);
  PressKey(VK_UP);
  EXPECT_EQ(ItemText(&form, IDC_LEVEL), "4");
  EXPECT_EQ(LOWORD(static_cast<DWORD>(form.spin.GetPos())), 4);
  Click(&form.spin, CPoint(3, 12));  // the lower arrow
  EXPECT_EQ(ItemText(&form, IDC_LEVEL), "3");
}

TEST_F(FormTest, SpinButtonDefaultRangeRunsDownwards) {
  form.spin.SetBuddy(form.GetDlgItem(IDC_LEVEL));
  form.spin.SetPos(0);
  form.GetDlgItem(IDC_LEVEL)->SetFocus();
  PressKey(VK_DOWN);
  EXPECT_EQ(ItemText(&form, IDC_LEVEL), "1");
}

TEST_F(FormTest, RichEditKeepsDefaultAndSelectionFormats) {
  CHARFORMAT format{};
  form.rich.GetDefaultCharFormat(format);
  format.dwMask |= CFM_SIZE | CFM_FACE | CFM_OFFSET | CFM_CHARSET;
  format.yHeight = 200;
  format.yOffset = 0;
  std::strcpy(format.szFaceName, "Arial");
  form.rich.SetDefaultCharFormat(format);
  form.rich.SetSelectionCharFormat(format);
  form.rich.ReplaceSel("a");
  format.yHeight = 150;
  format.yOffset = 100;
  form.rich.SetSelectionCharFormat(format);
  form.rich.ReplaceSel("2");
  CHARFORMAT selection{};
  form.rich.GetSelectionCharFormat(selection);
  EXPECT_EQ(selection.yHeight, 150);
  EXPECT_EQ(selection.yOffset, 100);
  CHARFORMAT defaults{};
  form.rich.GetDefaultCharFormat(defaults);
  EXPECT_EQ(defaults.yHeight, 200);
  EXPECT_STREQ(defaults.szFaceName, "Arial");
  EXPECT_EQ(ItemText(&form, IDC_RICH), "a2");
}

// A window bound to its object takes no second one, which would leave the
// first unbound and never told that its window went away.
TEST_F(FormTest, AWindowKeepsItsOnePermanentObject) {
  CRichEditCtrl second;
  EXPECT_FALSE(second.Attach(form.rich.m_hWnd));
  EXPECT_EQ(second.m_hWnd, nullptr);
  EXPECT_EQ(CWnd::FromHandlePermanent(form.rich.m_hWnd), &form.rich);
}

// Formatted runs go in as one edit; each character then answers the format of
// its run, a selection across runs answers only what they share, and a format
// set on a selection changes only the fields its mask names.
TEST_F(FormTest, RichEditTakesFormattedRunsAndAnswersTheFormatOfAnyStretch) {
  CHARFORMAT base{};
  base.cbSize = sizeof base;
  base.dwMask = CFM_SIZE | CFM_FACE | CFM_OFFSET | CFM_CHARSET;
  base.yHeight = 200;
  std::strcpy(base.szFaceName, "Arial");
  CHARFORMAT raised = base;
  raised.yHeight = 150;
  raised.yOffset = 100;
  const TEXTRUN runs[] = {{1, &base}, {2, &raised}, {4, &base}};
  mfc::ReplaceSelRuns(form.rich, "a12 + b", runs, 3);
  EXPECT_EQ(ItemText(&form, IDC_RICH), "a12 + b");

  struct Expected {
    long at;
    LONG height, offset;
  };
  for (Expected e : {Expected{0, 200, 0}, {1, 150, 100}, {2, 150, 100}, {3, 200, 0}, {6, 200, 0}}) {
    form.rich.SetSel(e.at, e.at + 1);
    CHARFORMAT format{};
    DWORD mask = form.rich.GetSelectionCharFormat(format);
    EXPECT_EQ(format.yHeight, e.height) << e.at;
    EXPECT_EQ(format.yOffset, e.offset) << e.at;
    EXPECT_STREQ(format.szFaceName, "Arial") << e.at;
    EXPECT_TRUE(mask & CFM_SIZE) << e.at;
  }
  form.rich.SetSel(0, 3);
  CHARFORMAT mixed{};
  DWORD mask = form.rich.GetSelectionCharFormat(mixed);
  EXPECT_FALSE(mask & CFM_SIZE);
  EXPECT_FALSE(mask & CFM_OFFSET);
  EXPECT_TRUE(mask & CFM_FACE);

  CHARFORMAT lower{};
  lower.cbSize = sizeof lower;
  lower.dwMask = CFM_OFFSET;
  form.rich.SetSelectionCharFormat(lower);
  form.rich.SetSel(1, 2);
  CHARFORMAT digit{};
  form.rich.GetSelectionCharFormat(digit);
  EXPECT_EQ(digit.yOffset, 0);
  EXPECT_EQ(digit.yHeight, 150);
}

// Runs replace a selection inside a text: runs of other formats next to each
// other and empty runs keep their order, the text around keeps its format,
// and the caret ends after the last run as after one insertion.
TEST_F(FormTest, RichEditRunsReplaceASelectionInTheirOrder) {
  CHARFORMAT base{};
  base.cbSize = sizeof base;
  base.dwMask = CFM_SIZE | CFM_FACE | CFM_OFFSET | CFM_CHARSET;
  base.yHeight = 200;
  std::strcpy(base.szFaceName, "Arial");
  CHARFORMAT raised = base;
  raised.yHeight = 150;
  raised.yOffset = 100;
  CHARFORMAT lowered = base;
  lowered.yHeight = 160;
  lowered.yOffset = -60;
  form.rich.SetWindowText("[--]");
  form.rich.SetSel(1, 3);
  const TEXTRUN runs[] = {{2, &raised}, {0, &base},    {1, &base}, {1, &lowered},
                          {2, &raised}, {0, &lowered}, {1, &base}, {1, &raised}};
  mfc::ReplaceSelRuns(form.rich, "12x34yz5", runs, 8);
  EXPECT_EQ(ItemText(&form, IDC_RICH), "[12x34yz5]");
  long start = -1, end = -1;
  form.rich.GetSel(start, end);
  EXPECT_EQ(start, 9);
  EXPECT_EQ(end, 9);
  // [12x34yz5]
  const LONG heights[] = {200, 150, 150, 200, 160, 150, 150, 200, 150, 200};
  const LONG offsets[] = {0, 100, 100, 0, -60, 100, 100, 0, 100, 0};
  for (long at = 0; at < 10; ++at) {
    form.rich.SetSel(at, at + 1);
    CHARFORMAT format{};
    form.rich.GetSelectionCharFormat(format);
    EXPECT_EQ(format.yHeight, heights[at]) << at;
    EXPECT_EQ(format.yOffset, offsets[at]) << at;
  }

  // Chinese text and line breaks go in as the edit's own characters.
  form.rich.SetWindowText("");
  const TEXTRUN chinese[] = {{4, &base}, {1, &raised}, {3, &base}};
  mfc::ReplaceSelRuns(form.rich, "结果2\r\nx", chinese, 3);
  EXPECT_EQ(ItemText(&form, IDC_RICH), "结果2\r\nx");
  form.rich.SetSel(2, 3);
  CHARFORMAT digit{};
  form.rich.GetSelectionCharFormat(digit);
  EXPECT_EQ(digit.yOffset, 100);
}

// A label whose reflected colour request answers the hollow brush shows the
// page picture behind its text; a plain one its own grey background.
class HollowStatic : public CStatic {
 protected:
  afx_msg HBRUSH CtlColor(CDC* dc, UINT) {
    dc->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(HollowStatic, CStatic)
ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

TEST_F(FormTest, ReflectedColourRequestMakesALabelTransparent) {
  // The picture control lies below the label once both overlap.
  CWnd* picture = form.GetDlgItem(IDC_PICTURE);
  CWnd* label = form.GetDlgItem(IDC_LABEL);
  CRect at;
  label->GetWindowRect(&at);
  form.ScreenToClient(&at);
  // Beside the text, where only the label's background is.
  picture->MoveWindow(at.left + 36, at.top, 20, 10);
  COLORREF plain = mfc::testing::PixelAt(label, CPoint(40, 5));
  EXPECT_EQ(plain, GetSysColor(COLOR_3DFACE));
  HollowStatic hollow;
  ASSERT_TRUE(hollow.SubclassDlgItem(IDC_LABEL, &form));
  hollow.Invalidate();
  COLORREF see_through = mfc::testing::PixelAt(&form, CPoint(at.left + 40, at.top + 5));
  EXPECT_EQ(see_through, RGB(0, 128, 0));  // the picture's green
}

TEST_F(FormTest, BitmapButtonShowsItsDownPictureWhilePressed) {
  CBitmapButton key;
  ASSERT_TRUE(key.SubclassDlgItem(IDC_KEY, &form));
  ASSERT_TRUE(key.LoadBitmaps(IDB_UP, IDB_DOWN));
  EXPECT_EQ(mfc::testing::PixelAt(&key, CPoint(5, 5)), RGB(0, 128, 0));
  mfc::testing::MouseDown(&key, CPoint(5, 5));
  EXPECT_EQ(mfc::testing::PixelAt(&key, CPoint(5, 5)), RGB(0, 0, 200));
  mfc::testing::MouseUp(&key, CPoint(5, 5));
  EXPECT_EQ(mfc::testing::PixelAt(&key, CPoint(5, 5)), RGB(0, 128, 0));
}

}  // namespace
