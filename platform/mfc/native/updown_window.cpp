// SPDX-License-Identifier: GPL-3.0-or-later
// The up-down control: a position within a range that may run downwards (the
// default range is 100 to 0, so the upper arrow lowers the number). With
// UDS_SETBUDDYINT the buddy shows the position as an integer, and the buddy's
// text is read back before every step and for UDM_GETPOS, so a number typed
// into the buddy is where the next step starts. An arrow steps when it is
// pressed and again while it is held, faster the longer it is held; with
// UDS_ARROWKEYS the Up and Down keys in the buddy step too. A click hands the
// focus to an edit buddy with its number selected. The parent may refuse or
// change a step (UDN_DELTAPOS). Changing the range leaves the position alone,
// so a position the new range no longer holds stays until the next step
// brings it back to the nearest end.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "platform/mfc/native/text.h"
#include "platform/mfc/native/window_classes.h"
#include "platform/mfc/native/window_operations.h"

namespace mfc::native {
namespace {

// A held arrow first waits, then repeats; the step grows with the time held.
constexpr int kFirstRepeatMs = 500;
constexpr int kRepeatMs = 100;
struct Acceleration {
  int afterMs;
  int step;
};
constexpr Acceleration kAccelerations[] = {{5000, 20}, {2000, 5}, {0, 1}};

int StepAfter(qint64 held_ms) {
  for (const Acceleration& a : kAccelerations)
    if (held_ms >= a.afterMs) return a.step;
  return 1;
}

class UpDownWindow : public QWidget, public Window {
 public:
  UpDownWindow(QWidget* parent) : QWidget(parent), Window(this, "msctls_updown32") {
    setFocusPolicy(Qt::NoFocus);
    repeat_.setSingleShot(true);
    QObject::connect(&repeat_, &QTimer::timeout, [this] { RepeatHeldArrow(); });
  }
  ~UpDownWindow() override {
    if (buddyWidget_) buddyWidget_->removeEventFilter(this);
  }

  LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case UDM_SETBUDDY: {
        HWND previous = buddy_;
        SetBuddy(reinterpret_cast<HWND>(wParam));
        return reinterpret_cast<LRESULT>(previous);
      }
      case UDM_GETBUDDY:
        return reinterpret_cast<LRESULT>(buddy_);
      case UDM_SETRANGE:
        upper_ = static_cast<short>(LOWORD(static_cast<WPARAM>(lParam)));
        lower_ = static_cast<short>(HIWORD(static_cast<WPARAM>(lParam)));
        return 0;
      case UDM_SETRANGE32:
        lower_ = static_cast<int>(static_cast<LONG>(wParam));
        upper_ = static_cast<int>(static_cast<LONG>(lParam));
        return 0;
      case UDM_GETRANGE:
        return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(upper_), static_cast<WORD>(lower_)));
      case UDM_GETRANGE32:
        if (wParam) *reinterpret_cast<int*>(wParam) = lower_;
        if (lParam) *reinterpret_cast<int*>(lParam) = upper_;
        return 0;
      case UDM_SETPOS: {
        int previous = position_;
        SetPosition(Clamp(static_cast<short>(LOWORD(static_cast<WPARAM>(lParam)))));
        return previous;
      }
      case UDM_GETPOS: {
        bool read = TakeBuddyInt() || !ShowsBuddyInt();
        bool in_range = position_ == Clamp(position_);
        return static_cast<LRESULT>(
            MAKELONG(static_cast<WORD>(Clamp(position_)), read && in_range ? 0 : 1));
      }
      default:
        return Window::DefaultProc(message, wParam, lParam);
    }
  }

  // UDS_AUTOBUDDY: the window created just before the control.
  void TakeAutoBuddy() {
    if (!hwndParent) return;
    const auto& siblings = hwndParent->childWindows();
    auto self = std::find(siblings.begin(), siblings.end(), static_cast<Window*>(this));
    if (self != siblings.begin() && self != siblings.end()) SetBuddy(*(self - 1));
  }

  int Position() const { return position_; }
  int Low() const { return std::min(lower_, upper_); }
  int High() const { return std::max(lower_, upper_); }
  HWND Buddy() const { return buddy_; }

  // A step of `size` towards the upper end of the range (up) or the lower
  // end, from the number the buddy shows.
  void Step(bool up, int size = 1) {
    TakeBuddyInt();
    const int towards_upper = upper_ >= lower_ ? 1 : -1;
    NMUPDOWN change{};
    change.hdr.code = UDN_DELTAPOS;
    change.iPos = position_;
    change.iDelta = (up ? towards_upper : -towards_upper) * size;
    if (NotifyParent(&change.hdr) != 0) return;  // the parent refused the step
    int next = position_ + change.iDelta;
    if (next < Low() || next > High()) {
      if (dwStyle & UDS_WRAP)
        next = next < Low() ? High() : Low();
      else
        next = Clamp(next);
    }
    if (next != position_) SetPosition(next);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == buddyWidget_ && event->type() == QEvent::KeyPress && (dwStyle & UDS_ARROWKEYS)) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
        Step(key->key() == Qt::Key_Up);
        return true;
      }
    }
    return false;
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    pressedUp_ = OnUpperArrow(event->position().toPoint());
    pressed_ = true;
    onPressedArrow_ = true;
    held_.start();
    update();
    Step(pressedUp_);
    FocusEditBuddy();
    repeat_.start(kFirstRepeatMs);
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    const QPoint at = event->position().toPoint();
    onPressedArrow_ = rect().contains(at) && OnUpperArrow(at) == pressedUp_;
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = false;
    repeat_.stop();
    update();
  }

  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QRect halves[2] = {QRect(0, 0, width(), height() / 2),
                       QRect(0, height() / 2, width(), height() - height() / 2)};
    for (int i = 0; i < 2; ++i) {
      QStyleOptionButton button;
      button.initFrom(this);
      button.rect = halves[i];
      if (pressed_ && pressedUp_ == (i == 0))
        button.state |= QStyle::State_Sunken;
      else
        button.state |= QStyle::State_Raised;
      style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &p, this);
      QStyleOption arrow;
      arrow.initFrom(this);
      arrow.rect = halves[i].adjusted(2, 1, -2, -1);
      style()->drawPrimitive(i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                             &arrow, &p, this);
    }
  }

 private:
  int Clamp(int value) const { return std::clamp(value, Low(), High()); }
  bool OnUpperArrow(QPoint at) const { return at.y() < height() / 2; }
  bool ShowsBuddyInt() const { return (dwStyle & UDS_SETBUDDYINT) && buddy_; }

  void SetBuddy(HWND buddy) {
    if (buddyWidget_) buddyWidget_->removeEventFilter(this);
    buddy_ = buddy;
    buddyWidget_ = buddy ? buddy->widget() : nullptr;
    if (!buddyWidget_) return;
    buddyWidget_->installEventFilter(this);
    if (dwStyle & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) {
      QRect b = buddyWidget_->geometry();
      int w = width();
      if (dwStyle & UDS_ALIGNRIGHT) {
        buddyWidget_->setGeometry(b.x(), b.y(), b.width() - w + 2, b.height());
        setGeometry(b.right() - w + 1, b.y(), w, b.height());
      } else {
        buddyWidget_->setGeometry(b.x() + w - 2, b.y(), b.width() - w + 2, b.height());
        setGeometry(b.x(), b.y(), w, b.height());
      }
    }
  }

  // The buddy's number, thousands separators allowed, becomes the position
  // when it lies in the range; false (position kept) for anything else.
  bool TakeBuddyInt() {
    if (!ShowsBuddyInt()) return false;
    QString text = buddy_->text();
    text.remove(QChar(','));
    bool is_number = false;
    const int value = text.toInt(&is_number);
    if (!is_number || value != Clamp(value)) return false;
    position_ = value;
    return true;
  }

  void SetPosition(int position) {
    position_ = position;
    ShowInBuddy();
    QAccessibleValueChangeEvent changed(this, position_);
    QAccessible::updateAccessibility(&changed);
  }

  void ShowInBuddy() {
    if (!ShowsBuddyInt()) return;
    QString text = QString::number(position_);
    if (!(dwStyle & UDS_NOTHOUSANDS) && std::abs(position_) >= 1000) {
      for (int at = static_cast<int>(text.size()) - 3; at > (position_ < 0 ? 1 : 0); at -= 3)
        text.insert(at, QChar(','));
    }
    std::string gbk = ToGbk(text);
    Send(buddy_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(gbk.c_str()));
  }

  // A click leaves the focus in an edit buddy, its number selected for typing.
  void FocusEditBuddy() {
    if (!buddyWidget_ || buddy_->className() != "Edit") return;
    buddyWidget_->setFocus(Qt::MouseFocusReason);
    Send(buddy_, EM_SETSEL, 0, -1);
  }

  // The held arrow steps again while the pointer stays on it.
  void RepeatHeldArrow() {
    if (!pressed_) return;
    if (onPressedArrow_) Step(pressedUp_, StepAfter(held_.elapsed()));
    repeat_.start(kRepeatMs);
  }

  HWND buddy_ = nullptr;
  QPointer<QWidget> buddyWidget_;
  int lower_ = 100;
  int upper_ = 0;
  int position_ = 0;
  bool pressed_ = false;
  bool pressedUp_ = false;
  bool onPressedArrow_ = false;
  QTimer repeat_;
  QElapsedTimer held_;
};

// What a screen reader finds of an up-down control: a spin button with the
// position as its value and the two arrows as actions, named like its buddy.
class UpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit UpDownAccessible(UpDownWindow* control)
      : QAccessibleWidget(control, QAccessible::SpinBox), control_(control) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && control_->Buddy())
      return control_->Buddy()->widget()->accessibleName();
    if (kind == QAccessible::Value) return QString::number(control_->Position());
    return QAccessibleWidget::text(kind);
  }

  QVariant currentValue() const override { return control_->Position(); }
  void setCurrentValue(const QVariant& value) override {
    control_->DefaultProc(UDM_SETPOS, 0, MAKELPARAM(static_cast<WORD>(value.toInt()), 0));
  }
  QVariant maximumValue() const override { return control_->High(); }
  QVariant minimumValue() const override { return control_->Low(); }
  QVariant minimumStepSize() const override { return 1; }

  QStringList actionNames() const override {
    return {QAccessibleActionInterface::increaseAction(),
            QAccessibleActionInterface::decreaseAction()};
  }
  void doAction(const QString& action) override {
    if (action == QAccessibleActionInterface::increaseAction() ||
        action == QAccessibleActionInterface::decreaseAction())
      control_->Step(action == QAccessibleActionInterface::increaseAction());
  }

 private:
  UpDownWindow* control_;
};

QAccessibleInterface* UpDownAccessibleFactory(const QString&, QObject* object) {
  auto* control = dynamic_cast<UpDownWindow*>(object);
  return control ? new UpDownAccessible(control) : nullptr;
}

}  // namespace

Window* NewUpDown(QWidget* parent) {
  static const bool accessible = (QAccessible::installFactory(UpDownAccessibleFactory), true);
  (void)accessible;
  return new UpDownWindow(parent);
}

void TakeAutoBuddy(HWND up_down) {
  if (auto* control = dynamic_cast<UpDownWindow*>(up_down)) {
    if (control->dwStyle & UDS_AUTOBUDDY) control->TakeAutoBuddy();
  }
}

}  // namespace mfc::native
