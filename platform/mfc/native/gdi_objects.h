// SPDX-License-Identifier: GPL-3.0-or-later
// What the drawing handles stand for on the Qt side.
#ifndef PLATFORM_MFC_NATIVE_GDI_OBJECTS_H
#define PLATFORM_MFC_NATIVE_GDI_OBJECTS_H

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <memory>

#include "platform/mfc/native/handles.h"

namespace mfc::gdi {

// What the library above hands out for a handle (CWnd::GetFont's CFont); it
// lives as long as the object behind the handle.
class HandleWrapper {
 public:
  virtual ~HandleWrapper() = default;
};

struct FontObject {
  QFont font;
  std::unique_ptr<HandleWrapper> wrapper;
};

struct BrushObject {
  QColor color;
  bool hollow = false;
  bool stock = false;
};

struct BitmapObject {
  QImage image;
};

struct IconObject {
  QIcon icon;
  QImage image;  // the 32 x 32 picture a dialog shows
};

struct CursorObject {
  QCursor cursor;
  int hotX = 0;
  int hotY = 0;
};

QColor ToQColor(COLORREF color);
COLORREF ToColorRef(const QColor& color);

// The classic three-dimensional system colours, and the stock brush of each.
QColor SystemColor(int index);
HBRUSH SystemColorBrush(int index);

}  // namespace mfc::gdi

#endif  // PLATFORM_MFC_NATIVE_GDI_OBJECTS_H
