// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/menu.h"

#include "platform/mfc/native/popup_menu.h"
#include "platform/mfc/wnd.h"

namespace mfc {
namespace {

// Shows a CMenu's items as a pop-up and turns the pick into a command. CMenu collects items in a
// vector, and TrackPopupMenu hands them to the seam PopupMenus() returns: the installed one, or
// else the static real one, which translates the MF_ flags for the native menu. The pick comes
// back as an identifier with 0 for none, so an item whose id is 0 cannot be told from a closed
// menu.
class RealPopupMenus : public PopupMenuSeam {
 public:
  UINT Track(HWND owner, const std::vector<MenuItem>& items, POINT screen) override {
    std::vector<native::PopupItem> shown;
    shown.reserve(items.size());
    for (const MenuItem& item : items) {
      native::PopupItem entry;
      entry.separator = (item.flags & MF_SEPARATOR) != 0;
      entry.checkable = (item.flags & MF_USECHECKBITMAPS) != 0;
      entry.checked = (item.flags & MF_CHECKED) != 0;
      entry.enabled = (item.flags & MF_GRAYED) == 0;
      entry.id = item.id;
      entry.gbkText = item.text.str();
      shown.push_back(std::move(entry));
    }
    return native::TrackPopup(owner, shown, screen);
  }
};

RealPopupMenus realPopupMenus;
PopupMenuSeam* popupMenuSeam = nullptr;

}  // namespace

void SetPopupMenuSeam(PopupMenuSeam* seam) {
  popupMenuSeam = seam;
}

PopupMenuSeam& PopupMenus() {
  return popupMenuSeam ? *popupMenuSeam : realPopupMenus;
}

}  // namespace mfc

BOOL CMenu::CreatePopupMenu() {
  items_.clear();
  return TRUE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, LPCSTR text) {
  mfc::MenuItem item;
  item.flags = flags;
  item.id = static_cast<UINT>(id);
  // A separator usually has no text; the test leaves its CString empty instead of assigning from
  // null.
  if (text) item.text = text;
  items_.push_back(std::move(item));
  return TRUE;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner) {
  const UINT chosen =
      mfc::PopupMenus().Track(owner ? owner->GetSafeHwnd() : nullptr, items_, POINT{x, y});
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
  // Only the identifier fills wParam. For command 5 the high word is 0, the notification code that
  // ON_COMMAND rows carry.
  if (chosen != 0 && owner) owner->SendMessage(WM_COMMAND, chosen, 0);
  return chosen != 0;
}

BOOL CMenu::DestroyMenu() {
  items_.clear();
  return TRUE;
}
