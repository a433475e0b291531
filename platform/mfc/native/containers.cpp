// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs, views and frame windows.
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/mfc/native/gdi_objects.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/native/window_classes.h"
#include "platform/mfc/native/window_operations.h"

namespace mfc::native {

inline constexpr UINT DM_GETDEFID = WM_USER + 0;
inline constexpr WORD DC_HASDEFID = 0x534B;

// Holds its controls and remembers in lastFocus which of them had the focus. Closing takes a
// detour: closeEvent refuses Qt's close and posts WM_CLOSE, which DefaultProc turns into the
// IDCANCEL command, so the window goes only if the handling of that command ends it.
class DialogWindow : public QWidget, public Window {
 public:
  // With WS_CHILD the dialog is embedded in its parent as a plain widget; otherwise it is a window
  // of its own, with the decorations its style asks for.
  DialogWindow(QWidget* parent, DWORD dw_style)
      : QWidget(parent, (dw_style & WS_CHILD) ? Qt::Widget : TopLevelFlags(dw_style)),
        Window(this, "#32770") {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, gdi::SystemColor(COLOR_3DFACE));
    setPalette(palette);
    setFocusPolicy(Qt::NoFocus);
  }

  void setText(const QString& text) override {
    text_ = text;
    setWindowTitle(text);
  }

  LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case DM_GETDEFID: {
        HWND button = DefaultPushButton(this);
        // The id goes in the low word and the mark in the high one: a default button with id 1
        // answers 0x534B0001. Without a default button the answer is 0.
        return button ? static_cast<LRESULT>(MAKELONG(static_cast<WORD>(button->id), DC_HASDEFID))
                      : 0;
      }
      case WM_CLOSE:
        // Closing a dialog is its cancel command.
        Send(this, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
        return 0;
      default:
        return Window::DefaultProc(message, wParam, lParam);
    }
  }

  // A dialog paints its own face and leaves the text colour alone.
  DefaultColors DefaultColorsFor(UINT ctl_color_message) const override {
    DefaultColors colors = Window::DefaultColorsFor(ctl_color_message);
    if (ctl_color_message == WM_CTLCOLORDLG) {
      colors.setsText = false;
      colors.background = gdi::ToColorRef(gdi::SystemColor(COLOR_3DFACE));
      colors.brush = gdi::SystemColorBrush(COLOR_3DFACE);
    }
    return colors;
  }

  // A QPointer turns null when the control is deleted, so a remembered control can't dangle.
  QPointer<QWidget> lastFocus;

 protected:
  void focusInEvent(QFocusEvent*) override { RestoreDialogFocus(this); }
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    Post(this, WM_CLOSE, 0, 0);
  }

 private:
  static Qt::WindowFlags TopLevelFlags(DWORD dw_style) {
    // CustomizeWindowHint drops Qt's default decorations, so the title bar and the close button
    // appear only when a style bit adds them.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
    if (dw_style & WS_CAPTION) flags |= Qt::WindowTitleHint;
    if (dw_style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
  }
};

// A view: a child window with a sunken edge (WS_EX_CLIENTEDGE) around its client area.
class ViewWindow : public QFrame, public Window {
 public:
  ViewWindow(QWidget* parent, DWORD dw_ex_style) : QFrame(parent), Window(this, "AfxFrameOrView") {
    if (dw_ex_style & WS_EX_CLIENTEDGE) {
      setFrameStyle(QFrame::Panel | QFrame::Sunken);
      setLineWidth(2);
    }
    // The client area is a widget of its own inside the frame. The layout keeps it filling the
    // frame's contents, which QFrame reduces by the width of the edge.
    client_ = new QWidget(this);
    client_->setAutoFillBackground(true);
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, gdi::SystemColor(COLOR_WINDOW));
    client_->setPalette(palette);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(client_);
  }
  // Hands out the inner widget, so positions in it count from inside the sunken edge.
  QWidget* container() const override { return client_; }

 protected:
  void focusInEvent(QFocusEvent*) override {}

 private:
  QWidget* client_;
};

void (*firstPaintHook)() = nullptr;
// Shared by all frames: the first one to paint uses up the notification for the whole program.
bool firstPaintSeen = false;

// The main frame: a top-level window whose caption, system menu and boxes
// follow its dwStyle; without WS_THICKFRAME its size is fixed.
class FrameWindow : public QWidget, public Window {
 public:
  FrameWindow(QWidget* parent, DWORD dw_style)
      : QWidget(parent, Flags(dw_style)), Window(this, "AfxFrame") {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, gdi::SystemColor(COLOR_3DFACE));
    setPalette(palette);
  }
  void setText(const QString& text) override {
    text_ = text;
    setWindowTitle(text);
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    // The close button asks the frame; its WM_CLOSE handling destroys it.
    event->ignore();
    // Posted and not sent, so the frame isn't destroyed while Qt is still inside closeEvent.
    Post(this, WM_CLOSE, 0, 0);
  }
  // Without WS_THICKFRAME the frame keeps the size the program gives it: the
  // window manager is told equal minimum and maximum sizes, so it offers
  // neither resizing nor maximising.
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    // Done once shown, because the limits are set on the native window's handle, which may not
    // exist earlier.
    HoldSizeUnlessThickFrame();
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    // A size newly set by the program becomes the fixed one, so the limits have to follow it.
    HoldSizeUnlessThickFrame();
    // A frame that can be resized lays out its client area again.
    if ((dwStyle & WS_THICKFRAME) && event->size() != event->oldSize())
      Send(this, WM_SIZE, SIZE_RESTORED,
           MAKELPARAM(static_cast<WORD>(width()), static_cast<WORD>(height())));
  }
  void paintEvent(QPaintEvent* event) override {
    QWidget::paintEvent(event);
    if (!firstPaintSeen) {
      // Set before the hook runs, so a paint that the hook itself causes doesn't call it again.
      firstPaintSeen = true;
      NotifyFirstPaint();
    }
  }

 private:
  void HoldSizeUnlessThickFrame() {
    // The offscreen platform has no window manager to tell.
    if ((dwStyle & WS_THICKFRAME) || !windowHandle() ||
        QGuiApplication::platformName() == QLatin1String("offscreen")) {
      return;
    }
    if (windowHandle()->minimumSize() == size() && windowHandle()->maximumSize() == size()) return;
    // The limits go on the QWindow and not on the widget: a minimum and maximum on the widget
    // would clamp the program's own next resize.
    windowHandle()->setMinimumSize(size());
    windowHandle()->setMaximumSize(size());
  }

  static Qt::WindowFlags Flags(DWORD dw_style) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (dw_style & WS_CAPTION) flags |= Qt::WindowTitleHint;
    if (dw_style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (dw_style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
    if (dw_style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
    if (!(dw_style & WS_THICKFRAME)) flags |= Qt::MSWindowsFixedSizeDialogHint;
    return flags;
  }
};

Window* NewDialog(QWidget* parent, DWORD dw_style) {
  return new DialogWindow(parent, dw_style);
}

Window* NewView(QWidget* parent, DWORD dw_ex_style) {
  return new ViewWindow(parent, dw_ex_style);
}

Window* NewFrame(QWidget* parent, DWORD dw_style) {
  return new FrameWindow(parent, dw_style);
}

DialogWindow* AsDialog(HWND hwnd) {
  return dynamic_cast<DialogWindow*>(hwnd);
}

// Only the nearest dialog above the control remembers it, so with nested dialogs the outer one
// keeps its own entry. The search starts at the parent; a focused dialog doesn't record itself.
void RememberFocus(QWidget* focused) {
  Window* window = Window::FromWidget(focused);
  if (!window) return;
  for (HWND up = window->hwndParent; up != nullptr; up = up->hwndParent) {
    if (DialogWindow* dialog = AsDialog(up)) {
      dialog->lastFocus = window->widget();
      return;
    }
  }
}

namespace {

// Visibility is asked relative to the top-level window, so a control counts as visible before that
// window is first shown, but not inside a hidden container.
bool CanTakeFocus(const Window* w) {
  return w->widget()->isVisibleTo(w->widget()->window()) && w->widget()->isEnabled() &&
         (w->dwStyle & WS_CHILD);
}

}  // namespace

// Prefers the remembered control, if it can still be used, then the first usable child with
// WS_TABSTOP in the order of childWindows. If there is none, the focus stays where it is.
void RestoreDialogFocus(HWND dialog) {
  DialogWindow* d = AsDialog(dialog);
  if (!d) return;
  if (d->lastFocus && d->lastFocus->isVisibleTo(d) && d->lastFocus->isEnabled()) {
    d->lastFocus->setFocus(Qt::OtherFocusReason);
    return;
  }
  for (Window* child : d->childWindows()) {
    if ((child->dwStyle & WS_TABSTOP) && CanTakeFocus(child)) {
      child->widget()->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

// Only notes the control; the focus moves when RestoreDialogFocus next runs. A null control clears
// the entry.
void SetDialogFocusControl(HWND dialog, HWND control) {
  if (DialogWindow* d = AsDialog(dialog)) d->lastFocus = control ? control->widget() : nullptr;
}

bool HasDialogFocusControl(HWND dialog) {
  DialogWindow* d = AsDialog(dialog);
  return d && d->lastFocus;
}

HWND DefaultPushButton(HWND dialog) {
  for (Window* child : dialog->childWindows()) {
    // The push button test comes first, because the type bits mean something else in other
    // controls' styles. The first match wins.
    if (IsPushButton(child) && (child->dwStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON) return child;
  }
  return nullptr;
}

// Has to be set before the first frame paints, since that paint counts as seen even without a
// hook. Null turns the hook off.
void SetFirstPaintHook(void (*hook)()) {
  firstPaintHook = hook;
}
void NotifyFirstPaint() {
  if (firstPaintHook) firstPaintHook();
}

// A captioned window of 200 by 150 without WS_THICKFRAME leaves 200 - 6 = 194 by 150 - 6 - 19 =
// 125.
QSize ClientSizeOf(QSize outer, DWORD dw_style) {
  // The classic metrics: a fixed frame of 3 pixels (4 with WS_THICKFRAME) and
  // a caption of 19.
  int border = (dw_style & WS_THICKFRAME)
                   ? 4
                   : ((dw_style & (WS_CAPTION | WS_DLGFRAME | WS_BORDER)) ? 3 : 0);
  // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits are compared: a window with
  // WS_BORDER alone has the border but no caption.
  int caption = (dw_style & WS_CAPTION) == WS_CAPTION ? 19 : 0;
  return QSize(outer.width() - 2 * border, outer.height() - 2 * border - caption);
}

}  // namespace mfc::native
