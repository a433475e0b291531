// SPDX-License-Identifier: GPL-3.0-or-later
// The read-only multi-line edit that does not wrap, as the program, a user
// and a screen reader meet it: the messages in GBK bytes with "\r\n" line
// breaks, the caret keys, the mouse, copying, the view that follows the
// caret along a line of twelve million characters, and the text on the bus.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/mfc/testing/mfc_testing.h"
#include "platform/mfc/tests/test_resource.h"

namespace {

using mfc::testing::AccessibleCharacterShown;
using mfc::testing::AccessibleTextOf;
using mfc::testing::ClipboardRecorder;
using mfc::testing::ItemText;
using mfc::testing::PressKey;
using mfc::testing::Process;

class TextsDialog : public CDialog {
 public:
  TextsDialog() : CDialog(IDD_TEXTS) {}

  CEdit longLine;
  CEdit lines;
  std::vector<UINT> notifications;

  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, IDC_LONG_LINE, longLine);
    DDX_Control(dx, IDC_LINES, lines);
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (LOWORD(wParam) == IDC_LONG_LINE || LOWORD(wParam) == IDC_LINES)
      notifications.push_back(HIWORD(wParam));
    return CDialog::OnCommand(wParam, lParam);
  }
};

class TextViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mfc::testing::EnsureApplication();
    ASSERT_TRUE(host.CreateEx(0, "AfxFrame", "host", WS_OVERLAPPED | WS_CAPTION,
                              CRect(0, 0, 420, 300), nullptr, 0));
    ASSERT_TRUE(dialog.Create(IDD_TEXTS, &host));
    mfc::testing::ShowAndActivate(&host);
    Process();
  }
  void TearDown() override {
    dialog.DestroyWindow();
    host.DestroyWindow();
  }
  void Start(CEdit& edit, const char* text, int from, int to) {
    edit.SetWindowText(text);
    edit.SetFocus();
    edit.SetSel(from, to);
    Process();
  }
  static std::pair<int, int> Selection(CEdit& edit) {
    int start = 0, end = 0;
    edit.GetSel(start, end);
    return {start, end};
  }
  // Whether the edit shows text inside its frame: dark pixels in more
  // columns than the caret's one.
  static bool ShowsText(CEdit& edit) {
    CRect client;
    edit.GetClientRect(&client);
    int inked_columns = 0;
    for (int x = 3; x < client.Width() - 3; ++x) {
      for (int y = 3; y < client.Height() - 3; ++y) {
        const COLORREF pixel = mfc::testing::PixelAt(&edit, CPoint(x, y));
        if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 300) {
          ++inked_columns;
          break;
        }
      }
    }
    return inked_columns > 1;
  }

  CWnd host;
  TextsDialog dialog;
};

// The view alone cannot be made editable, which tells it from the other edits.
TEST_F(TextViewTest, EveryReadOnlyMultiLineEditThatDoesNotWrapIsTheView) {
  struct Case {
    DWORD style;
    bool view;
  };
  const Case cases[] = {
      {ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL, true},
      {ES_MULTILINE | ES_READONLY | WS_HSCROLL, true},
      {ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | WS_VSCROLL, true},
      {ES_MULTILINE | ES_READONLY, false},  // it wraps
      {ES_MULTILINE | ES_AUTOHSCROLL, false},
      {ES_READONLY | ES_AUTOHSCROLL, false},
  };
  for (const Case& c : cases) {
    CEdit edit;
    ASSERT_TRUE(edit.Create("Edit", "", WS_CHILD | WS_VISIBLE | c.style, CRect(0, 0, 80, 20),
                            &dialog, 2000));
    EXPECT_EQ(edit.SetReadOnly(FALSE), !c.view) << std::hex << c.style;
    EXPECT_EQ((edit.GetStyle() & ES_READONLY) != 0, c.view && (c.style & ES_READONLY))
        << std::hex << c.style;
    edit.DestroyWindow();
  }
}

TEST_F(TextViewTest, TheProgramReadsAndSetsTextAndSelectionInGbkBytes) {
  CEdit& edit = dialog.lines;
  edit.SetWindowText("\326\320ab\r\ncd\r\n\271\372");  // "中ab", "cd", "国"
  EXPECT_TRUE(dialog.notifications.empty());  // setting the text is no change of the user's
  EXPECT_EQ(ItemText(&dialog, IDC_LINES), "\326\320ab\r\ncd\r\n\271\372");
  EXPECT_EQ(edit.GetWindowTextLength(), 12);
  EXPECT_EQ(edit.GetLineCount(), 3);
  EXPECT_EQ(edit.LineIndex(0), 0);
  EXPECT_EQ(edit.LineIndex(1), 6);
  EXPECT_EQ(edit.LineIndex(2), 10);
  EXPECT_EQ(edit.LineIndex(3), -1);

  struct Case {
    int start, end;
    std::pair<int, int> read_back;
  };
  const Case cases[] = {
      {0, -1, {0, 12}},                    // all
      {1, 3, {0, 3}},                      // a byte inside 中 rounds down
      {6, 8, {6, 8}},     {4, 6, {4, 6}},  // the line break's two bytes
      {12, 10, {10, 12}},
  };
  for (const Case& c : cases) {
    edit.SetSel(c.start, c.end);
    EXPECT_EQ(Selection(edit), c.read_back) << c.start << "-" << c.end;
  }
  edit.SetSel(8, 8);
  EXPECT_EQ(edit.LineIndex(-1), 6);  // the caret's line
  edit.SetSel(-1, 0);
  EXPECT_EQ(Selection(edit), std::make_pair(8, 8));

  edit.SetSel(6, 8);
  edit.ReplaceSel("\272\303");  // 好 for "cd"
  EXPECT_EQ(ItemText(&dialog, IDC_LINES), "\326\320ab\r\n\272\303\r\n\271\372");
  EXPECT_EQ(Selection(edit), std::make_pair(8, 8));
  EXPECT_EQ(dialog.notifications, std::vector<UINT>{EN_CHANGE});

  char small[5];
  EXPECT_EQ(edit.GetWindowText(small, 5), 4);
  EXPECT_STREQ(small, "\326\320ab");
}

TEST_F(TextViewTest, ItStaysReadOnlyAndKeepsItsLimit) {
  CEdit& edit = dialog.longLine;
  Start(edit, "abc", 1, 1);
  EXPECT_EQ(edit.GetLimitText(), 30000u);
  edit.LimitText(2);
  EXPECT_EQ(edit.GetLimitText(), 2u);
  edit.LimitText(0);
  EXPECT_EQ(edit.GetLimitText(), 0x7FFFFFFEu);
  EXPECT_TRUE(edit.SetReadOnly(TRUE));
  // It cannot be made editable: the request is refused and nothing changes.
  EXPECT_FALSE(edit.SetReadOnly(FALSE));
  EXPECT_TRUE(edit.GetStyle() & ES_READONLY);
  EXPECT_TRUE(AccessibleTextOf(&edit).readOnly);

  ClipboardRecorder clipboard;
  clipboard.text = "pasted";
  mfc::testing::TypeText("xy");
  for (UINT key : {VK_BACK, VK_DELETE, VK_RETURN}) PressKey(key);
  PressKey('V', MK_CONTROL);
  edit.SetSel(0, 2);
  PressKey('X', MK_CONTROL);
  edit.Paste();
  edit.Cut();
  edit.Clear();
  EXPECT_EQ(ItemText(&dialog, IDC_LONG_LINE), "abc");
  EXPECT_TRUE(dialog.notifications.empty());
  // The read-only look: the face colour behind the text.
  EXPECT_EQ(mfc::testing::PixelAt(&edit, CPoint(140, 3)), GetSysColor(COLOR_3DFACE));
}

TEST_F(TextViewTest, TheCaretKeysMoveAndSelectAsInAnEdit) {
  struct Case {
    int from, to;  // the selection before the key, in bytes
    UINT key, modifiers;
    std::pair<int, int> expected;
  };
  // "ab cd\r\nefgh\r\n中x": lines start at bytes 0, 7 and 13.
  const Case cases[] = {
      {3, 3, VK_HOME, 0, {0, 0}},
      {3, 3, VK_END, 0, {5, 5}},
      {9, 9, VK_HOME, MK_SHIFT, {7, 9}},
      {9, 9, VK_END, MK_CONTROL, {16, 16}},
      {9, 9, VK_HOME, MK_CONTROL | MK_SHIFT, {0, 9}},
      {2, 2, VK_DOWN, 0, {9, 9}},       // the same column on the next line
      {9, 9, VK_UP, MK_SHIFT, {2, 9}},  // (2 is the caret, 9 the anchor)
      {4, 4, VK_RIGHT, MK_SHIFT, {4, 5}},
      {5, 5, VK_RIGHT, 0, {7, 7}},      // over the line break
      {13, 13, VK_RIGHT, 0, {15, 15}},  // over both bytes of 中
      {1, 4, VK_LEFT, 0, {1, 1}},
      {1, 4, VK_RIGHT, 0, {4, 4}},
      {0, 0, VK_RIGHT, MK_CONTROL, {3, 3}},
      {5, 5, VK_LEFT, MK_CONTROL, {3, 3}},
      {2, 2, VK_NEXT, 0, {15, 15}},  // a page is all three lines here
      {15, 15, VK_PRIOR, MK_SHIFT, {2, 15}},
      {3, 3, 'A', MK_CONTROL, {0, 16}},
  };
  for (const Case& c : cases) {
    Start(dialog.lines, "ab cd\r\nefgh\r\n\326\320x", c.from, c.to);
    PressKey(c.key, c.modifiers);
    EXPECT_EQ(Selection(dialog.lines), c.expected)
        << c.from << "-" << c.to << " key " << c.key << " with " << c.modifiers;
  }
}

TEST_F(TextViewTest, CopyingPutsTheSelectionOnTheClipboardByKeysAndMessage) {
  ClipboardRecorder clipboard;
  Start(dialog.lines, "ab\r\n\326\320d", 1, 6);
  PressKey('C', MK_CONTROL);
  EXPECT_EQ(clipboard.text, "b\r\n\326\320");
  dialog.lines.SetSel(0, 1);
  PressKey(VK_INSERT, MK_CONTROL);
  EXPECT_EQ(clipboard.text, "a");
  dialog.lines.SetSel(6, 7);
  dialog.lines.Copy();
  EXPECT_EQ(clipboard.text, "d");
  dialog.lines.SetSel(3, 3);  // nothing selected: nothing copied
  PressKey('C', MK_CONTROL);
  EXPECT_EQ(clipboard.copies, 3);
}

TEST_F(TextViewTest, TheMousePlacesTheCaretDragsASelectionAndPicksAWord) {
  CEdit& edit = dialog.longLine;
  Start(edit, "alpha beta gamma", 0, 0);
  const CRect beta = mfc::testing::AccessibleCharacterRect(&edit, 6);
  const CPoint on_b(beta.left + 1, (beta.top + beta.bottom) / 2);
  mfc::testing::Click(&edit, on_b);
  EXPECT_EQ(Selection(edit), std::make_pair(6, 6));
  mfc::testing::Drag(&edit, on_b, CPoint(on_b.x + 4 * beta.Width(), on_b.y));
  EXPECT_EQ(Selection(edit), std::make_pair(6, 10));
  mfc::testing::DoubleClick(&edit, CPoint(on_b.x + beta.Width(), on_b.y));
  EXPECT_EQ(Selection(edit), std::make_pair(6, 10));
  EXPECT_EQ(AccessibleTextOf(&edit).caret, 10);
}

TEST_F(TextViewTest, EndReachesTheEndOfALineOfTwelveMillionCharacters) {
  // Spaces leave no ink: only the line's last characters do.
  const std::string line = std::string(12'000'000, ' ') + "MMMM";
  CEdit& edit = dialog.longLine;
  edit.SetWindowText(line.c_str());
  edit.SetFocus();
  Process();
  EXPECT_EQ(edit.GetWindowTextLength(), static_cast<int>(line.size()));
  EXPECT_FALSE(ShowsText(edit));

  PressKey(VK_END);
  EXPECT_EQ(Selection(edit), std::make_pair(12'000'004, 12'000'004));
  EXPECT_TRUE(ShowsText(edit));
  EXPECT_TRUE(AccessibleCharacterShown(&edit, 12'000'003));
  EXPECT_FALSE(AccessibleCharacterShown(&edit, 0));

  // A click there lands among the last characters, and Shift+Home selects it all.
  CRect client;
  edit.GetClientRect(&client);
  mfc::testing::Click(&edit, CPoint(client.right - 3, client.Height() / 2));
  EXPECT_GE(Selection(edit).first, 12'000'002);
  PressKey(VK_HOME, MK_SHIFT);
  EXPECT_EQ(Selection(edit).first, 0);
  EXPECT_TRUE(AccessibleCharacterShown(&edit, 0));
  PressKey(VK_HOME);
  EXPECT_FALSE(ShowsText(edit));
}

TEST_F(TextViewTest, TheLinesScrollWithTheCaretAndTheWheel) {
  std::string text;
  for (int line = 0; line < 40; ++line) text += "line " + std::to_string(line) + "\r\n";
  text += "last";
  CEdit& edit = dialog.lines;
  Start(edit, text.c_str(), 0, 0);
  const int last = AccessibleTextOf(&edit).length - 1;
  EXPECT_TRUE(AccessibleCharacterShown(&edit, 0));
  EXPECT_FALSE(AccessibleCharacterShown(&edit, last));

  PressKey(VK_END, MK_CONTROL);
  EXPECT_TRUE(AccessibleCharacterShown(&edit, last));
  EXPECT_FALSE(AccessibleCharacterShown(&edit, 0));
  EXPECT_EQ(mfc::testing::AccessibleLineAt(&edit, last), "last");

  PressKey(VK_HOME, MK_CONTROL);
  // A notch scrolls three lines: "line 3" comes to the top.
  mfc::testing::Wheel(&edit, 1);
  const int line_3 = static_cast<int>(std::string("line 0\nline 1\nline 2\n").size());
  const int line_2 = line_3 - 7;
  EXPECT_FALSE(AccessibleCharacterShown(&edit, line_2));
  EXPECT_TRUE(AccessibleCharacterShown(&edit, line_3));
  EXPECT_EQ(Selection(edit), std::make_pair(0, 0));  // the wheel leaves the caret

  // Down to the end, where the last line can come to the top.
  mfc::testing::Wheel(&edit, 20);
  EXPECT_TRUE(AccessibleCharacterShown(&edit, last));
  EXPECT_FALSE(AccessibleCharacterShown(&edit, last - 5));  // the end of "line 39"
  mfc::testing::Wheel(&edit, -20);
  EXPECT_TRUE(AccessibleCharacterShown(&edit, 0));
}

TEST_F(TextViewTest, TabSelectsAllAndAScreenReaderReadsTheTextByItsCaption) {
  CEdit& edit = dialog.lines;
  edit.SetWindowText("one\r\ntwo");
  dialog.longLine.SetFocus();
  PressKey(VK_TAB);
  EXPECT_EQ(mfc::testing::FocusId(), IDC_LINES);
  EXPECT_EQ(Selection(edit), std::make_pair(0, 8));
  PressKey(VK_TAB);
  EXPECT_EQ(mfc::testing::FocusId(), IDC_TEXTS_NAME);

  const mfc::testing::AccessibleView seen = mfc::testing::Accessible(&dialog.longLine);
  EXPECT_EQ(seen.role, "text");
  EXPECT_EQ(seen.name, "\275\341\271\373");  // 结果, the label before it
  edit.SetFocus();
  edit.SetSel(5, 7);
  const mfc::testing::AccessibleText text = AccessibleTextOf(&edit);
  EXPECT_TRUE(text.readOnly);
  EXPECT_EQ(text.length, 7);  // "one\ntwo"
  EXPECT_EQ(text.caret, 6);
  EXPECT_EQ(std::make_pair(text.selectionStart, text.selectionEnd), std::make_pair(4, 6));
  EXPECT_EQ(mfc::testing::AccessibleTextPiece(&edit, 4, 7), "two");
  EXPECT_EQ(mfc::testing::AccessibleLineAt(&edit, 1), "one\n");
  EXPECT_TRUE(AccessibleCharacterShown(&edit, 6));
}

}  // namespace
