// SPDX-License-Identifier: GPL-3.0-or-later
// The view: a child window with a sunken edge around its client area.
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

// A view: a child window with a sunken edge (WS_EX_CLIENTEDGE) around its client area.
class ViewWindow : public QFrame, public Window {
 public:
  ViewWindow(QWidget* parent, DWORD dw_ex_style) : QFrame(parent), Window(this, "AfxFrameOrView") {
    if (dw_ex_style & WS_EX_CLIENTEDGE) {
      setFrameStyle(QFrame::Panel | QFrame::Sunken);
      setLineWidth(2);
    }
    client_ = new QWidget(this);
    client_->setAutoFillBackground(true);
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, gdi::SystemColor(COLOR_WINDOW));
    client_->setPalette(palette);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(client_);
  }
  QWidget* container() const override { return client_; }

 protected:
  void focusInEvent(QFocusEvent*) override {}

 private:
  QWidget* client_;
};

Window* NewView(QWidget* parent, DWORD dw_ex_style) {
  return new ViewWindow(parent, dw_ex_style);
}

}  // namespace mfc::native
