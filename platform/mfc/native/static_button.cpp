// SPDX-License-Identifier: GPL-3.0-or-later
// Static controls (text, pictures, icons, frames) and buttons (push, owner
// drawn, check box, radio button, group box). Labels and the boxes of check
// boxes, radio buttons and group boxes paint with the colours their parent
// answers to WM_CTLCOLORSTATIC, so a hollow brush leaves the page picture
// behind them visible.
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
namespace {

inline constexpr UINT STM_SETICON = 0x0170, STM_SETIMAGE = 0x0172, STM_GETIMAGE = 0x0173;

void DrawSunkenEdge(QPainter& p, const QRect& r) {
  p.setPen(gdi::SystemColor(COLOR_3DSHADOW));
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(gdi::SystemColor(COLOR_3DHILIGHT));
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
}

void DrawEtchedFrame(QPainter& p, const QRect& r, int gapLeft = 0, int gap_right = 0) {
  auto top = [&](int y, const QColor& color) {
    p.setPen(color);
    if (gap_right > gapLeft) {
      p.drawLine(r.left(), y, gapLeft, y);
      p.drawLine(gap_right, y, r.right(), y);
    } else {
      p.drawLine(r.left(), y, r.right(), y);
    }
  };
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

int MnemonicFlags(DWORD dw_style, bool is_static) {
  return (is_static && (dw_style & SS_NOPREFIX)) ? 0 : Qt::TextShowMnemonic;
}

class StaticWindow : public QWidget, public Window {
 public:
  StaticWindow(QWidget* parent, DWORD dw_style) : QWidget(parent), Window(this, "Static") {
    // A static control is transparent to the mouse unless it notifies.
    if (!(dw_style & SS_NOTIFY)) setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case STM_SETIMAGE: {
        LRESULT previous = 0;
        if (wParam == IMAGE_BITMAP) {
          auto* bitmap = reinterpret_cast<HBITMAP>(lParam);
          image_ = bitmap ? bitmap->image : QImage();
        } else {
          auto* icon = reinterpret_cast<HICON>(lParam);
          image_ = icon ? icon->image : QImage();
        }
        if (!image_.isNull() && !(dwStyle & (SS_CENTERIMAGE | SS_REALSIZEIMAGE)))
          resize(image_.size());
        update();
        return previous;
      }
      case STM_SETICON: {
        auto* icon = reinterpret_cast<HICON>(wParam);
        image_ = icon ? icon->image : QImage();
        if (!image_.isNull()) resize(image_.size());
        update();
        return 0;
      }
      case WM_LBUTTONUP:
        if (dwStyle & SS_NOTIFY) NotifyParent(STN_CLICKED);
        return Window::DefaultProc(message, wParam, lParam);
      case WM_LBUTTONDBLCLK:
        if (dwStyle & SS_NOTIFY) NotifyParent(STN_DBLCLK);
        return Window::DefaultProc(message, wParam, lParam);
      default:
        return Window::DefaultProc(message, wParam, lParam);
    }
  }

  UINT DialogCode(const MSG*) const override { return DLGC_STATIC; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const DWORD type = dwStyle & SS_TYPEMASK;
    if (type == SS_OWNERDRAW) {
      // The parent draws the control, as for an owner-drawn button.
      DRAWITEMSTRUCT item{};
      item.CtlType = ODT_STATIC;
      item.CtlID = id;
      item.itemAction = ODA_DRAWENTIRE;
      item.hwndItem = this;
      item.rcItem = RECT{0, 0, width(), height()};
      WindowEvents* parent = hwndParent ? hwndParent->Object() : nullptr;
      if (parent) parent->PaintOwnerDrawnItem(p, item);
      return;
    }
    if (type == SS_BITMAP || type == SS_ICON) {
      if (image_.isNull()) return;
      QPoint at =
          (dwStyle & SS_CENTERIMAGE) ? rect().center() - image_.rect().center() : QPoint(0, 0);
      // On a scaled screen (QT_SCALE_FACTOR) the picture is filtered, not doubled in blocks.
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      p.drawImage(at, image_);
      return;
    }
    switch (type) {
      case SS_BLACKRECT:
        p.fillRect(rect(), Qt::black);
        return;
      case SS_GRAYRECT:
        p.fillRect(rect(), gdi::SystemColor(COLOR_3DSHADOW));
        return;
      case SS_WHITERECT:
        p.fillRect(rect(), Qt::white);
        return;
      case SS_ETCHEDFRAME:
        DrawEtchedFrame(p, rect().adjusted(0, 0, -1, -1));
        return;
      case SS_ETCHEDHORZ:
        p.setPen(gdi::SystemColor(COLOR_3DSHADOW));
        p.drawLine(0, 0, width() - 1, 0);
        p.setPen(gdi::SystemColor(COLOR_3DHILIGHT));
        p.drawLine(0, 1, width() - 1, 1);
        return;
      default:
        break;
    }
    Colors colors = AskColors(WM_CTLCOLORSTATIC);
    if (colors.paintBackground) p.fillRect(rect(), colors.background);
    QRect area = rect();
    if (dwStyle & SS_SUNKEN) {
      DrawSunkenEdge(p, rect().adjusted(0, 0, -1, -1));
      area.adjust(1, 1, -1, -1);
    }
    int flags = MnemonicFlags(dwStyle, true) | Qt::AlignTop;
    if (type == SS_CENTER)
      flags |= Qt::AlignHCenter | Qt::TextWordWrap;
    else if (type == SS_RIGHT)
      flags |= Qt::AlignRight | Qt::TextWordWrap;
    else if (type == SS_LEFT)
      flags |= Qt::AlignLeft | Qt::TextWordWrap;
    else
      flags |= Qt::AlignLeft;
    if (dwStyle & SS_CENTERIMAGE) flags = (flags & ~Qt::AlignTop) | Qt::AlignVCenter;
    p.setPen(isEnabled() ? colors.text : gdi::SystemColor(COLOR_GRAYTEXT));
    p.setFont(font());
    p.drawText(area, flags, text_);
  }

 private:
  QImage image_;
};

// Push buttons, the default push button and owner-drawn buttons.
class PushButtonWindow : public QPushButton, public Window {
 public:
  PushButtonWindow(QWidget* parent, DWORD dw_style) : QPushButton(parent), Window(this, "Button") {
    setAutoDefault(false);
    setDefault((dw_style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    setFocusPolicy((dw_style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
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
        setDown(wParam != 0);
        return 0;
      case BM_SETSTYLE:
        dwStyle = (dwStyle & ~BS_TYPEMASK) | (static_cast<DWORD>(wParam) & BS_TYPEMASK);
        setDefault((dwStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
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
    WindowEvents* parent = hwndParent ? hwndParent->Object() : nullptr;
    if (parent) parent->PaintOwnerDrawnItem(painter, item);
  }
};

// Check boxes and radio buttons, drawn over the parent's colours.
class CheckWindow : public QWidget, public Window {
 public:
  CheckWindow(QWidget* parent, DWORD dw_style) : QWidget(parent), Window(this, "Button") {
    setFocusPolicy((dw_style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
  }

  bool isRadio() const {
    DWORD type = dwStyle & BS_TYPEMASK;
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
  }

  LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case BM_GETCHECK:
        return check_;
      case BM_SETCHECK:
        check_ = static_cast<UINT>(wParam);
        update();
        return 0;
      case BM_CLICK:
        Click();
        return 0;
      case BM_GETSTATE:
        return check_ | (pressed_ ? BST_PUSHED : 0) | (hasFocus() ? BST_FOCUS : 0);
      default:
        return Window::DefaultProc(message, wParam, lParam);
    }
  }

  UINT DialogCode(const MSG*) const override {
    return DLGC_BUTTON | (isRadio() ? DLGC_RADIOBUTTON : 0);
  }

  void Click() {
    DWORD type = dwStyle & BS_TYPEMASK;
    if (type == BS_AUTOCHECKBOX) check_ = check_ ? BST_UNCHECKED : BST_CHECKED;
    if (type == BS_AUTO3STATE) check_ = (check_ + 1) % 3;
    if (type == BS_AUTORADIOBUTTON) CheckInGroup();
    update();
    NotifyParent(BN_CLICKED);
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return;
    pressed_ = true;
    setFocus(Qt::MouseFocusReason);
    update();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    update();
    if (rect().contains(e->position().toPoint())) Click();
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
      pressed_ = true;
      update();
      return;
    }
    QWidget::keyPressEvent(e);
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Space && pressed_ && !e->isAutoRepeat()) {
      pressed_ = false;
      Click();
      return;
    }
    QWidget::keyReleaseEvent(e);
  }
  void focusInEvent(QFocusEvent*) override { update(); }
  void focusOutEvent(QFocusEvent*) override { update(); }

  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    Colors colors = AskColors(WM_CTLCOLORSTATIC);
    if (colors.paintBackground) p.fillRect(rect(), colors.background);
    const int box = 13;
    bool left_text = (dwStyle & BS_LEFTTEXT) != 0;
    QRect indicator(left_text ? width() - box : 0, (height() - box) / 2, box, box);
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = indicator;
    option.state &= ~QStyle::State_HasFocus;
    option.state |= check_ == BST_CHECKED         ? QStyle::State_On
                    : check_ == BST_INDETERMINATE ? QStyle::State_NoChange
                                                  : QStyle::State_Off;
    if (pressed_) option.state |= QStyle::State_Sunken;
    style()->drawPrimitive(
        isRadio() ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &option, &p,
        this);
    QRect text_area = left_text ? QRect(0, 0, width() - box - 4, height())
                                : QRect(box + 4, 0, width() - box - 4, height());
    int flags = Qt::TextShowMnemonic | Qt::AlignVCenter |
                ((dwStyle & BS_MULTILINE) ? Qt::TextWordWrap : 0) |
                (left_text ? Qt::AlignRight : Qt::AlignLeft);
    p.setFont(font());
    p.setPen(isEnabled() ? colors.text : gdi::SystemColor(COLOR_GRAYTEXT));
    QRect used = p.boundingRect(text_area, flags, text_);
    p.drawText(text_area, flags, text_);
    if (hasFocus() && !text_.isEmpty()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      focus.rect = used.adjusted(-1, 0, 1, 0);
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
  }

 private:
  // An automatic radio button checks itself and clears the others of its
  // group: the controls from the last WS_GROUP one before it to the next.
  void CheckInGroup() {
    check_ = BST_CHECKED;
    if (!hwndParent) return;
    const auto& siblings = hwndParent->childWindows();
    auto self = std::find(siblings.begin(), siblings.end(), static_cast<Window*>(this));
    if (self == siblings.end()) return;
    auto first = self;
    while (first != siblings.begin() && !((*first)->dwStyle & WS_GROUP)) --first;
    for (auto it = first; it != siblings.end(); ++it) {
      if (it != first && ((*it)->dwStyle & WS_GROUP)) break;
      auto* other = dynamic_cast<CheckWindow*>(*it);
      if (other && other != this && (other->dwStyle & BS_TYPEMASK) == BS_AUTORADIOBUTTON &&
          other->check_ != BST_UNCHECKED) {
        other->check_ = BST_UNCHECKED;
        other->update();
      }
    }
  }

  UINT check_ = BST_UNCHECKED;
  bool pressed_ = false;
};

class GroupBoxWindow : public QWidget, public Window {
 public:
  GroupBoxWindow(QWidget* parent) : QWidget(parent), Window(this, "Button") {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  UINT DialogCode(const MSG*) const override { return DLGC_STATIC; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    Colors colors = AskColors(WM_CTLCOLORSTATIC);
    QFontMetrics metrics(font());
    int top = metrics.height() / 2;
    QString shown = text_;
    shown.remove(QChar('&'));
    int text_width = shown.isEmpty() ? 0 : metrics.horizontalAdvance(shown) + 4;
    const int text_left = 7;
    DrawEtchedFrame(p, QRect(0, top, width() - 1, height() - top - 1), text_left,
                    text_width ? text_left + text_width : 0);
    if (text_width == 0) return;
    QRect text_rect(text_left, 0, text_width, metrics.height());
    if (colors.paintBackground) p.fillRect(text_rect, colors.background);
    p.setFont(font());
    p.setPen(isEnabled() ? colors.text : gdi::SystemColor(COLOR_GRAYTEXT));
    p.drawText(text_rect, Qt::AlignCenter | Qt::TextShowMnemonic, text_);
  }
};

}  // namespace

Window* NewStatic(QWidget* parent, DWORD dw_style) {
  return new StaticWindow(parent, dw_style);
}

Window* NewButton(QWidget* parent, DWORD dw_style) {
  switch (dw_style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return new CheckWindow(parent, dw_style);
    case BS_GROUPBOX:
      return new GroupBoxWindow(parent);
    default:
      return new PushButtonWindow(parent, dw_style);
  }
}

bool IsPushButton(HWND hwnd) {
  return dynamic_cast<PushButtonWindow*>(hwnd) != nullptr;
}

}  // namespace mfc::native
