// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the matrix, determinant, linear-system and statistics
// pages share: one page shown through its tool bar command, its fields filled
// as a user fills them (focus, select all, type or paste), and every message
// box recorded, with its caption and buttons.
#ifndef WORKBENCH_PAGES_TESTS_NUMERIC_PAGE_FIXTURE_H
#define WORKBENCH_PAGES_TESTS_NUMERIC_PAGE_FIXTURE_H

#include <string>
#include <vector>

#include "workbench/pages/tests/page_fixture.h"

class NumericPageTest : public PageTest {
 protected:
  void Open(UINT command, int index) { page_ = ShowPage(command, index); }

  CWnd* Item(int id) const { return page_->GetDlgItem(id); }
  std::string Text(int id) const { return mfc::testing::ItemText(page_, id).str(); }
  void Press(int id) const { mfc::testing::Click(Item(id)); }

  // Replaces what the field holds by typing the text over it.
  void Fill(int id, const char* text) const {
    SelectAll(id);
    if (*text)
      mfc::testing::TypeText(text);
    else
      mfc::testing::PressKey(VK_DELETE);
  }
  // Replaces what the field holds by pasting the text over it (Ctrl+V).
  void Paste(int id, const std::string& text) {
    clipboard_.text = text;
    SelectAll(id);
    mfc::testing::PressKey('V', MK_CONTROL);
  }
  // Enter with the focus in the control.
  void Enter(int id) const {
    Item(id)->SetFocus();
    mfc::testing::PressKey(VK_RETURN);
  }

  // The items of a combo box or a list box, in their order.
  std::vector<std::string> ComboItems(int id) const {
    return ItemTexts(id, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
  }
  std::vector<std::string> ListItems(int id) const {
    return ItemTexts(id, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
  }
  // The chosen item of a combo box, -1 for none.
  int Chosen(int id) const { return static_cast<int>(Item(id)->SendMessage(CB_GETCURSEL)); }
  // Chooses item index of a drop-down list with the keyboard, as a user does.
  void Choose(int id, int index) const {
    Item(id)->SetFocus();
    mfc::testing::PressKey(VK_HOME);
    for (int i = 0; i < index; ++i) mfc::testing::PressKey(VK_DOWN);
  }

  // The texts of the message boxes shown since the last call; each must have
  // had the caption and the buttons given.
  std::vector<std::string> Messages(const char* caption = "Mathloom", UINT type = MB_OK) {
    std::vector<std::string> texts;
    for (const auto& box : boxes_.shown) {
      EXPECT_EQ(box.caption, caption) << box.text.str();
      EXPECT_EQ(box.type, type) << box.text.str();
      texts.push_back(box.text.str());
    }
    boxes_.shown.clear();
    return texts;
  }

  // Each control reads as its role and name on the accessibility bus.
  struct ReadAs {
    int id;
    const char* role;
    const char* name;
  };
  void ExpectScreenReadersRead(const std::vector<ReadAs>& controls) const {
    for (const ReadAs& control : controls) {
      mfc::testing::AccessibleView view = mfc::testing::Accessible(Item(control.id));
      EXPECT_EQ(view.role, control.role) << control.id;
      EXPECT_EQ(view.name, control.name) << control.id;
    }
  }

  CDialog* page_ = nullptr;
  mfc::testing::MessageBoxRecorder boxes_;
  mfc::testing::ClipboardRecorder clipboard_;

 private:
  void SelectAll(int id) const {
    Item(id)->SetFocus();
    Item(id)->SendMessage(EM_SETSEL, 0, -1);
  }
  std::vector<std::string> ItemTexts(int id, UINT count, UINT length, UINT text) const {
    std::vector<std::string> items;
    const int n = static_cast<int>(Item(id)->SendMessage(count));
    for (int i = 0; i < n; ++i) {
      std::string item(static_cast<size_t>(Item(id)->SendMessage(length, i)), '\0');
      Item(id)->SendMessage(text, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.data()));
      items.push_back(item);
    }
    return items;
  }
};

#endif  // WORKBENCH_PAGES_TESTS_NUMERIC_PAGE_FIXTURE_H
