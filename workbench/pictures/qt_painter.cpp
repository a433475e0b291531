// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pictures/qt_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "workbench/pictures/scene.h"

namespace pictures {
namespace {

// Paints a picture on the caller's painter by laying it out as a scene of the given size and
// drawing the shapes in list order, later ones on top. ColourOf and PolygonOf turn the scene's
// values into Qt's types. The painter's state is saved before the first shape and restored after
// the last, so the caller gets its pen, font and hints back. Clip shapes nest a further save and
// restore inside that pair, so each clip needs its unclip.
QColor ColourOf(Rgba c) {
  return QColor(c.r, c.g, c.b, c.a);
}

QPolygonF PolygonOf(const std::vector<Point>& points) {
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const Point& p : points) polygon << QPointF(p.x, p.y);
  return polygon;
}

}  // namespace

void PaintPicture(QPainter* painter, const Picture& picture, int width, int height, bool old) {
  if (!painter || width < 1 || height < 1) return;
  const Scene scene = LayOutScene(picture, width, height, old);
  QPainter& p = *painter;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  for (const Shape& s : scene.shapes) {
    switch (s.type) {
      case Shape::Type::kPolygon:
        p.setPen(s.stroke.a > 0 ? QPen(ColourOf(s.stroke), 1) : QPen(Qt::NoPen));
        p.setBrush(ColourOf(s.fill));
        p.drawPolygon(PolygonOf(s.points));
        break;
      case Shape::Type::kPolyline: {
        QPen pen(ColourOf(s.stroke), s.width);
        // Round joins cost much on long lines of many short steps.
        pen.setJoinStyle(s.points.size() > 500 ? Qt::BevelJoin : Qt::RoundJoin);
        pen.setCapStyle(Qt::RoundCap);
        // Qt counts dashes in pen widths, so dividing keeps them 6 and 4 units long: at width 2
        // the pattern is 3 and 2.
        if (s.dashed) pen.setDashPattern({6 / s.width, 4 / s.width});
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(PolygonOf(s.points));
        break;
      }
      case Shape::Type::kCircle:
        p.setPen(QPen(ColourOf(s.stroke), s.width));
        p.setBrush(ColourOf(s.fill));
        p.drawEllipse(QPointF(s.points[0].x, s.points[0].y), s.radius, s.radius);
        break;
      case Shape::Type::kText: {
        QFont font(QStringLiteral("Liberation Sans"));
        // Rounds to the nearest whole pixel, 11.5 to 12, and stays at 1 or more because Qt rejects
        // a pixel size of zero.
        font.setPixelSize(std::max(1, static_cast<int>(s.size + 0.5)));
        font.setBold(s.bold);
        // Smoothed, whatever the font of the window painted on.
        font.setHintingPreference(QFont::PreferDefaultHinting);
        font.setStyleStrategy(QFont::PreferDefault);
        const QString text =
            QString::fromUtf8(s.text.data(), static_cast<qsizetype>(s.text.size()));
        qreal advance = QFontMetricsF(font).horizontalAdvance(text);
        if (s.fit > 0 && advance > s.fit) {
          // Truncates rather than rounds, so as not to exceed the fit again: size 12, fit 60 and
          // advance 100 give 7. Below 6 it stops shrinking, and the text may overrun.
          font.setPixelSize(std::max(6, static_cast<int>(s.size * s.fit / advance)));
          advance = QFontMetricsF(font).horizontalAdvance(text);
        }
        // The point gives the baseline; the anchor shifts only x, by the advance of the final
        // font.
        qreal x = s.points[0].x;
        if (s.anchor == Anchor::kCentre) x -= advance / 2;
        if (s.anchor == Anchor::kRight) x -= advance;
        p.setFont(font);
        p.setPen(ColourOf(s.stroke));
        p.drawText(QPointF(x, s.points[0].y), text);
        break;
      }
      case Shape::Type::kClip:
        p.save();
        // Intersecting keeps any clip already set on the painter in force.
        p.setClipRect(
            QRectF(QPointF(s.points[0].x, s.points[0].y), QPointF(s.points[1].x, s.points[1].y)),
            Qt::IntersectClip);
        break;
      case Shape::Type::kUnclip:
        p.restore();
        break;
    }
  }
  p.restore();
}

}  // namespace pictures
