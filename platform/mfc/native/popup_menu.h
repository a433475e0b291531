// SPDX-License-Identifier: GPL-3.0-or-later
// The real pop-up menu: shown at a point of the screen over its owner, it
// waits for the user and answers the command of the item chosen.
#ifndef PLATFORM_MFC_NATIVE_POPUP_MENU_H
#define PLATFORM_MFC_NATIVE_POPUP_MENU_H

#include <string>
#include <vector>

#include "platform/mfc/native/handles.h"

namespace mfc::native {

struct PopupItem {
  bool separator = false;
  bool checkable = false;
  bool checked = false;
  bool enabled = true;
  UINT id = 0;
  std::string gbkText;  // "&" marks the mnemonic
};

// 0 when the menu closes without a choice.
UINT TrackPopup(HWND owner, const std::vector<PopupItem>& items, POINT screen);

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_POPUP_MENU_H
