// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/gdi_objects.h"

#include <map>

namespace mfc::gdi {

// Bits above the low 24 are ignored, and the resulting colour is fully opaque.
QColor ToQColor(COLORREF c) {
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
// Alpha is dropped, so a translucent colour does not survive a round trip through COLORREF.
COLORREF ToColorRef(const QColor& c) {
  return RGB(static_cast<BYTE>(c.red()), static_cast<BYTE>(c.green()), static_cast<BYTE>(c.blue()));
}

QColor SystemColor(int index) {
  switch (index) {
    case COLOR_WINDOW:
      return QColor(255, 255, 255);
    case COLOR_WINDOWTEXT:
      return QColor(0, 0, 0);
    case COLOR_HIGHLIGHT:
      return QColor(10, 36, 106);
    case COLOR_HIGHLIGHTTEXT:
      return QColor(255, 255, 255);
    case COLOR_3DFACE:
      return QColor(212, 208, 200);
    case COLOR_3DSHADOW:
      return QColor(128, 128, 128);
    case COLOR_GRAYTEXT:
      return QColor(128, 128, 128);
    case COLOR_BTNTEXT:
      return QColor(0, 0, 0);
    case COLOR_3DHILIGHT:
      return QColor(255, 255, 255);
    case COLOR_3DDKSHADOW:
      return QColor(64, 64, 64);
    case COLOR_3DLIGHT:
      return QColor(212, 208, 200);
    case COLOR_INFOTEXT:
      return QColor(0, 0, 0);
    case COLOR_INFOBK:
      return QColor(255, 255, 225);
    default:
      // An index without a case of its own gets the same grey as COLOR_3DFACE.
      return QColor(212, 208, 200);
  }
}

HBRUSH SystemColorBrush(int index) {
  // Brushes are made on first use and kept for the rest of the program. A std::map never moves its
  // nodes, so a handle given out earlier stays valid while later indexes are added, and the same
  // index yields the same handle.
  static std::map<int, BrushObject> brushes;
  auto found = brushes.find(index);
  if (found == brushes.end()) {
    // Marked as a solid stock brush; the map owns it, not the caller.
    found = brushes.emplace(index, BrushObject{SystemColor(index), false, true}).first;
  }
  return &found->second;
}

}  // namespace mfc::gdi
