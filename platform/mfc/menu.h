// SPDX-License-Identifier: GPL-3.0-or-later
// CMenu: a pop-up menu the program fills with its own commands and tracks at
// a point of the screen. Tracking goes through a seam, as message boxes do:
// the real one shows the menu and waits for the user, a test answers with the
// command it picks. Texts are GBK.
#ifndef PLATFORM_MFC_MENU_H
#define PLATFORM_MFC_MENU_H

#include <vector>

#include "platform/mfc/afx_types.h"
#include "platform/mfc/cstring.h"

class CWnd;

namespace mfc {

struct MenuItem {
  UINT flags = MF_STRING;  // MF_SEPARATOR, MF_CHECKED, MF_USECHECKBITMAPS, MF_GRAYED
  UINT id = 0;
  CString text;
};

class PopupMenuSeam {
 public:
  virtual ~PopupMenuSeam() = default;
  // The command of the item chosen, 0 when the menu was closed without one.
  virtual UINT Track(HWND owner, const std::vector<MenuItem>& items, POINT screen) = 0;
};

// Installs a seam (nullptr puts the real one back); the caller keeps it alive.
void SetPopupMenuSeam(PopupMenuSeam* seam);
PopupMenuSeam& PopupMenus();

}  // namespace mfc

class CMenu {
 public:
  BOOL CreatePopupMenu();
  BOOL AppendMenu(UINT flags, UINT_PTR id = 0, LPCSTR text = nullptr);
  UINT GetMenuItemCount() const { return static_cast<UINT>(items_.size()); }
  const std::vector<mfc::MenuItem>& Items() const { return items_; }
  // With TPM_RETURNCMD answers the command chosen (0 for none); otherwise
  // sends it to the owner as WM_COMMAND and answers whether one was chosen.
  BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner);
  BOOL DestroyMenu();

 private:
  std::vector<mfc::MenuItem> items_;
};

#endif  // PLATFORM_MFC_MENU_H
