// SPDX-License-Identifier: GPL-3.0-or-later
// The main frame: a top-level window whose caption and frame follow its
// style, and the first paint that tells the start-up is done.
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

void (*firstPaintHook)() = nullptr;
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
    Post(this, WM_CLOSE, 0, 0);
  }
  // Without WS_THICKFRAME the frame keeps the size the program gives it: the
  // window manager is told equal minimum and maximum sizes, so it offers
  // neither resizing nor maximising.
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    HoldSizeUnlessThickFrame();
  }
  // Held as soon as the native window exists, so that a window manager
  // asked for its frame before the window is shown frames it as fixed.
  bool event(QEvent* event) override {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WinIdChange) HoldSizeUnlessThickFrame();
    return handled;
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    HoldSizeUnlessThickFrame();
    // A frame that can be resized lays out its client area again.
    if ((dwStyle & WS_THICKFRAME) && event->size() != event->oldSize())
      Send(this, WM_SIZE, SIZE_RESTORED,
           MAKELPARAM(static_cast<WORD>(width()), static_cast<WORD>(height())));
  }
  void paintEvent(QPaintEvent* event) override {
    QWidget::paintEvent(event);
    if (!firstPaintSeen) {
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

Window* NewFrame(QWidget* parent, DWORD dw_style) {
  return new FrameWindow(parent, dw_style);
}

void SetFirstPaintHook(void (*hook)()) {
  firstPaintHook = hook;
}
void NotifyFirstPaint() {
  if (firstPaintHook) firstPaintHook();
}

QSize ClientSizeOf(QSize outer, DWORD dw_style) {
  // The classic metrics: a fixed frame of 3 pixels (4 with WS_THICKFRAME) and
  // a caption of 19.
  int border = (dw_style & WS_THICKFRAME)
                   ? 4
                   : ((dw_style & (WS_CAPTION | WS_DLGFRAME | WS_BORDER)) ? 3 : 0);
  int caption = (dw_style & WS_CAPTION) == WS_CAPTION ? 19 : 0;
  return QSize(outer.width() - 2 * border, outer.height() - 2 * border - caption);
}

}  // namespace mfc::native
