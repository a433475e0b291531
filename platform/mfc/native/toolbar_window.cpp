// SPDX-License-Identifier: GPL-3.0-or-later
// The tool bar: a flat row of picture buttons.
#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include "platform/mfc/native/gdi_objects.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/native/window_classes.h"
#include "platform/mfc/native/window_operations.h"

namespace mfc::native {
namespace {

// A flat tool bar of picture buttons that sends its commands to its owner.
class ToolbarWindow : public QWidget, public Window {
 public:
  ToolbarWindow(QWidget* parent) : QWidget(parent), Window(this, "ToolbarWindow32") {
    setAttribute(Qt::WA_Hover);
  }

  // The hovered and pressed indexes refer to the old list, so they are dropped along with it.
  void SetButtons(const std::vector<ToolbarButton>& buttons, QSize button_size, QSize image_size) {
    buttons_ = buttons;
    buttonSize_ = button_size;
    imageSize_ = image_size;
    hot_ = pressed_ = -1;
    update();
  }
  // Keeps the pointer, not a copy: the vector has to live as long as the bar draws from it. Null
  // draws the buttons without pictures.
  void SetImages(const std::vector<QPixmap>* images) {
    images_ = images;
    update();
  }
  // Three commands and one separator at the default 23 by 22 give 3 * 23 + 8 = 77 wide and 22 + 1
  // + 2 = 25 high.
  QSize PreferredSize() const {
    int width = 0;
    for (const ToolbarButton& b : buttons_) width += b.command ? buttonSize_.width() : kSeparator;
    return QSize(width, buttonSize_.height() + kTopGap + kBottomBorder);
  }

  std::vector<ToolbarCommandButton> CommandButtons() const {
    std::vector<ToolbarCommandButton> commands;
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
      const ToolbarButton& b = buttons_[i];
      if (b.command) commands.push_back({ItemRect(i), b.command, b.checkable, b.checked});
    }
    return commands;
  }
  // index counts separators too, and one out of range is ignored. A button that is not checkable
  // is never left checked.
  void SetCheck(int index, bool checkable, bool checked) {
    if (index < 0 || index >= static_cast<int>(buttons_.size())) return;
    ToolbarButton& b = buttons_[static_cast<size_t>(index)];
    const bool was_checked = b.checked;
    b.checkable = checkable;
    b.checked = checkable && checked;
    update();
    // A screen reader is told only of a real change, and only while accessibility is in use.
    if (was_checked != b.checked && QAccessible::isActive()) {
      QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(this);
      // The child number leaves separators out: for command, separator, command, index 2 becomes
      // child 1.
      const int child = CommandIndex(index);
      if (bar && child >= 0) {
        if (QAccessibleInterface* button = bar->child(child)) {
          QAccessible::State changed;
          // Marks which state changed, not its new value; the reader asks the button for that.
          changed.checked = true;
          QAccessibleStateChangeEvent event(button, changed);
          QAccessible::updateAccessibility(&event);
        }
      }
    }
  }
  // The way to the owner for both a mouse click and PressToolbarCommand. The command travels in
  // the low 16 bits of wParam with a notification code of 0, and without a parent nothing is sent.
  void Press(UINT command) {
    if (!hwndParent) return;
    // Cast to Window* before the integer conversion, since the Window base need not share the
    // address of the whole object and the receiver takes lParam for a window handle.
    Send(hwndParent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command), 0),
         reinterpret_cast<LPARAM>(static_cast<Window*>(this)));
  }

  LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case TB_BUTTONCOUNT:
        return static_cast<LRESULT>(buttons_.size());
      case TB_ISBUTTONCHECKED:
        for (const ToolbarButton& b : buttons_) {
          // wParam is a command here, not an index. Separators have command 0 and are skipped, so
          // asking for 0 gives FALSE.
          if (b.command && b.command == static_cast<UINT>(wParam)) return b.checked;
        }
        return FALSE;
      case TB_GETITEMRECT: {
        int index = static_cast<int>(wParam);
        if (index < 0 || index >= static_cast<int>(buttons_.size())) return FALSE;
        // QRect's right and bottom are the last pixels inside, RECT's are one past them. The first
        // default button spans x 0 to 22 and y 1 to 22, giving {0, 1, 23, 23}.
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
    p.setRenderHint(QPainter::SmoothPixmapTransform);  // filtered on a scaled screen
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
      QRect r = ItemRect(i);
      const ToolbarButton& b = buttons_[i];
      if (!b.command) {
        // A separator is a dark line with a light one to its right. One at x 23, 8 wide, has its
        // centre at 26, so the lines fall at 25 and 26.
        p.setPen(gdi::SystemColor(COLOR_3DSHADOW));
        p.drawLine(r.center().x() - 1, r.top() + 2, r.center().x() - 1, r.bottom() - 2);
        p.setPen(gdi::SystemColor(COLOR_3DHILIGHT));
        p.drawLine(r.center().x(), r.top() + 2, r.center().x(), r.bottom() - 2);
        continue;
      }
      // A checked button stays pressed, on a lighter face.
      bool down = (i == pressed_ && i == hot_) || b.checked;
      if (b.checked) {
        // Each channel goes halfway to white: 0.8 becomes 0.9.
        p.fillRect(r.adjusted(1, 1, -1, -1),
                   QColor::fromRgbF(0.5f * (gdi::SystemColor(COLOR_3DFACE).redF() + 1),
                                    0.5f * (gdi::SystemColor(COLOR_3DFACE).greenF() + 1),
                                    0.5f * (gdi::SystemColor(COLOR_3DFACE).blueF() + 1)));
      }
      // While one button is held, the others do not light up under the pointer.
      if (down || (i == hot_ && pressed_ < 0)) DrawEdge(p, r, down);
      if (images_ && b.image >= 0 && b.image < static_cast<int>(images_->size())) {
        const QPixmap& image = (*images_)[b.image];
        // Centred, then moved one pixel right and down while pressed: a 16 by 15 picture in a 23
        // by 22 button sits at 3, 3 and moves to 4, 4.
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
  // A click counts when press and release hit the same button; dragging off before letting go
  // cancels it.
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    int hit = HitButton(event->position().toPoint());
    int was = pressed_;
    pressed_ = -1;
    hot_ = hit;
    update();
    // Comes last, so that whatever the owner does in answer, even replacing the buttons, finds the
    // bar already released.
    if (was >= 0 && was == hit) Press(buttons_[was].command);
  }

 private:
  static constexpr int kSeparator = 8;
  static constexpr int kTopGap = 1;
  static constexpr int kBottomBorder = 2;

  // The button's place among the command buttons, or -1 for a separator.
  int CommandIndex(int index) const {
    if (!buttons_[static_cast<size_t>(index)].command) return -1;
    int commands = 0;
    for (int i = 0; i < index; ++i) commands += buttons_[static_cast<size_t>(i)].command ? 1 : 0;
    return commands;
  }
  // Adds up the widths of the items before index, so painting, hit testing and TB_GETITEMRECT
  // agree on the places. index must be within buttons_.
  QRect ItemRect(int index) const {
    int x = 0;
    for (int i = 0; i < index; ++i) x += buttons_[i].command ? buttonSize_.width() : kSeparator;
    int w = buttons_[index].command ? buttonSize_.width() : kSeparator;
    return QRect(x, kTopGap, w, buttonSize_.height());
  }
  // Separators and the strips above and below the buttons hit nothing and give -1.
  int HitButton(QPoint point) const {
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
      if (buttons_[i].command && ItemRect(i).contains(point)) return i;
    }
    return -1;
  }
  static void DrawEdge(QPainter& p, const QRect& r, bool sunken) {
    // Drawn one pixel short of the item's right and bottom, with the light coming from the top
    // left; sunken swaps the two colours.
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
  // Indexes into buttons_, -1 for none. They differ while a held button is dragged off, which
  // draws it raised again.
  int hot_ = -1;
  int pressed_ = -1;
};

}  // namespace

Window* NewToolbar(QWidget* parent) {
  return new ToolbarWindow(parent);
}

// This and the functions below act on a tool bar's handle; for null or another kind of window the
// setters do nothing and the getters return an empty result.
void SetToolbarButtons(HWND toolbar, const std::vector<ToolbarButton>& buttons, QSize button_size,
                       QSize image_size) {
  if (auto* bar = dynamic_cast<ToolbarWindow*>(toolbar))
    bar->SetButtons(buttons, button_size, image_size);
}
void SetToolbarImages(HWND toolbar, const std::vector<QPixmap>* images) {
  if (auto* bar = dynamic_cast<ToolbarWindow*>(toolbar)) bar->SetImages(images);
}
std::vector<ToolbarCommandButton> ToolbarCommandButtons(HWND toolbar) {
  auto* bar = dynamic_cast<ToolbarWindow*>(toolbar);
  return bar ? bar->CommandButtons() : std::vector<ToolbarCommandButton>();
}
void SetToolbarButtonCheck(HWND toolbar, int index, bool checkable, bool checked) {
  if (auto* bar = dynamic_cast<ToolbarWindow*>(toolbar)) bar->SetCheck(index, checkable, checked);
}
void PressToolbarCommand(HWND toolbar, UINT command) {
  if (auto* bar = dynamic_cast<ToolbarWindow*>(toolbar)) bar->Press(command);
}
QSize ToolbarSize(HWND toolbar) {
  auto* bar = dynamic_cast<ToolbarWindow*>(toolbar);
  return bar ? bar->PreferredSize() : QSize();
}

}  // namespace mfc::native
