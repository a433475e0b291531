// SPDX-License-Identifier: GPL-3.0-or-later
// The two full-page pictures: the calm background of every module page and the cover.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "workbench/resources/images/drawing.h"
#include "workbench/resources/images/pictures.h"

namespace images {
namespace {

constexpr int kPageWidth = 590;
constexpr int kPageHeight = 378;

// Pale blue-grey paper with a faint grid of 12-pixel squares (one text line of the page font),
// light enough that black labels painted over it stay as readable as on a plain dialog.
void PaintPaper(QPainter& painter) {
  QLinearGradient paper(0, 0, kPageWidth * 0.3, kPageHeight);
  paper.setColorAt(0, QColor(247, 249, 252));
  paper.setColorAt(1, QColor(229, 235, 243));
  painter.fillRect(0, 0, kPageWidth, kPageHeight, paper);
  painter.setPen(QColor(70, 100, 150, 14));
  for (int x = 6; x < kPageWidth; x += 12) painter.drawLine(x, 0, x, kPageHeight);
  for (int y = 6; y < kPageHeight; y += 12) painter.drawLine(0, y, kPageWidth, y);
}

// Threads of a loom as the program's mark: warp threads running down, weft threads running
// across, each passing over and under the other in turn.
void PaintWeave(QPainter& painter, const QRect& area) {
  constexpr int kPitch = 18;
  constexpr int kThread = 10;
  const QColor warp_colours[] = {QColor(38, 74, 140), QColor(30, 110, 150), QColor(60, 60, 130)};
  const QColor weft_colours[] = {QColor(222, 160, 50), QColor(200, 90, 60), QColor(60, 150, 110)};
  int columns = area.width() / kPitch;
  int rows = area.height() / kPitch;
  auto warp_rect = [&](int column, int top, int bottom) {
    return QRectF(area.left() + column * kPitch + (kPitch - kThread) / 2.0, top, kThread,
                  bottom - top);
  };
  auto weft_rect = [&](int row, int left, int right) {
    return QRectF(left, area.top() + row * kPitch + (kPitch - kThread) / 2.0, right - left,
                  kThread);
  };
  auto thread_brush = [](const QColor& colour, const QRectF& rect, bool vertical) {
    QLinearGradient shade = vertical ? QLinearGradient(rect.topLeft(), rect.topRight())
                                     : QLinearGradient(rect.topLeft(), rect.bottomLeft());
    shade.setColorAt(0, colour.lighter(135));
    shade.setColorAt(0.5, colour);
    shade.setColorAt(1, colour.darker(140));
    return QBrush(shade);
  };
  painter.setPen(Qt::NoPen);
  for (int row = 0; row < rows; ++row) {
    QRectF rect = weft_rect(row, area.left(), area.left() + columns * kPitch);
    painter.fillRect(rect, thread_brush(weft_colours[row % 3], rect, false));
  }
  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < rows; ++row) {
      // The warp lies on top where column and row have the same parity.
      if ((column + row) % 2 != 0) continue;
      int top = area.top() + row * kPitch;
      QRectF rect = warp_rect(column, top, top + kPitch);
      painter.fillRect(rect, thread_brush(warp_colours[column % 3], rect, true));
    }
    // Between crossings the warp shows as well.
    for (int row = 0; row < rows; ++row) {
      int top = area.top() + row * kPitch;
      QRectF above = warp_rect(column, top, top + (kPitch - kThread) / 2);
      QRectF below = warp_rect(column, top + (kPitch + kThread) / 2, top + kPitch);
      painter.fillRect(above, thread_brush(warp_colours[column % 3], above, true));
      painter.fillRect(below, thread_brush(warp_colours[column % 3], below, true));
    }
  }
}

// A curve drawn over the weave, as a plotted function over graph paper.
void PaintCurve(QPainter& painter, const QRect& area) {
  QPainterPath curve;
  for (int x = area.left(); x <= area.right(); ++x) {
    double t = double(x - area.left()) / area.width();
    double y = area.center().y() -
               area.height() * 0.32 * std::sin(t * 2 * M_PI * 1.25) * std::exp(-1.2 * t);
    if (x == area.left()) {
      curve.moveTo(x, y);
    } else {
      curve.lineTo(x, y);
    }
  }
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(255, 255, 255, 230), 5, Qt::SolidLine, Qt::RoundCap));
  painter.drawPath(curve);
  painter.setPen(QPen(QColor(180, 30, 40), 2, Qt::SolidLine, Qt::RoundCap));
  painter.drawPath(curve);
}

}  // namespace

QImage PageBackground() {
  QImage picture(kPageWidth, kPageHeight, QImage::Format_RGB32);
  QPainter painter(&picture);
  PaintPaper(painter);
  return picture;
}

QImage CoverPicture() {
  QImage picture(kPageWidth, kPageHeight, QImage::Format_RGB32);
  QPainter painter(&picture);
  PaintPaper(painter);

  // The weave fills the left part and fades out towards the text column on the right, where
  // the version line, the author and the two links are drawn over the plain paper.
  QRect weave(0, 0, 342, kPageHeight);
  QImage threads(weave.size(), QImage::Format_ARGB32_Premultiplied);
  threads.fill(Qt::transparent);
  {
    QPainter thread_painter(&threads);
    PaintWeave(thread_painter, QRect(QPoint(0, 0), weave.size()));
    PaintCurve(thread_painter, QRect(18, 40, 300, 300));
    thread_painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QLinearGradient fade(weave.width() - 110, 0, weave.width(), 0);
    fade.setColorAt(0, QColor(0, 0, 0, 255));
    fade.setColorAt(1, QColor(0, 0, 0, 0));
    thread_painter.fillRect(threads.rect(), fade);
  }
  painter.drawImage(weave.topLeft(), threads);

  // The program's name above the version line (which the page draws at y 126 to 139).
  painter.setRenderHint(QPainter::TextAntialiasing);
  QRectF column(369, 0, 204, 0);
  DrawCentred(painter, column.adjusted(0, 34, 0, 92), "Mathloom",
              PixelFont("URW Bookman", 36, QFont::DemiBold), QColor(28, 48, 96));
  DrawCentred(painter, column.adjusted(0, 92, 0, 118), QString::fromUtf8("数 学 工 作 台"),
              PixelFont("AR PL UMing CN", 18), QColor(90, 100, 120));
  painter.setPen(QPen(QColor(28, 48, 96, 120), 1));
  painter.drawLine(QPointF(395, 146.5), QPointF(547, 146.5));

  // The modules, set small and light between the version line and the author's name.
  const char* modules[] = {"f(x) = x² + 1", "Σ   Π   det A", "p ∧ q → r"};
  QFont module_font = PixelFont("C059", 20, QFont::Normal, true);
  for (int i = 0; i < 3; ++i) {
    DrawCentred(painter, QRectF(369, 170 + i * 38, 204, 32), QString::fromUtf8(modules[i]),
                module_font, QColor(70, 90, 130, 140));
  }
  return picture;
}

}  // namespace images
