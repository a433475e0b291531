// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/app/screenshots/window_frame.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// Paints a picture of a whole window into a new image, from back to front: face colour, raised
// edge, caption gradient, icon, buttons, title and client picture. The caption is laid out from
// both ends: the icon moves the start of the title right and the buttons move its end left. The
// title is then shortened to the room between them.
const QColor kFace(212, 208, 200), kShadow(128, 128, 128), kDark(64, 64, 64), kLight(255, 255, 255);
constexpr int kBorder = 3, kCaption = 19;

// Draws two nested one-pixel rings, light on the top and left, dark on the bottom and right. The
// dark lines come second, so they own the bottom-left and top-right corners.
void RaisedEdge(QPainter& p, QRect r, const QColor& outer_light, const QColor& outer_dark,
                const QColor& inner_light, const QColor& inner_dark) {
  auto edge = [&](QRect e, const QColor& light, const QColor& dark) {
    p.setPen(light);
    p.drawLine(e.topLeft(), e.topRight());
    p.drawLine(e.topLeft(), e.bottomLeft());
    p.setPen(dark);
    p.drawLine(e.bottomLeft(), e.bottomRight());
    p.drawLine(e.topRight(), e.bottomRight());
  };
  edge(r, outer_light, outer_dark);
  edge(r.adjusted(1, 1, -1, -1), inner_light, inner_dark);
}

void CaptionButton(QPainter& p, QRect r, int kind, bool enabled) {
  p.fillRect(r, kFace);
  RaisedEdge(p, r, kFace, kDark, kLight, kShadow);
  QColor ink = enabled ? Qt::black : kShadow;
  p.setPen(QPen(ink, 1));
  QRect g = r.adjusted(4, 3, -5, -4);
  if (kind == 0) {  // minimise
    p.fillRect(QRect(g.left(), g.bottom() - 1, 6, 2), ink);
  } else if (kind == 1) {  // maximise
    p.drawRect(g.left(), g.top(), 8, 7);
    p.drawLine(g.left(), g.top() + 1, g.left() + 8, g.top() + 1);
    // The box's lower line lies at g.top() + 7, so the light line at + 8 shows just beneath it, as
    // an engraved edge.
    if (!enabled) {
      p.setPen(kLight);
      p.drawLine(g.left() + 1, g.top() + 8, g.left() + 9, g.top() + 8);
    }
  } else {  // close
    p.setPen(QPen(ink, 1.6));
    p.drawLine(QPointF(g.left() + 0.5, g.top() + 0.5), QPointF(g.left() + 7.5, g.top() + 6.5));
    p.drawLine(QPointF(g.left() + 7.5, g.top() + 0.5), QPointF(g.left() + 0.5, g.top() + 6.5));
  }
}

}  // namespace

QImage FramedWindow(const QImage& client, const QString& title, const QIcon& icon,
                    CaptionButtons buttons) {
  // A client of 594 x 439 gives 600 x 464: 3 + 3 more in width, 3 + 19 + 3 more in height.
  QImage out(client.width() + 2 * kBorder, client.height() + 2 * kBorder + kCaption,
             QImage::Format_RGB32);
  out.fill(kFace);
  QPainter p(&out);
  RaisedEdge(p, out.rect().adjusted(0, 0, -1, -1), kFace, kDark, kLight, kShadow);
  // One row less than kCaption, so a line of face colour stays between the caption and the client
  // picture.
  QRect caption(kBorder, kBorder, client.width(), kCaption - 1);
  QLinearGradient gradient(caption.topLeft(), caption.topRight());
  gradient.setColorAt(0, QColor(10, 36, 106));
  gradient.setColorAt(1, QColor(166, 202, 240));
  p.fillRect(caption, gradient);
  int x = caption.left() + 2;
  if (!icon.isNull()) {
    p.drawPixmap(x, caption.top() + 1, icon.pixmap(16, 16));
    x += 18;
  }
  QFont font(QStringLiteral("AR PL UMing CN"));
  font.setPixelSize(12);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  int right = caption.right() - 2;
  QSize button(16, 14);
  int top = caption.top() + 2;
  QRect close_rect(right - button.width() + 1, top, button.width(), button.height());
  if (buttons.close) CaptionButton(p, close_rect, 2, true);
  // With a client 594 wide, the close button starts at x = 579 and next is 577; maximise then
  // starts at 561 and minimise at 545, touching each other.
  int next = close_rect.left() - 2;
  if (buttons.minimize || buttons.maximize) {
    QRect max_rect(next - button.width(), top, button.width(), button.height());
    QRect min_rect(max_rect.left() - button.width(), top, button.width(), button.height());
    CaptionButton(p, max_rect, 1, buttons.maximize);
    CaptionButton(p, min_rect, 0, true);
    next = min_rect.left();
  }
  QRect title_rect(x, caption.top(), next - x - 4, caption.height());
  p.drawText(title_rect, Qt::AlignVCenter | Qt::AlignLeft,
             p.fontMetrics().elidedText(title, Qt::ElideRight, title_rect.width()));
  p.drawImage(kBorder, kBorder + kCaption, client);
  return out;
}
