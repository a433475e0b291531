// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/static_button.h"

namespace mfc::native {
namespace {

// Paints an etched frame with its caption set into the top edge, asking for the colours anew at
// each paint. Mouse events pass through to what lies beneath.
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
    // Half the caption's height, so that the frame's top edge runs through the middle of the text.
    int top = metrics.height() / 2;
    QString shown = text_;
    // Only the measured copy loses its "&"; drawText gets text_ whole, since it needs the mark to
    // underline the mnemonic.
    shown.remove(QChar('&'));
    int text_width = shown.isEmpty() ? 0 : metrics.horizontalAdvance(shown) + 4;
    const int text_left = 7;
    // A caption 40 pixels wide gives a text_width of 44 and a gap from 7 to 51.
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

Window* NewGroupBoxWindow(QWidget* parent) {
  return new GroupBoxWindow(parent);
}

}  // namespace mfc::native
