// SPDX-License-Identifier: GPL-3.0-or-later
// What the static control (static_window.cpp) and the buttons
// (push_button_window.cpp, check_window.cpp, group_box_window.cpp) share: their
// frames and mnemonics. NewButton (static_button.cpp) chooses a button by
// its style.
#ifndef PLATFORM_MFC_NATIVE_STATIC_BUTTON_H
#define PLATFORM_MFC_NATIVE_STATIC_BUTTON_H

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "platform/mfc/native/gdi_objects.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/native/window_classes.h"
#include "platform/mfc/native/window_operations.h"

namespace mfc::native {

// Draws one-pixel edges in the system's shadow and highlight colors, and turns a control's style
// into the text flag Qt needs for mnemonics. Both drawing functions paint on the last row and
// column of the rectangle they get, and leave the painter with the pen they used last, so a caller
// sets its own pen before it draws on.
inline constexpr UINT STM_SETICON = 0x0170, STM_SETIMAGE = 0x0172, STM_GETIMAGE = 0x0173;

// The highlight goes on last, so the top right and bottom left corners, which both colors touch,
// end up light.
inline void DrawSunkenEdge(QPainter& p, const QRect& r) {
  p.setPen(gdi::SystemColor(COLOR_3DSHADOW));
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(gdi::SystemColor(COLOR_3DHILIGHT));
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
}

// The gap is given as x positions, not widths, and breaks only the two top rows: with r from 0 to
// 99 and a gap of 8 to 40, each runs from 0 to 8 and from 40 to 99. The equal defaults leave them
// whole.
inline void DrawEtchedFrame(QPainter& p, const QRect& r, int gapLeft = 0, int gap_right = 0) {
  auto top = [&](int y, const QColor& color) {
    p.setPen(color);
    if (gap_right > gapLeft) {
      p.drawLine(r.left(), y, gapLeft, y);
      p.drawLine(gap_right, y, r.right(), y);
    } else {
      p.drawLine(r.left(), y, r.right(), y);
    }
  };
  // One pixel smaller at the right and bottom, which leaves room inside r for the highlight beside
  // the shadow.
  QRect outer = r.adjusted(0, 0, -1, -1);
  top(outer.top(), gdi::SystemColor(COLOR_3DSHADOW));
  p.drawLine(outer.topLeft(), outer.bottomLeft());
  p.drawLine(outer.bottomLeft(), outer.bottomRight());
  p.drawLine(outer.topRight(), outer.bottomRight());
  top(outer.top() + 1, gdi::SystemColor(COLOR_3DHILIGHT));
  p.drawLine(outer.left() + 1, outer.top() + 1, outer.left() + 1, outer.bottom() - 1);
  p.drawLine(outer.left(), outer.bottom() + 1, outer.right() + 1, outer.bottom() + 1);
  p.drawLine(outer.right() + 1, outer.top(), outer.right() + 1, outer.bottom() + 1);
}

// The same bit has another meaning in a button's style, so SS_NOPREFIX counts only for a static.
inline int MnemonicFlags(DWORD dw_style, bool is_static) {
  return (is_static && (dw_style & SS_NOPREFIX)) ? 0 : Qt::TextShowMnemonic;
}

Window* NewPushButtonWindow(QWidget* parent, DWORD dw_style);
Window* NewCheckWindow(QWidget* parent, DWORD dw_style);
Window* NewGroupBoxWindow(QWidget* parent);

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_STATIC_BUTTON_H
