// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/static_button.h"

namespace mfc::native {
namespace {

// Push buttons, the default push button and owner-drawn buttons.
class PushButtonWindow : public QPushButton, public Window {
 public:
  PushButtonWindow(QWidget* parent, DWORD dw_style) : QPushButton(parent), Window(this, "Button") {
    // Qt makes buttons in a dialog auto-default, and one with the focus would then take over as
    // the default button; here the style alone decides.
    setAutoDefault(false);
    setDefault((dw_style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    setFocusPolicy((dw_style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    // BM_CLICK comes through here as well, since click() emits clicked; on a disabled button
    // click() does nothing, so no BN_CLICKED is sent.
    QObject::connect(this, &QPushButton::clicked, [this] { NotifyParent(BN_CLICKED); });
  }

  void setText(const QString& text) override {
    text_ = text;
    QPushButton::setText(text);
  }

  LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case BM_CLICK:
        click();
        return 0;
      case BM_GETSTATE:
        return (isDown() ? BST_PUSHED : 0) | (hasFocus() ? BST_FOCUS : 0);
      case BM_SETSTATE:
        // Changes the pressed look only: setDown emits no clicked, so the parent gets no
        // BN_CLICKED.
        setDown(wParam != 0);
        return 0;
      case BM_SETSTYLE:
        // Only the type bits are replaced: WS_TABSTOP | BS_PUSHBUTTON with BS_DEFPUSHBUTTON in
        // wParam becomes WS_TABSTOP | BS_DEFPUSHBUTTON.
        dwStyle = (dwStyle & ~BS_TYPEMASK) | (static_cast<DWORD>(wParam) & BS_TYPEMASK);
        setDefault((dwStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        // Needed when the type changes to or from BS_OWNERDRAW, as paintEvent chooses who draws by
        // dwStyle and setDefault need not repaint.
        update();
        return 0;
      default:
        return Window::DefaultProc(message, wParam, lParam);
    }
  }

  UINT DialogCode(const MSG*) const override {
    return DLGC_BUTTON | ((dwStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON
                                                                      : DLGC_UNDEFPUSHBUTTON);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if ((dwStyle & BS_TYPEMASK) != BS_OWNERDRAW) {
      QPushButton::paintEvent(event);
      return;
    }
    // The parent draws the button; its map hands the request back to the
    // control's own object (CBitmapButton) as the framework reflects it.
    QPainter painter(this);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = id;
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = (isDown() ? ODS_SELECTED : 0) | (hasFocus() ? ODS_FOCUS : 0) |
                     (isEnabled() ? 0 : ODS_DISABLED);
    item.hwndItem = this;
    item.rcItem = RECT{0, 0, width(), height()};
    // With no parent object to draw it, the button stays unpainted.
    WindowEvents* parent = hwndParent ? hwndParent->Object() : nullptr;
    if (parent) parent->PaintOwnerDrawnItem(painter, item);
  }
};

}  // namespace

bool IsPushButton(HWND hwnd) {
  // A null handle gives false, as dynamic_cast of a null pointer is null.
  return dynamic_cast<PushButtonWindow*>(hwnd) != nullptr;
}

Window* NewPushButtonWindow(QWidget* parent, DWORD dw_style) {
  return new PushButtonWindow(parent, dw_style);
}

}  // namespace mfc::native
