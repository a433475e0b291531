// The up-down control and the tool bar.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>

#include "platform/mfc/native/gdi_objects.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/native/window_classes.h"
#include "platform/mfc/native/window_operations.h"

namespace mfc::native {
namespace {

// An up-down control: a position in a range that may run downwards (the
// default range is 100 to 0, so the upper arrow lowers the number), shown
// in its buddy as an integer with UDS_SETBUDDYINT.
class UpDownWindow : public QWidget, public Window {
 public:
  UpDownWindow(QWidget* parent) : QWidget(parent), Window(this, "msctls_updown32") {
    setFocusPolicy(Qt::NoFocus);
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
        position_ = Clamp(position_);
        return 0;
      case UDM_SETRANGE32:
        lower_ = static_cast<int>(static_cast<LONG>(wParam));
        upper_ = static_cast<int>(static_cast<LONG>(lParam));
        position_ = Clamp(position_);
        return 0;
      case UDM_GETRANGE:
        return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(upper_), static_cast<WORD>(lower_)));
      case UDM_GETRANGE32:
        if (wParam) *reinterpret_cast<int*>(wParam) = lower_;
        if (lParam) *reinterpret_cast<int*>(lParam) = upper_;
        return 0;
      case UDM_SETPOS: {
        int previous = position_;
        position_ = Clamp(static_cast<short>(LOWORD(static_cast<WPARAM>(lParam))));
        ShowInBuddy();
        return previous;
      }
      case UDM_GETPOS: {
        bool error = false;
        if ((dwStyle & UDS_SETBUDDYINT) && buddy_) {
          QString text = buddy_->text();
          text.remove(QChar(','));
          bool ok = false;
          int value = text.trimmed().toInt(&ok);
          if (ok)
            position_ = Clamp(value);
          else
            error = true;
        }
        return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(position_), error ? 1 : 0));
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
    pressedUp_ = event->position().y() < height() / 2;
    pressed_ = true;
    update();
    Step(pressedUp_);
  }
  void mouseReleaseEvent(QMouseEvent*) override {
    pressed_ = false;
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
  int Clamp(int value) const {
    int low = std::min(lower_, upper_), high = std::max(lower_, upper_);
    return std::clamp(value, low, high);
  }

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

  void ShowInBuddy() {
    if (!(dwStyle & UDS_SETBUDDYINT) || !buddy_) return;
    QString text = QString::number(position_);
    if (!(dwStyle & UDS_NOTHOUSANDS) && std::abs(position_) >= 1000) {
      for (int at = static_cast<int>(text.size()) - 3; at > (position_ < 0 ? 1 : 0); at -= 3)
        text.insert(at, QChar(','));
    }
    std::string gbk = ToGbk(text);
    Send(buddy_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(gbk.c_str()));
  }

  void Step(bool up) {
    int direction = upper_ >= lower_ ? 1 : -1;
    int delta = up ? direction : -direction;
    NMUPDOWN change{};
    change.hdr.code = UDN_DELTAPOS;
    change.iPos = position_;
    change.iDelta = delta;
    if (NotifyParent(&change.hdr) != 0) return;  // the parent refused the change
    int next = position_ + delta;
    int low = std::min(lower_, upper_), high = std::max(lower_, upper_);
    if (next < low || next > high)
      next = (dwStyle & UDS_WRAP) ? (next < low ? high : low) : position_;
    position_ = next;
    ShowInBuddy();
  }

  HWND buddy_ = nullptr;
  QPointer<QWidget> buddyWidget_;
  int lower_ = 100;
  int upper_ = 0;
  int position_ = 0;
  bool pressed_ = false;
  bool pressedUp_ = false;
};

// A flat tool bar of picture buttons that sends its commands to its owner.
class ToolbarWindow : public QWidget, public Window {
 public:
  ToolbarWindow(QWidget* parent) : QWidget(parent), Window(this, "ToolbarWindow32") {
    setAttribute(Qt::WA_Hover);
  }

  void SetButtons(const std::vector<ToolbarButton>& buttons, QSize buttonSize, QSize imageSize) {
    buttons_ = buttons;
    buttonSize_ = buttonSize;
    imageSize_ = imageSize;
    hot_ = pressed_ = -1;
    update();
  }
  void SetImages(const std::vector<QPixmap>* images) {
    images_ = images;
    update();
  }
  QSize PreferredSize() const {
    int width = 0;
    for (const ToolbarButton& b : buttons_) width += b.command ? buttonSize_.width() : kSeparator;
    return QSize(width, buttonSize_.height() + kTopGap + kBottomBorder);
  }

  LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case TB_BUTTONCOUNT:
        return static_cast<LRESULT>(buttons_.size());
      case TB_GETITEMRECT: {
        int index = static_cast<int>(wParam);
        if (index < 0 || index >= static_cast<int>(buttons_.size())) return FALSE;
        QRect r = ItemRect(index);
        *reinterpret_cast<RECT*>(lParam) = RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
        return TRUE;
      }
      default:
        return Window::DefaultProc(message, wParam, lParam);
    }
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), gdi::SystemColor(COLOR_3DFACE));
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
      QRect r = ItemRect(i);
      const ToolbarButton& b = buttons_[i];
      if (!b.command) {
        p.setPen(gdi::SystemColor(COLOR_3DSHADOW));
        p.drawLine(r.center().x() - 1, r.top() + 2, r.center().x() - 1, r.bottom() - 2);
        p.setPen(gdi::SystemColor(COLOR_3DHILIGHT));
        p.drawLine(r.center().x(), r.top() + 2, r.center().x(), r.bottom() - 2);
        continue;
      }
      bool down = i == pressed_ && i == hot_;
      if (down || (i == hot_ && pressed_ < 0)) DrawEdge(p, r, down);
      if (images_ && b.image >= 0 && b.image < static_cast<int>(images_->size())) {
        const QPixmap& image = (*images_)[b.image];
        QPoint at(r.x() + (r.width() - imageSize_.width()) / 2 + (down ? 1 : 0),
                  r.y() + (r.height() - imageSize_.height()) / 2 + (down ? 1 : 0));
        p.drawPixmap(at, image);
      }
    }
    // The etched line that separates the bar from the view below it.
    p.setPen(gdi::SystemColor(COLOR_3DSHADOW));
    p.drawLine(0, height() - 2, width(), height() - 2);
    p.setPen(gdi::SystemColor(COLOR_3DHILIGHT));
    p.drawLine(0, height() - 1, width(), height() - 1);
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    int hit = HitButton(event->position().toPoint());
    if (hit != hot_) {
      hot_ = hit;
      update();
    }
  }
  void leaveEvent(QEvent*) override {
    hot_ = -1;
    update();
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = hot_ = HitButton(event->position().toPoint());
    update();
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    int hit = HitButton(event->position().toPoint());
    int was = pressed_;
    pressed_ = -1;
    hot_ = hit;
    update();
    if (was >= 0 && was == hit && hwndParent) {
      Send(hwndParent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(buttons_[was].command), 0),
           reinterpret_cast<LPARAM>(static_cast<Window*>(this)));
    }
  }

 private:
  static constexpr int kSeparator = 8;
  static constexpr int kTopGap = 1;
  static constexpr int kBottomBorder = 2;

  QRect ItemRect(int index) const {
    int x = 0;
    for (int i = 0; i < index; ++i) x += buttons_[i].command ? buttonSize_.width() : kSeparator;
    int w = buttons_[index].command ? buttonSize_.width() : kSeparator;
    return QRect(x, kTopGap, w, buttonSize_.height());
  }
  int HitButton(QPoint point) const {
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
      if (buttons_[i].command && ItemRect(i).contains(point)) return i;
    }
    return -1;
  }
  static void DrawEdge(QPainter& p, const QRect& r, bool sunken) {
    QRect e = r.adjusted(0, 0, -1, -1);
    p.setPen(gdi::SystemColor(sunken ? COLOR_3DSHADOW : COLOR_3DHILIGHT));
    p.drawLine(e.topLeft(), e.topRight());
    p.drawLine(e.topLeft(), e.bottomLeft());
    p.setPen(gdi::SystemColor(sunken ? COLOR_3DHILIGHT : COLOR_3DSHADOW));
    p.drawLine(e.bottomLeft(), e.bottomRight());
    p.drawLine(e.topRight(), e.bottomRight());
  }

  std::vector<ToolbarButton> buttons_;
  const std::vector<QPixmap>* images_ = nullptr;
  QSize buttonSize_{23, 22};
  QSize imageSize_{16, 15};
  int hot_ = -1;
  int pressed_ = -1;
};

}  // namespace

Window* NewUpDown(QWidget* parent) {
  return new UpDownWindow(parent);
}

void TakeAutoBuddy(HWND upDown) {
  if (auto* control = dynamic_cast<UpDownWindow*>(upDown)) {
    if (control->dwStyle & UDS_AUTOBUDDY) control->TakeAutoBuddy();
  }
}

Window* NewToolbar(QWidget* parent) {
  return new ToolbarWindow(parent);
}

void SetToolbarButtons(HWND toolbar, const std::vector<ToolbarButton>& buttons, QSize buttonSize,
                       QSize imageSize) {
  if (auto* bar = dynamic_cast<ToolbarWindow*>(toolbar))
    bar->SetButtons(buttons, buttonSize, imageSize);
}
void SetToolbarImages(HWND toolbar, const std::vector<QPixmap>* images) {
  if (auto* bar = dynamic_cast<ToolbarWindow*>(toolbar)) bar->SetImages(images);
}
QSize ToolbarSize(HWND toolbar) {
  auto* bar = dynamic_cast<ToolbarWindow*>(toolbar);
  return bar ? bar->PreferredSize() : QSize();
}

}  // namespace mfc::native
