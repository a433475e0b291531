// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/page_menu.h"

#include <cstring>
#include <utility>

namespace {

bool IsClass(HWND window, const char* name) {
  char found[64] = {};
  GetClassName(window, found, sizeof found);
  return std::strcmp(found, name) == 0;
}

// A page (a child dialog) or the view that holds the pages, but not a
// top-level dialog such as a message box or the About box.
bool IsPageBackground(HWND window, CWnd& host) {
  CWnd* wnd = CWnd::FromHandle(window);
  if (!wnd || wnd == &host || !host.IsChild(wnd)) return false;
  return IsClass(window, "#32770") || IsClass(window, "AfxFrameOrView");
}

// Edits show their own menu for these keys.
bool HasOwnMenu(HWND window) {
  return IsClass(window, "Edit") || IsClass(window, "RichEdit20A");
}

bool IsMenuKey(const MSG& msg) {
  if (msg.message != WM_KEYDOWN) return false;
  if (msg.wParam == VK_APPS) return true;
  return msg.wParam == VK_F10 && GetKeyState(VK_SHIFT) < 0 && GetKeyState(VK_CONTROL) >= 0;
}

}  // namespace

void PageMenu::Add(PageMenuItem item) {
  items_.push_back(std::move(item));
}

bool PageMenu::Show(CWnd* owner, POINT screen) const {
  if (items_.empty()) return false;
  CMenu menu;
  menu.CreatePopupMenu();
  for (size_t i = 0; i < items_.size(); ++i) {
    UINT flags = MF_STRING;
    if (items_[i].checked) flags |= MF_USECHECKBITMAPS | (items_[i].checked() ? MF_CHECKED : 0);
    menu.AppendMenu(flags, i + 1, items_[i].text.c_str());
  }
  const UINT chosen = static_cast<UINT>(
      menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, screen.x, screen.y, owner));
  if (chosen == 0 || chosen > items_.size()) return false;
  // The item may add or remove items; run a copy of its action.
  const std::function<void()> act = items_[chosen - 1].act;
  if (act) act();
  return true;
}

bool PageMenu::Offer(const MSG& msg, CWnd& host) const {
  if (items_.empty()) return false;
  if (msg.message == WM_RBUTTONUP && IsPageBackground(msg.hwnd, host)) {
    Show(&host, msg.pt);
    return true;
  }
  if (!IsMenuKey(msg)) return false;
  CWnd* target = CWnd::FromHandle(msg.hwnd);
  if (!target || (target != &host && !host.IsChild(target)) || HasOwnMenu(msg.hwnd)) return false;
  // From the keyboard the menu opens at the top left of the focused window.
  CRect rect;
  target->GetWindowRect(&rect);
  Show(&host, POINT{rect.left, rect.top});
  return true;
}
