// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt side of a window: every window of the framework is a QWidget that
// also derives from Window, which holds what the window system keeps for it
// (identifier, styles, text, font, parent) and its default processing of
// messages, the behaviour of its window class.
#ifndef PLATFORM_MFC_NATIVE_WINDOW_H
#define PLATFORM_MFC_NATIVE_WINDOW_H

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/mfc/native/handles.h"
#include "platform/mfc/native/window_events.h"

namespace mfc::native {

class Window {
 public:
  Window(QWidget* self, const char* class_name);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  QWidget* widget() const { return widget_; }
  // Where child windows are placed (a view keeps a sunken edge around it).
  virtual QWidget* container() const { return widget_; }
  const std::string& className() const { return className_; }

  UINT id = 0;
  DWORD dwStyle = 0;
  DWORD dwExStyle = 0;
  HWND hwndParent = nullptr;  // parent of a child window, owner of a top-level one
  HFONT hfont = nullptr;
  HMENU menu = nullptr;  // the menu bar of a top-level window

  // What the layers above read and change of a window.
  UINT Id() const { return id; }
  DWORD Style() const { return dwStyle; }
  void SetStyle(DWORD style) { dwStyle = style; }
  DWORD ExStyle() const { return dwExStyle; }
  HWND Parent() const { return hwndParent; }
  HMENU Menu() const { return menu; }
  void SetMenu(HMENU bar) { menu = bar; }

  // The object bound to the window, if any.
  WindowEvents* BoundObject() const { return bound_; }
  void Bind(WindowEvents* object) { bound_ = object; }
  // Unbinds the object if it is the one bound.
  void Unbind(WindowEvents* object);
  // The bound object, or else the plain one made for the window.
  WindowEvents* Object();

  const std::vector<Window*>& childWindows() const { return children_; }
  void AddChildWindow(Window* child) { children_.push_back(child); }

  // The window class's processing of a message nobody else handled.
  virtual LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam);
  // WM_GETDLGCODE: the keys the control wants for itself.
  virtual UINT DialogCode(const MSG* msg) const;

  virtual QString text() const { return text_; }
  virtual void setText(const QString& text);
  virtual void applyFont(const QFont& font);

  // WM_COMMAND with a notification code, and WM_NOTIFY, to the parent.
  void NotifyParent(UINT code);
  LRESULT NotifyParent(NMHDR* header);

  // The colours the parent answers for this control (WM_CTLCOLOR...):
  // the brush (nullptr or hollow: paint no background) and the text colour.
  struct Colors {
    bool paintBackground = true;
    QColor background;
    QColor text;
  };
  Colors AskColors(UINT ctl_color_message);

  // The class's default answer to a WM_CTLCOLOR... message sent to this
  // window: the colours it sets in the device context and the brush it gives.
  struct DefaultColors {
    bool setsText = true;
    COLORREF text = 0;
    COLORREF background = 0;
    HBRUSH brush = nullptr;
  };
  virtual DefaultColors DefaultColorsFor(UINT ctl_color_message) const;

  // The window under a widget Qt delivers an event to (its viewport, say).
  static Window* FromWidget(QWidget* widget);

  // Client coordinates of this window for a point of one of its widgets.
  QPoint ToClient(QWidget* from, QPoint point) const;

 protected:
  QString text_;

 private:
  QWidget* widget_;
  std::string className_;
  std::vector<Window*> children_;
  WindowEvents* bound_ = nullptr;        // the permanent C++ object, if any
  std::unique_ptr<WindowEvents> plain_;  // the plain object made for the window
};

inline bool IsCtlColorMessage(UINT message) {
  return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

// Sends a message to the window's object (or its plain one): from another
// thread it waits until the window thread has handled it, or answers 0 once
// the window is gone (sent_messages.h).
LRESULT Send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Set when a window's default processing of an input message wants Qt to
// deliver the event to the widget after all.
void RequestInputDefault();
bool TakeInputDefault();

// The window under the pointer while its WM_SETCURSOR is handled.
Window* CursorTarget();

// Creates a window of the named class. parent is the parent window (child
// windows) or the owner (top-level ones); rect is in the parent's client
// pixels.
HWND CreateNativeWindow(const char* class_name, const QString& text, DWORD dw_style,
                        DWORD dw_ex_style, const QRect& rect, HWND parent, UINT id);

// Destroys the window and its children: WM_DESTROY to each, from the window
// down, then the widgets; the bound objects are told with PostNcDestroy.
void DestroyNativeWindow(HWND hwnd);

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_WINDOW_H
