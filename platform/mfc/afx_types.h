// SPDX-License-Identifier: GPL-3.0-or-later
// Handles, records and small value classes of the window framework.
#ifndef PLATFORM_MFC_AFX_TYPES_H
#define PLATFORM_MFC_AFX_TYPES_H

#include "platform/mfc/native/handles.h"
#include "platform/mfc/resource_tables.h"

// Small value classes that add constructors, comparison and geometry to the plain POINT, SIZE and
// RECT structures. They add no fields or virtual functions, so a CRect can be passed wherever a
// RECT pointer is expected.
class CPoint : public POINT {
 public:
  CPoint() : POINT{0, 0} {}
  CPoint(int x0, int y0) : POINT{x0, y0} {}
  CPoint(POINT p) : POINT(p) {}
  bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
  bool operator!=(const CPoint& o) const { return !(*this == o); }
};

class CSize : public SIZE {
 public:
  CSize() : SIZE{0, 0} {}
  CSize(int cx0, int cy0) : SIZE{cx0, cy0} {}
};

class CRect : public RECT {
 public:
  CRect() : RECT{0, 0, 0, 0} {}
  CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  CRect(const RECT& r) : RECT(r) {}
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  // Integer division drops the fraction: edges 0 and 5 give 2.
  CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
  // The right and bottom edges are outside: a rectangle from 0 to 10 contains 9 but not 10, so
  // adjoining rectangles never share a point.
  BOOL PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
  void OffsetRect(int dx, int dy) {
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
  }
  operator LPRECT() { return this; }
  operator LPCRECT() const { return this; }
};

inline BOOL PtInRect(const RECT* r, POINT p) {
  return CRect(*r).PtInRect(p);
}

#endif  // PLATFORM_MFC_AFX_TYPES_H
