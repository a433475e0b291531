// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/static_button.h"

namespace mfc::native {

// Picks the kind of button from the type bits alone, ignoring the other style bits; types without
// a case here, such as BS_OWNERDRAW, become push buttons.
Window* NewButton(QWidget* parent, DWORD dw_style) {
  switch (dw_style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return NewCheckWindow(parent, dw_style);
    case BS_GROUPBOX:
      return NewGroupBoxWindow(parent);
    default:
      return NewPushButtonWindow(parent, dw_style);
  }
}

}  // namespace mfc::native
