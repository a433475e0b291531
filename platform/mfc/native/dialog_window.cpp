// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs: the window a dialog template makes, its default button and the
// control that has its focus.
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
// Marks the high word of the DM_GETDEFID answer, so a caller can tell a button's id from the plain
// 0 of a dialog without a default button.
inline constexpr WORD DC_HASDEFID = 0x534B;

// Passes the focus it receives on to one of its controls and turns a request to close into a
// command. RememberFocus fills lastFocus as the focus moves, and RestoreDialogFocus reads it when
// the dialog itself is given the focus.
class DialogWindow : public QWidget, public Window {
 public:
  DialogWindow(QWidget* parent, DWORD dw_style)
      : QWidget(parent, (dw_style & WS_CHILD) ? Qt::Widget : TopLevelFlags(dw_style)),
        Window(this, "#32770") {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, gdi::SystemColor(COLOR_3DFACE));
    setPalette(palette);
    // Neither Tab nor a click gives the dialog the focus; when it arrives some other way,
    // focusInEvent hands it on.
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
    // Only the dialog's own background differs; the colours asked for its controls stay those of
    // the base class.
    DefaultColors colors = Window::DefaultColorsFor(ctl_color_message);
    if (ctl_color_message == WM_CTLCOLORDLG) {
      colors.setsText = false;
      colors.background = gdi::ToColorRef(gdi::SystemColor(COLOR_3DFACE));
      colors.brush = gdi::SystemColorBrush(COLOR_3DFACE);
    }
    return colors;
  }

  QPointer<QWidget> lastFocus;

 protected:
  void focusInEvent(QFocusEvent*) override { RestoreDialogFocus(this); }
  void closeEvent(QCloseEvent* event) override {
    // An accepted event would let Qt hide the window at once; ignoring it leaves the decision to
    // the posted WM_CLOSE.
    event->ignore();
    Post(this, WM_CLOSE, 0, 0);
  }

 private:
  static Qt::WindowFlags TopLevelFlags(DWORD dw_style) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
    if (dw_style & WS_CAPTION) flags |= Qt::WindowTitleHint;
    if (dw_style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
  }
};

Window* NewDialog(QWidget* parent, DWORD dw_style) {
  return new DialogWindow(parent, dw_style);
}

DialogWindow* AsDialog(HWND hwnd) {
  // Gives null for a null handle as well as for another kind of window, and the callers here test
  // for that.
  return dynamic_cast<DialogWindow*>(hwnd);
}

void RememberFocus(QWidget* focused) {
  Window* window = Window::FromWidget(focused);
  if (!window) return;
  // Climbs from the control's parent and stops at the first dialog, so a control deep inside
  // nested windows is still recorded. Widgets that belong to no Window were dropped above.
  for (HWND up = window->hwndParent; up != nullptr; up = up->hwndParent) {
    if (DialogWindow* dialog = AsDialog(up)) {
      dialog->lastFocus = window->widget();
      return;
    }
  }
}

namespace {

// WS_CHILD leaves out windows that stand on their own though they are listed among the children.
bool CanTakeFocus(const Window* w) {
  return w->widget()->isVisibleTo(w->widget()->window()) && w->widget()->isEnabled() &&
         (w->dwStyle & WS_CHILD);
}

}  // namespace

void RestoreDialogFocus(HWND dialog) {
  DialogWindow* d = AsDialog(dialog);
  if (!d) return;
  // The control may have been hidden or disabled since it was remembered, so both are checked
  // again before it gets the focus.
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

void SetDialogFocusControl(HWND dialog, HWND control) {
  if (DialogWindow* d = AsDialog(dialog)) d->lastFocus = control ? control->widget() : nullptr;
}

bool HasDialogFocusControl(HWND dialog) {
  DialogWindow* d = AsDialog(dialog);
  // Also false once the remembered control has been deleted, as the QPointer is null by then.
  return d && d->lastFocus;
}

// Looks at direct children only, and needs a dialog that isn't null. It reads the styles on each
// call, so a default button changed at run time is found.
HWND DefaultPushButton(HWND dialog) {
  for (Window* child : dialog->childWindows()) {
    if (IsPushButton(child) && (child->dwStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON) return child;
  }
  return nullptr;
}

}  // namespace mfc::native
