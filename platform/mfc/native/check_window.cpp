// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/static_button.h"

namespace mfc::native {
namespace {

// Check boxes and radio buttons, drawn over the parent's colours.
class CheckWindow : public QWidget, public Window {
 public:
  // Tab stops at the button only with WS_TABSTOP; without it a click still gives it the focus.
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
      // The value is stored as it comes: the parent gets no notification, and the other radio
      // buttons of the group keep their checks.
      case BM_SETCHECK:
        check_ = static_cast<UINT>(wParam);
        update();
        return 0;
      case BM_CLICK:
        Click();
        return 0;
      case BM_GETSTATE:
        // The check state fills the low two bits and the flags lie above it: a checked button (1)
        // held down (4) with the focus (8) answers 13.
        return check_ | (pressed_ ? BST_PUSHED : 0) | (hasFocus() ? BST_FOCUS : 0);
      default:
        return Window::DefaultProc(message, wParam, lParam);
    }
  }

  UINT DialogCode(const MSG*) const override {
    return DLGC_BUTTON | (isRadio() ? DLGC_RADIOBUTTON : 0);
  }

  // Mouse, space bar and BM_CLICK all end here. Only the automatic types change their own check;
  // the others just tell the parent, which sets it with BM_SETCHECK. The notification goes last,
  // so a handler that asks BM_GETCHECK gets the new state.
  void Click() {
    DWORD type = dwStyle & BS_TYPEMASK;
    if (type == BS_AUTOCHECKBOX) check_ = check_ ? BST_UNCHECKED : BST_CHECKED;
    // Steps through unchecked (0), checked (1) and indeterminate (2), then back to 0.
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
    // Cleared before Click, so a handler that asks BM_GETSTATE no longer sees the button pushed. A
    // release outside the button clears the press without a click.
    pressed_ = false;
    update();
    if (rect().contains(e->position().toPoint())) Click();
  }
  void keyPressEvent(QKeyEvent* e) override {
    // A held key repeats; only its first press counts, and the click waits for the real release.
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
    // In a height of 20 the box starts at (20 - 13) / 2 = 3; with BS_LEFTTEXT and a width of 100
    // it starts at x = 87.
    QRect indicator(left_text ? width() - box : 0, (height() - box) / 2, box, box);
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = indicator;
    // initFrom copies the widget's focus into the state; it is taken out because the focus is
    // shown around the text below, not on the indicator.
    option.state &= ~QStyle::State_HasFocus;
    option.state |= check_ == BST_CHECKED         ? QStyle::State_On
                    : check_ == BST_INDETERMINATE ? QStyle::State_NoChange
                                                  : QStyle::State_Off;
    if (pressed_) option.state |= QStyle::State_Sunken;
    style()->drawPrimitive(
        isRadio() ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &option, &p,
        this);
    // Four pixels part box and text: at a width of 100 the text has 83 pixels, from x = 17, or
    // from 0 with BS_LEFTTEXT.
    QRect text_area = left_text ? QRect(0, 0, width() - box - 4, height())
                                : QRect(box + 4, 0, width() - box - 4, height());
    int flags = Qt::TextShowMnemonic | Qt::AlignVCenter |
                ((dwStyle & BS_MULTILINE) ? Qt::TextWordWrap : 0) |
                (left_text ? Qt::AlignRight : Qt::AlignLeft);
    p.setFont(font());
    p.setPen(isEnabled() ? colors.text : gdi::SystemColor(COLOR_GRAYTEXT));
    // Measured with the flags the text is drawn with, so the focus frame hugs the words and not
    // the whole text area.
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
    // The walk back starts at the button itself, so one that carries WS_GROUP opens its own group.
    // With A (WS_GROUP), B, C and D (WS_GROUP), a click on C goes back to A, clears A and B, and
    // stops at D.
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

  // A BST_ value as far as clicks go; paintEvent draws anything but checked and indeterminate as
  // unchecked.
  UINT check_ = BST_UNCHECKED;
  bool pressed_ = false;
};

}  // namespace

Window* NewCheckWindow(QWidget* parent, DWORD dw_style) {
  return new CheckWindow(parent, dw_style);
}

}  // namespace mfc::native
