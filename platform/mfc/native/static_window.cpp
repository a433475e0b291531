// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/static_button.h"

namespace mfc::native {
namespace {

// Shows a static control, which the type bits of its style make a picture, a filled rectangle, an
// etched line or frame, text, or something its parent draws. Messages store a picture and ask for
// a repaint, or tell the parent of clicks; the drawing itself waits for paintEvent, which reads
// the style afresh each time. Messages without a case here go straight to Window::DefaultProc.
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
        // wParam says how to read the handle in lParam: anything but IMAGE_BITMAP is taken as an
        // icon. A null handle clears the picture.
        if (wParam == IMAGE_BITMAP) {
          auto* bitmap = reinterpret_cast<HBITMAP>(lParam);
          image_ = bitmap ? bitmap->image : QImage();
        } else {
          auto* icon = reinterpret_cast<HICON>(lParam);
          image_ = icon ? icon->image : QImage();
        }
        // The control takes the size of its picture, say 32 by 32, unless one of these styles
        // keeps the size it has. Clearing the picture leaves the size alone.
        if (!image_.isNull() && !(dwStyle & (SS_CENTERIMAGE | SS_REALSIZEIMAGE)))
          resize(image_.size());
        update();
        return previous;
      }
      case STM_SETICON: {
        // Here the handle comes in wParam, not in lParam as for STM_SETIMAGE.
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
      // Without a parent object nothing is drawn. The painter goes along as an argument of its
      // own, beside the item.
      WindowEvents* parent = hwndParent ? hwndParent->Object() : nullptr;
      if (parent) parent->PaintOwnerDrawnItem(p, item);
      return;
    }
    if (type == SS_BITMAP || type == SS_ICON) {
      if (image_.isNull()) return;
      // In a 100 by 50 control the center is (49, 24) and that of a 32 by 32 picture (15, 15), so
      // it is drawn at (34, 9). A picture larger than the control gets a negative position and is
      // cut on both sides.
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
    // Only the text types get this far, so the colors are not asked for when a picture, rectangle
    // or frame is drawn.
    Colors colors = AskColors(WM_CTLCOLORSTATIC);
    if (colors.paintBackground) p.fillRect(rect(), colors.background);
    QRect area = rect();
    if (dwStyle & SS_SUNKEN) {
      DrawSunkenEdge(p, rect().adjusted(0, 0, -1, -1));
      area.adjust(1, 1, -1, -1);
    }
    int flags = MnemonicFlags(dwStyle, true) | Qt::AlignTop;
    // Only these three types wrap at words; the others left, such as SS_LEFTNOWORDWRAP, start at
    // the left and do not wrap.
    if (type == SS_CENTER)
      flags |= Qt::AlignHCenter | Qt::TextWordWrap;
    else if (type == SS_RIGHT)
      flags |= Qt::AlignRight | Qt::TextWordWrap;
    else if (type == SS_LEFT)
      flags |= Qt::AlignLeft | Qt::TextWordWrap;
    else
      flags |= Qt::AlignLeft;
    // For text this style centers only vertically. The top flag has to go first, since Qt expects
    // a single vertical alignment.
    if (dwStyle & SS_CENTERIMAGE) flags = (flags & ~Qt::AlignTop) | Qt::AlignVCenter;
    p.setPen(isEnabled() ? colors.text : gdi::SystemColor(COLOR_GRAYTEXT));
    p.setFont(font());
    p.drawText(area, flags, text_);
  }

 private:
  // Null until a message sets it, and drawn only for SS_BITMAP and SS_ICON.
  QImage image_;
};

}  // namespace

// By Qt's rule a parent that is not null owns the new widget and deletes it along with itself.
Window* NewStatic(QWidget* parent, DWORD dw_style) {
  return new StaticWindow(parent, dw_style);
}

}  // namespace mfc::native
