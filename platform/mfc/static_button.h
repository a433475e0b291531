// SPDX-License-Identifier: GPL-3.0-or-later
// Labels and buttons: the static control, the push button and the
// owner-drawn bitmap button.
// Thin objects over their windows that send the controls' messages, as the
// platform's class library has them.
#ifndef PLATFORM_MFC_STATIC_BUTTON_H
#define PLATFORM_MFC_STATIC_BUTTON_H

#include "platform/mfc/wnd.h"

class CStatic : public CWnd {
 public:
};

class CButton : public CWnd {
 public:
};

// An owner-drawn button that shows its "up" bitmap and, while pressed, its
// "down" bitmap (or the focus and disabled ones when given); its caption is
// never drawn.
class CBitmapButton : public CButton {
 public:
  BOOL LoadBitmaps(UINT up, UINT down = 0, UINT focus = 0, UINT disabled = 0);
  void DrawItem(LPDRAWITEMSTRUCT draw_item) override;

  CBitmap m_bitmap;
  CBitmap m_bitmapSel;
  CBitmap m_bitmapFocus;
  CBitmap m_bitmapDisabled;
};

#endif  // PLATFORM_MFC_STATIC_BUTTON_H
