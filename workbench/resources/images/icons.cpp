// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icons and the link cursor.
#include <QLinearGradient>
#include <QPainterPath>

#include "workbench/resources/images/drawing.h"
#include "workbench/resources/images/pictures.h"

namespace images {
namespace {

// The program's mark at any size: a blue tile with a golden thread woven through an "M". With
// few colours (4 bits and less) the tile is flat and every colour one of the standard sixteen,
// so the reduction keeps the design instead of breaking a gradient into bands.
void PaintMark(QPainter& painter, const QRectF& area, bool few_colours) {
  double unit = area.width() / 32.0;
  QLinearGradient shade(area.topLeft(), area.bottomRight());
  shade.setColorAt(0, QColor(50, 95, 175));
  shade.setColorAt(1, QColor(20, 45, 105));
  painter.setPen(QPen(QColor(10, 25, 60), unit));
  if (few_colours) {
    painter.setBrush(QColor(0, 0, 128));
  } else {
    painter.setBrush(shade);
  }
  painter.drawRoundedRect(area.adjusted(unit / 2, unit / 2, -unit / 2, -unit / 2), 5 * unit,
                          5 * unit);
  int letter_size = qRound(area.height() * 0.72);
  DrawCentred(painter, area.adjusted(0, 0, 0, -unit), "M",
              PixelFont("URW Bookman", letter_size, QFont::DemiBold), QColor(255, 255, 255));
  QColor gold = few_colours ? QColor(255, 255, 0) : QColor(245, 190, 60);
  painter.setPen(QPen(gold, 2.2 * unit, Qt::SolidLine, Qt::RoundCap));
  QPainterPath thread;
  thread.moveTo(area.left() + 4 * unit, area.top() + 24 * unit);
  thread.cubicTo(area.left() + 12 * unit, area.top() + 18 * unit, area.left() + 20 * unit,
                 area.top() + 30 * unit, area.left() + 28 * unit, area.top() + 22 * unit);
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(thread);
}

// The hand, one character per pixel: '#' outline, '+' fill, '.' transparent. The tip of the
// index finger is at column 5 of the first row.
constexpr const char* kHand[] = {
    ".....##.........",    //
    "....#++#........",    //
    "....#++#........",    //
    "....#++#........",    //
    "....#++#........",    //
    "....#++###......",    //
    "....#++#++###...",    //
    "....#++#++#++##.",    //
    ".##.#++#++#++#+#",    //
    "#++##++++++++#+#",    //
    "#+++#+++++++++++#",   //
    ".#++#++++++++++++#",  //
    "..#+++++++++++++#",   //
    "..#++++++++++++#.",   //
    "...#+++++++++++#.",   //
    "...#++++++++++#..",   //
    "....#+++++++++#..",   //
    "....#++++++++#...",   //
    ".....#+++++++#...",   //
    ".....#########...",   //
};

}  // namespace

QImage ApplicationIcon(int size, int bits_per_pixel) {
  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  bool few_colours = bits_per_pixel < 8;
  painter.setRenderHint(QPainter::Antialiasing, !few_colours);
  painter.setRenderHint(QPainter::TextAntialiasing, !few_colours);
  PaintMark(painter, QRectF(0, 0, size, size), few_colours);
  return icon;
}

QImage DocumentIcon(int size, int bits_per_pixel) {
  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  bool few_colours = bits_per_pixel < 8;
  painter.setRenderHint(QPainter::Antialiasing, !few_colours);
  painter.setRenderHint(QPainter::TextAntialiasing, !few_colours);
  double unit = size / 32.0;
  // A sheet with a folded corner, the mark in its lower part.
  QPainterPath sheet;
  sheet.moveTo(5 * unit, 1 * unit);
  sheet.lineTo(21 * unit, 1 * unit);
  sheet.lineTo(27 * unit, 7 * unit);
  sheet.lineTo(27 * unit, 31 * unit);
  sheet.lineTo(5 * unit, 31 * unit);
  sheet.closeSubpath();
  painter.setPen(QPen(QColor(0, 0, 0), unit));
  painter.setBrush(QColor(255, 255, 255));
  painter.drawPath(sheet);
  painter.setBrush(QColor(192, 192, 192));
  QPainterPath fold;
  fold.moveTo(21 * unit, 1 * unit);
  fold.lineTo(21 * unit, 7 * unit);
  fold.lineTo(27 * unit, 7 * unit);
  fold.closeSubpath();
  painter.drawPath(fold);
  if (size >= 32) {
    painter.setPen(QPen(QColor(128, 128, 128), unit));
    for (int line = 0; line < 3; ++line) {
      painter.drawLine(QPointF(8 * unit, (6 + 3 * line) * unit),
                       QPointF(18 * unit, (6 + 3 * line) * unit));
    }
  }
  PaintMark(painter, QRectF(8 * unit, 14 * unit, 16 * unit, 16 * unit), few_colours);
  return icon;
}

QImage HandCursor() {
  QImage cursor(32, 32, QImage::Format_ARGB32);
  cursor.fill(Qt::transparent);
  int y = 0;
  for (const char* row : kHand) {
    for (int x = 0; row[x] != '\0'; ++x) {
      if (row[x] == '#') cursor.setPixel(x, y, qRgb(0, 0, 0));
      if (row[x] == '+') cursor.setPixel(x, y, qRgb(255, 255, 255));
    }
    ++y;
  }
  return cursor;
}

}  // namespace images
