// SPDX-License-Identifier: GPL-3.0-or-later
// The single-line edit as a user drives it: caret keys, editing keys, the
// mouse, and a line far longer than the edit.
#include <algorithm>
#include <string>
#include <utility>

#include "platform/mfc/tests/form_fixture.h"

namespace {

using mfc::testing::ItemText;
using mfc::testing::PressKey;
using mfc::testing::TypeText;

// Drives the form's name edit with keys and clicks, then checks the text, selection or pixels that
// result. Start gives each case a known text and selection and must run before the input, since
// the cases in a test share one edit. Selection and ItemText then read the outcome back from the
// control, while ShowsTextIn looks at what is painted. Positions are byte offsets into the text.
class LineEditTest : public FormTest {
 protected:
  // LimitText(0) lifts the limit of 8 characters that the form's exchange put on this edit;
  // without it typing into longer lines would be refused. The text is set before the selection
  // because the offsets refer to the new text.
  void Start(const char* text, int select_from, int select_to) {
    form.nameEdit.LimitText(0);
    form.nameEdit.SetWindowText(text);
    form.nameEdit.SetFocus();
    form.nameEdit.SetSel(select_from, select_to);
    mfc::testing::Process();
  }
  std::pair<int, int> Selection() {
    int start = 0, end = 0;
    form.nameEdit.GetSel(start, end);
    return {start, end};
  }
  CRect Client() {
    CRect client;
    form.nameEdit.GetClientRect(&client);
    return client;
  }
  CPoint LeftEnd() { return CPoint(4, Client().Height() / 2); }
  CPoint RightEnd() { return CPoint(Client().Width() - 4, Client().Height() / 2); }
  // Whether the edit shows dark pixels in the given share of its width.
  bool ShowsTextIn(double from_share, double to_share) {
    const CRect client = Client();
    // The columns form a half-open range: for a client 100 pixels wide, shares 0.8 to 1.0 scan x
    // from 80 to 99.
    for (int x = static_cast<int>(client.Width() * from_share);
         x < static_cast<int>(client.Width() * to_share); ++x) {
      for (int y = 3; y < client.Height() - 3; ++y) {
        const COLORREF pixel = mfc::testing::PixelAt(&form.nameEdit, CPoint(x, y));
        // The channel sum runs from 0 for black to 765 for white, so a pixel counts as text only
        // when it is clearly darker than mid grey. One such pixel is enough.
        if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 300) return true;
      }
    }
    return false;
  }
};

TEST_F(LineEditTest, CaretKeysMoveAndSelectByCharacterWordAndLine) {
  struct Case {
    int from, to;  // the selection before the key
    UINT key, modifiers;
    std::pair<int, int> expected;
  };
  // In "ab cd ef" the words start at 0, 3 and 6 and the text ends at 8, so Ctrl+Left from 8 gives
  // 6 and then 3. A plain arrow on a selection only collapses it to that side: 3-6 becomes 3 or 6,
  // not 2 or 7.
  const Case cases[] = {
      {4, 4, VK_HOME, 0, {0, 0}},           {4, 4, VK_END, 0, {8, 8}},
      {4, 4, VK_HOME, MK_SHIFT, {0, 4}},    {4, 4, VK_END, MK_SHIFT, {4, 8}},
      {4, 4, VK_RIGHT, MK_SHIFT, {4, 5}},   {4, 4, VK_LEFT, MK_SHIFT, {3, 4}},
      {3, 6, VK_LEFT, 0, {3, 3}},           {3, 6, VK_RIGHT, 0, {6, 6}},
      {0, 0, VK_RIGHT, MK_CONTROL, {3, 3}}, {8, 8, VK_LEFT, MK_CONTROL, {6, 6}},
      {6, 6, VK_LEFT, MK_CONTROL, {3, 3}},  {0, 0, VK_RIGHT, MK_CONTROL | MK_SHIFT, {0, 3}},
  };
  for (const Case& c : cases) {
    Start("ab cd ef", c.from, c.to);
    PressKey(c.key, c.modifiers);
    EXPECT_EQ(Selection(), c.expected)
        << c.from << "-" << c.to << " key " << c.key << " with " << c.modifiers;
  }
  Start("\326\320ab", 0, 0);  // "中ab": the caret steps over the two bytes of 中
  PressKey(VK_RIGHT);
  EXPECT_EQ(Selection(), std::make_pair(2, 2));
}

TEST_F(LineEditTest, EditingKeysChangeTheLineAndUndoTakesBackTheTyping) {
  struct Case {
    int from, to;
    UINT key, modifiers;
    const char* expected;
  };
  // With the caret at 4, Backspace removes the c before it and Delete the d after it.
  // Ctrl+Backspace at 5 takes the whole of "cd" and leaves both spaces around it.
  const Case cases[] = {
      {4, 4, VK_BACK, 0, "ab d ef"},         {4, 4, VK_DELETE, 0, "ab c ef"},
      {3, 6, VK_BACK, 0, "ab ef"},           {3, 6, VK_DELETE, 0, "ab ef"},
      {5, 5, VK_BACK, MK_CONTROL, "ab  ef"}, {0, 0, VK_BACK, 0, "ab cd ef"},
  };
  for (const Case& c : cases) {
    Start("ab cd ef", c.from, c.to);
    PressKey(c.key, c.modifiers);
    EXPECT_EQ(ItemText(&form, IDC_NAME), c.expected) << c.from << "-" << c.to << " key " << c.key;
  }

  Start("ab cd ef", 3, 5);
  // Start sets the text, which itself raises a change notification, so the log is emptied before
  // the three typed characters are counted.
  form.events.clear();
  TypeText("xyz");
  EXPECT_EQ(ItemText(&form, IDC_NAME), "ab xyz ef");
  EXPECT_EQ(std::count(form.events.begin(), form.events.end(), "namechange"), 3);
  // The three characters form one undo step, which also restores the selection they replaced. A
  // second undo reverses the first, so it brings the typing back.
  PressKey('Z', MK_CONTROL);
  EXPECT_EQ(ItemText(&form, IDC_NAME), "ab cd ef");
  EXPECT_EQ(Selection(), std::make_pair(3, 5));
  PressKey('Z', MK_CONTROL);
  EXPECT_EQ(ItemText(&form, IDC_NAME), "ab xyz ef");
}

TEST_F(LineEditTest, ClicksPlaceTheCaretAndADoubleClickTakesAWord) {
  Start("ab cd ef", 4, 4);
  mfc::testing::Click(&form.nameEdit, RightEnd());
  EXPECT_EQ(Selection(), std::make_pair(8, 8));
  mfc::testing::Click(&form.nameEdit, LeftEnd());
  EXPECT_EQ(Selection(), std::make_pair(0, 0));
  // The double click selects "ab" without the space after it, hence 0-2 and not 0-3.
  mfc::testing::DoubleClick(&form.nameEdit, LeftEnd());
  EXPECT_EQ(Selection(), std::make_pair(0, 2));
}

// The edit shows the part of a long line that holds the caret.
TEST_F(LineEditTest, ALongLineScrollsToTheCaret) {
  std::string digits;
  for (int i = 0; i < 30000; ++i) digits += static_cast<char>('0' + i % 10);
  Start(digits.c_str(), 0, 0);
  EXPECT_TRUE(ShowsTextIn(0.0, 0.2));
  PressKey(VK_END);
  // Typing at the end of 30000 digits moves the caret to 30001, and the last fifth of the edit
  // must then show text.
  TypeText("5");
  EXPECT_EQ(Selection(), std::make_pair(30001, 30001));
  EXPECT_TRUE(ShowsTextIn(0.8, 1.0));
  PressKey(VK_HOME);
  EXPECT_TRUE(ShowsTextIn(0.0, 0.2));
}

// A line the program sets shows from its first character, the caret at its
// start, however long it is; typing then keeps the caret in view.
TEST_F(LineEditTest, ASetLineShowsItsStart) {
  std::string digits = "-";
  for (int i = 0; i < 300; ++i) digits += static_cast<char>('0' + i % 10);
  Start("", 0, 0);
  form.nameEdit.SetWindowText(digits.c_str());
  mfc::testing::Process();
  EXPECT_EQ(Selection(), std::make_pair(0, 0));
  EXPECT_TRUE(mfc::testing::AccessibleCharacterShown(&form.nameEdit, 0));
  EXPECT_FALSE(mfc::testing::AccessibleCharacterShown(&form.nameEdit, 300));
  PressKey(VK_END);
  TypeText("5");
  EXPECT_TRUE(mfc::testing::AccessibleCharacterShown(&form.nameEdit, 301));
  EXPECT_FALSE(mfc::testing::AccessibleCharacterShown(&form.nameEdit, 0));
  // Setting the same text again still brings its start back.
  form.nameEdit.SetWindowText((digits + "5").c_str());
  EXPECT_TRUE(mfc::testing::AccessibleCharacterShown(&form.nameEdit, 0));
}

// The selection outlives the focus: a control that takes the focus and then
// edits the line finds what the user selected; only its highlight is hidden.
TEST_F(LineEditTest, TheSelectionStaysWhenTheFocusLeaves) {
  Start("12345", 2, 4);
  const CRect client = Client();
  auto highlighted = [&] {
    for (int x = 0; x < client.Width(); ++x) {
      const COLORREF pixel = mfc::testing::PixelAt(&form.nameEdit, CPoint(x, client.Height() / 2));
      if (GetBValue(pixel) > GetRValue(pixel) + 60) return true;  // the highlight's blue
    }
    return false;
  };
  EXPECT_TRUE(highlighted());
  form.GetDlgItem(IDC_NUMBER)->SetFocus();
  mfc::testing::Process();
  EXPECT_EQ(Selection(), std::make_pair(2, 4));
  EXPECT_FALSE(highlighted());
  form.nameEdit.SendMessage(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("x"));
  EXPECT_EQ(ItemText(&form, IDC_NAME), "12x5");
}

}  // namespace
