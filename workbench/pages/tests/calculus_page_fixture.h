// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the integral and series pages share: a field filled as a
// user fills it (select all, delete, type), Enter in a chosen control, and the
// progress window of a long computation, seen from inside its modal loop.
#ifndef WORKBENCH_PAGES_TESTS_CALCULUS_PAGE_FIXTURE_H
#define WORKBENCH_PAGES_TESTS_CALCULUS_PAGE_FIXTURE_H

#include <functional>

#include "workbench/pages/tests/page_fixture.h"

class FieldPageTest : public PageTest {
 protected:
  void Open(UINT command, int index) { page_ = ShowPage(command, index); }

  CWnd* Item(int id) const { return page_->GetDlgItem(id); }
  CString Text(int id) const { return mfc::testing::ItemText(page_, id); }

  // Replaces the field's text by typing, as a user does.
  void Fill(int id, const char* text) const {
    Item(id)->SetFocus();
    Item(id)->SendMessage(EM_SETSEL, 0, -1);
    mfc::testing::PressKey(VK_DELETE);
    mfc::testing::TypeText(text);
  }

  void EnterIn(int id) const {
    Item(id)->SetFocus();
    mfc::testing::PressKey(VK_RETURN);
  }

  CDialog* page_ = nullptr;
};

enum class LeaveBy { kCancelButton, kEscape };

// Runs action (a key or a click that starts a long computation) and, once its
// progress window is up, inside that window's loop: look(progress), then
// leave it as a user does. Answers whether the progress window appeared.
inline bool CancelWhenProgressShows(const std::function<void()>& action,
                                    const std::function<void(CDialog&)>& look,
                                    LeaveBy leave = LeaveBy::kCancelButton) {
  bool shown = false;
  mfc::SetModalDialogHook([&](CDialog& progress) {
    shown = true;
    look(progress);
    if (leave == LeaveBy::kEscape)
      mfc::testing::PressKey(VK_ESCAPE);
    else
      mfc::testing::Click(progress.GetDlgItem(IDCANCEL));
    // The window closes as soon as the computation has stopped.
    mfc::testing::ProcessUntil([&] { return !progress.IsWindowVisible(); });
  });
  action();
  mfc::SetModalDialogHook(nullptr);
  return shown;
}

#endif  // WORKBENCH_PAGES_TESTS_CALCULUS_PAGE_FIXTURE_H
