// SPDX-License-Identifier: GPL-3.0-or-later
// How a window reaches the C++ object bound to it. The windows of this layer
// know Qt and nothing of the class library above; the library binds an object
// to each window (CWnd) by implementing WindowEvents, and the window calls
// only these.
#ifndef PLATFORM_MFC_NATIVE_WINDOW_EVENTS_H
#define PLATFORM_MFC_NATIVE_WINDOW_EVENTS_H

#include <memory>

#include "platform/mfc/native/handles.h"

class QPainter;

namespace mfc::native {

// What a parent answers to a control's WM_CTLCOLOR... request: the brush
// (nullptr: the class's default) and the text colour.
struct ColorAnswer {
  HBRUSH brush = nullptr;
  COLORREF text = 0;
};

class WindowEvents {
 public:
  virtual ~WindowEvents() = default;

  // A message for the window: the object's window procedure.
  virtual LRESULT ReceiveMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
  // A key or mouse message of the loop, offered on its way to its window;
  // true consumes it.
  virtual bool OfferInput(MSG& msg) = 0;
  // The window is being destroyed: the object lets go of its handle.
  virtual void ForgetWindow() = 0;
  // The window and its children are gone: the last call the object gets.
  virtual void WindowDestroyed() = 0;
  // The colours this window gives a control of its (WM_CTLCOLOR...).
  virtual ColorAnswer AnswerColors(UINT ctl_color_message, HWND control) = 0;
  // An owner-drawn control asks this window to draw it with the painter.
  virtual void PaintOwnerDrawnItem(QPainter& painter, DRAWITEMSTRUCT& item) = 0;
};

// The object for a window that has no object of its own bound to it (the
// library registers how to make one; it lives as long as the window).
using PlainObjectMaker = std::unique_ptr<WindowEvents> (*)(HWND hwnd);
void SetPlainObjectMaker(PlainObjectMaker maker);

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_WINDOW_EVENTS_H
