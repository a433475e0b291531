// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/window.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/mfc/native/accessibility.h"
#include "platform/mfc/native/fonts.h"
#include "platform/mfc/native/gdi_objects.h"
#include "platform/mfc/native/sent_messages.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/native/window_operations.h"

namespace mfc::native {
namespace {

// Until a maker is set, a window with no bound object has no object at all, and Send to it returns
// 0.
PlainObjectMaker plainObjectMaker = nullptr;

}  // namespace

void SetPlainObjectMaker(PlainObjectMaker maker) {
  plainObjectMaker = maker;
}

Window::Window(QWidget* self, const char* class_name) : widget_(self), className_(class_name) {
  WindowMade(this);
}

// Cuts the links in both directions. In a class that lists QWidget before Window, such as the tool
// bar, this part is destroyed first and Qt deletes the child widgets afterwards. Their hwndParent
// must be null by then, or their own destructors would reach into the children_ of a window that
// is gone.
Window::~Window() {
  WindowGone(this);
  for (Window* child : children_) child->hwndParent = nullptr;
  if (hwndParent) {
    auto& siblings = hwndParent->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  if (bound_) bound_->ForgetWindow();
  if (plain_) plain_->ForgetWindow();
}

// An object that is no longer the bound one changes nothing, so a late call cannot drop a newer
// binding.
void Window::Unbind(WindowEvents* object) {
  if (bound_ == object) bound_ = nullptr;
}

// A bound object takes precedence. Otherwise a plain one is made at the first request and kept, so
// later calls return the same object; the result is null if there is no maker.
WindowEvents* Window::Object() {
  if (bound_) return bound_;
  if (!plain_ && plainObjectMaker) plain_ = plainObjectMaker(this);
  return plain_.get();
}

void Window::setText(const QString& text) {
  text_ = text;
  widget_->update();
  AnnounceTextChange(this);
}

void Window::applyFont(const QFont& font) {
  widget_->setFont(font);
  widget_->update();
}

UINT Window::DialogCode(const MSG*) const {
  return 0;
}

// The control classes pass on what they do not handle, so this is where their messages end; an
// unknown one gives 0.
LRESULT Window::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETTEXT:
      setText(FromGbk(lParam ? reinterpret_cast<const char*>(lParam) : ""));
      return TRUE;
    case WM_GETTEXT: {
      std::string gbk = ToGbk(text());
      // wParam counts the closing zero. For a text of 8 bytes and wParam 5, 4 bytes and a zero are
      // written and 4 is returned. A wParam of 0 must leave early, since subtracting 1 from it
      // would wrap round to a huge count.
      if (wParam == 0) return 0;
      size_t n = std::min(gbk.size(), static_cast<size_t>(wParam) - 1);
      std::memcpy(reinterpret_cast<char*>(lParam), gbk.data(), n);
      reinterpret_cast<char*>(lParam)[n] = '\0';
      return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
      // Counted in GBK bytes without the closing zero, not in characters: two Chinese characters
      // give 4.
      return static_cast<LRESULT>(ToGbk(text()).size());
    case WM_SETFONT:
      // The handle itself is kept for WM_GETFONT, and null goes back to the default font.
      hfont = reinterpret_cast<HFONT>(wParam);
      applyFont(hfont ? hfont->font : DefaultGuiFont());
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(hfont);
    case WM_GETDLGCODE:
      return DialogCode(reinterpret_cast<const MSG*>(lParam));
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      // Input that gets this far was not used up by a handler. The flag tells that to whoever
      // calls TakeInputDefault after sending the message, since the return value 0 cannot.
      RequestInputDefault();
      return 0;
    case WM_SETCURSOR:
      return FALSE;
    case WM_CLOSE:
      // Only a top-level window is destroyed by WM_CLOSE. The call deletes this object, so no
      // member may be used after it.
      if (widget_->isWindow()) DestroyNativeWindow(this);
      return 0;
    default:
      return 0;
  }
}

// Edit fields and list boxes get the window colour behind their text, everything else the face
// colour of dialogs.
Window::DefaultColors Window::DefaultColorsFor(UINT ctl_color_message) const {
  const bool field =
      ctl_color_message == WM_CTLCOLOREDIT || ctl_color_message == WM_CTLCOLORLISTBOX;
  const int face = field ? COLOR_WINDOW : COLOR_3DFACE;
  DefaultColors colors;
  colors.text = gdi::ToColorRef(gdi::SystemColor(COLOR_WINDOWTEXT));
  colors.background = gdi::ToColorRef(gdi::SystemColor(face));
  colors.brush = gdi::SystemColorBrush(face);
  return colors;
}

// The id goes in the low word and the code in the high word: id 5 with code 0x0300 gives
// 0x03000005.
void Window::NotifyParent(UINT code) {
  if (!hwndParent) return;
  Send(hwndParent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code)),
       reinterpret_cast<LPARAM>(this));
}

// The header must be the first member of any larger structure, because the parent gets only its
// address and casts it back. The parent may change that structure, as the up-down control expects
// for its step. Without a parent the answer is 0.
LRESULT Window::NotifyParent(NMHDR* header) {
  header->hwndFrom = this;
  header->idFrom = id;
  if (!hwndParent) return 0;
  return Send(hwndParent, WM_NOTIFY, id, reinterpret_cast<LPARAM>(header));
}

Window::Colors Window::AskColors(UINT ctl_color_message) {
  ColorAnswer answer;
  answer.text = gdi::ToColorRef(gdi::SystemColor(COLOR_WINDOWTEXT));
  WindowEvents* parent = hwndParent ? hwndParent->Object() : nullptr;
  // The parent's answer replaces the whole default, and a null brush in it means that the system
  // colour below is used.
  if (parent) answer = parent->AnswerColors(ctl_color_message, this);
  HBRUSH brush = answer.brush;
  Colors colors;
  colors.text = gdi::ToQColor(answer.text);
  if (brush == nullptr)
    brush =
        gdi::SystemColorBrush(ctl_color_message == WM_CTLCOLOREDIT ? COLOR_WINDOW : COLOR_3DFACE);
  // A hollow brush asks for the background to be left unpainted, so that what lies behind shows
  // through.
  colors.paintBackground = !brush->hollow;
  colors.background = brush->color;
  return colors;
}

// The search starts at the widget itself and climbs, so a plain Qt widget inside a control leads
// to that control. Null comes back when no ancestor is a Window.
Window* Window::FromWidget(QWidget* widget) {
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (auto* window = dynamic_cast<Window*>(w)) return window;
  }
  return nullptr;
}

// Unless it is widget_ itself, from must lie inside widget_, as mapTo only maps to an ancestor.
QPoint Window::ToClient(QWidget* from, QPoint point) const {
  return from == widget_ ? point : from->mapTo(widget_, point);
}

namespace {

thread_local bool inputDefault = false;

}  // namespace

void RequestInputDefault() {
  inputDefault = true;
}

// Reading clears the flag, so one request is not counted again for the next message.
bool TakeInputDefault() {
  bool requested = inputDefault;
  inputDefault = false;
  return requested;
}

// On the window thread this is a direct call that returns once the handler is done; other threads
// take a separate route.
LRESULT Send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (hwnd == nullptr) return 0;
  if (!OnWindowThread()) return SendFromOtherThread(hwnd, message, wParam, lParam);
  WindowEvents* object = hwnd->Object();
  return object ? object->ReceiveMessage(message, wParam, lParam) : 0;
}

void Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (hwnd == nullptr) return;
  if (!OnWindowThread()) return PostFromOtherThread(hwnd, message, wParam, lParam);
  // The window may be destroyed before the queued call runs, and the message is then dropped.
  // Anything lParam points to must stay valid until that time.
  QPointer<QWidget> alive(hwnd->widget());
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [=] {
        if (alive) Send(hwnd, message, wParam, lParam);
      },
      Qt::QueuedConnection);
}

HWND CreateNativeWindow(const char* class_name, const QString& text, DWORD dw_style,
                        DWORD dw_ex_style, const QRect& rect, HWND parent, UINT id) {
  const bool child = (dw_style & WS_CHILD) != 0;
  // A child is placed in the parent's container(), while an owned top-level window takes the
  // parent's widget itself.
  QWidget* parent_widget = parent ? (child ? parent->container() : parent->widget()) : nullptr;
  Window* window = CreateWindowOfClass(class_name, parent_widget, dw_style, dw_ex_style);
  if (!window) return nullptr;
  QWidget* widget = window->widget();
  // These fields are filled in only after the constructor has run, so a control's constructor
  // cannot rely on its id, styles or parent handle.
  window->id = id;
  window->dwStyle = dw_style;
  window->dwExStyle = dw_ex_style;
  window->hwndParent = parent;
  if (parent) parent->AddChildWindow(window);
  widget->setMouseTracking(true);
  window->applyFont(DefaultGuiFont());
  window->setText(text);
  if (child) {
    widget->setGeometry(rect);
  } else {
    // For a top-level window move() places the corner of the frame, whereas setGeometry() would
    // place the area inside it.
    widget->resize(rect.size());
    widget->move(rect.topLeft());
  }
  if (dw_style & WS_DISABLED) widget->setEnabled(false);
  // A top-level window is not shown here even with WS_VISIBLE; that is left to the caller.
  if (child) widget->setVisible((dw_style & WS_VISIBLE) != 0);
  return window;
}

void DestroyNativeWindow(HWND hwnd) {
  // Handlers of WM_DESTROY may delete windows of the tree, so each widget is held by a pointer
  // that turns null when it goes.
  std::vector<QPointer<QWidget>> tree;
  std::function<void(Window*)> collect = [&](Window* w) {
    tree.push_back(w->widget());
    for (Window* c : std::vector<Window*>(w->childWindows())) collect(c);
  };
  collect(hwnd);
  for (const QPointer<QWidget>& w : tree) {
    if (w) Send(dynamic_cast<Window*>(w.data()), WM_DESTROY, 0, 0);
  }
  // Gathered before the widgets are deleted, because the windows that lead to these objects vanish
  // with them. The order is parent before child, so a frame, its panel and a button are told in
  // the order button, panel, frame.
  std::vector<WindowEvents*> bound;
  for (const QPointer<QWidget>& w : tree) {
    if (!w) continue;
    Window* window = dynamic_cast<Window*>(w.data());
    if (window && window->BoundObject()) bound.push_back(window->BoundObject());
  }
  QPointer<QWidget> root(hwnd->widget());
  if (root) delete root.data();
  // Children are told first and the window itself last, as the system does:
  // a frame that deletes itself then also deletes the control objects it
  // holds, after they were told, not before.
  for (auto it = bound.rbegin(); it != bound.rend(); ++it) (*it)->WindowDestroyed();
}

}  // namespace mfc::native
