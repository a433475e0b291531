// SPDX-License-Identifier: GPL-3.0-or-later
// The tool bar's 48 × 48 buttons. Each shows its module on a coloured tile; the area around
// the tile is the button-face grey (192, 192, 192), which the tool bar maps to the system's
// button colour when it loads the strip.
#include <QLinearGradient>
#include <QPainterPath>
#include <functional>

#include "workbench/resources/images/drawing.h"
#include "workbench/resources/images/pictures.h"

namespace images {
namespace {

// Paints a tool bar page as one horizontal strip of square buttons. ButtonsOfPage pairs a tile
// colour with a motif function for each button, and ToolbarStrip walks that list, painting the
// tile first and the motif over it. Motifs draw in the coordinates of a single button, 0 to 48
// both ways, because the painter is moved to the button's place beforehand. They inherit the pen
// and brush the tile left behind, so each sets what it needs.
constexpr int kButton = 48;
const QColor kButtonFace(192, 192, 192);
const QColor kInk(255, 255, 255);

using Motif = std::function<void(QPainter&)>;

struct ButtonSpec {
  QColor tile;
  Motif motif;
};

// The half-pixel edges put the 1-pixel outline on whole pixels: the left line covers x 4 to 5 and
// the right one 43 to 44. That leaves 4 pixels of button face on every side, which the tool bar
// can map to the system's colour.
void PaintTile(QPainter& painter, const QColor& colour) {
  QRectF tile(4.5, 4.5, 39, 39);
  QLinearGradient shade(tile.topLeft(), tile.bottomLeft());
  shade.setColorAt(0, colour.lighter(130));
  shade.setColorAt(1, colour.darker(115));
  painter.setPen(QPen(colour.darker(170), 1));
  painter.setBrush(shade);
  painter.drawRoundedRect(tile, 6, 6);
}

// The text is decoded as UTF-8, which the mathematical signs in the motifs depend on.
void Text(QPainter& painter, const QRectF& area, const char* text, const QFont& font,
          const QColor& colour = kInk) {
  DrawCentred(painter, area, QString::fromUtf8(text), font, colour);
}

QFont MathFont(int size, bool italic = true) {
  return PixelFont("C059", size, QFont::Normal, italic);
}

// Cover: a closed book with the program's initial.
void CoverMotif(QPainter& painter) {
  painter.setPen(QPen(QColor(240, 225, 170), 1.5));
  painter.setBrush(QColor(30, 50, 100));
  painter.drawRoundedRect(QRectF(13, 10, 22, 28), 2, 2);
  // The spine goes on after the cover, so it hides the inner half of the outline along the left
  // edge.
  painter.fillRect(QRectF(13, 10, 4, 28), QColor(20, 34, 70));
  Text(painter, QRectF(16, 12, 20, 24), "M", PixelFont("URW Bookman", 17, QFont::DemiBold),
       QColor(240, 210, 120));
}

// Calculator: body, display and keys.
void CalculatorMotif(QPainter& painter) {
  painter.setPen(QPen(QColor(30, 30, 30), 1));
  painter.setBrush(QColor(60, 64, 72));
  painter.drawRoundedRect(QRectF(12.5, 8.5, 23, 31), 2, 2);
  painter.setBrush(QColor(190, 220, 180));
  painter.drawRect(QRectF(15.5, 11.5, 17, 6));
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Keys are 4 wide at a step of 6, leaving gaps of 2. The last one, at (28, 33), is orange.
      painter.fillRect(QRectF(16 + column * 6, 21 + row * 6, 4, 4),
                       row == 2 && column == 2 ? QColor(240, 160, 60) : QColor(230, 230, 230));
    }
  }
}

// Here left is the x of the upright for both kinds; only the short ends change direction. An
// opening bracket at 10 has its ends reach right to 13, a closing one at 38 has them reach left to
// 35.
void Bracket(QPainter& painter, double left, double top, double bottom, bool opening) {
  double tip = opening ? left + 3 : left - 3;
  painter.drawLine(QPointF(left, top), QPointF(left, bottom));
  painter.drawLine(QPointF(left, top), QPointF(tip, top));
  painter.drawLine(QPointF(left, bottom), QPointF(tip, bottom));
}

// Matrix: brackets around a 3 × 3 grid of entries.
void MatrixMotif(QPainter& painter) {
  painter.setPen(QPen(kInk, 2));
  Bracket(painter, 10, 11, 37, true);
  Bracket(painter, 38, 11, 37, false);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Entries start at x 15, 22.5 and 30, so the last ends at 34, clear of the closing bracket's
      // ends at 35.
      painter.fillRect(QRectF(15 + column * 7.5, 14 + row * 7.5, 4, 4), kInk);
    }
  }
}

// Determinant: the entries a b c d between vertical bars.
void DeterminantMotif(QPainter& painter) {
  painter.setPen(QPen(kInk, 2));
  painter.drawLine(QPointF(11, 11), QPointF(11, 37));
  painter.drawLine(QPointF(37, 11), QPointF(37, 37));
  QFont font = MathFont(13);
  // Each letter is centred in its own 12 × 14 cell; the two columns span x 12 to 36, just inside
  // the bars at 11 and 37.
  Text(painter, QRectF(12, 10, 12, 14), "a", font);
  Text(painter, QRectF(24, 10, 12, 14), "b", font);
  Text(painter, QRectF(12, 23, 12, 14), "c", font);
  Text(painter, QRectF(24, 23, 12, 14), "d", font);
}

// Integral and derivative: the integral sign with dx.
void CalculusMotif(QPainter& painter) {
  Text(painter, QRectF(6, 4, 24, 40), "∫", PixelFont("C059", 36, QFont::Normal, true));
  Text(painter, QRectF(22, 16, 20, 16), "dx", MathFont(13));
}

// Series: sum and product signs.
void SeriesMotif(QPainter& painter) {
  Text(painter, QRectF(6, 6, 24, 36), "Σ", PixelFont("URW Bookman", 28, QFont::DemiBold));
  Text(painter, QRectF(24, 18, 18, 22), "Π", PixelFont("URW Bookman", 16, QFont::DemiBold));
}

// Linear system: two lines crossing at the solution.
void LinearSystemMotif(QPainter& painter) {
  painter.setPen(QPen(QColor(255, 255, 255, 150), 1));
  painter.drawLine(QPointF(12, 36), QPointF(38, 36));
  painter.drawLine(QPointF(12, 36), QPointF(12, 10));
  painter.setPen(QPen(kInk, 2));
  // The two lines meet exactly at (25, 23): 12 to the right of x 13 the first has risen from 32 by
  // 9 and the second has dropped from 15 by 8. The dot below is placed there by hand, so moving
  // either line means moving the dot.
  painter.drawLine(QPointF(13, 32), QPointF(37, 14));
  painter.drawLine(QPointF(13, 15), QPointF(37, 31));
  painter.setBrush(QColor(255, 230, 90));
  painter.setPen(QPen(QColor(120, 60, 0), 1));
  painter.drawEllipse(QPointF(25, 23), 3.5, 3.5);
}

// Statistics: a bar chart.
void StatisticsMotif(QPainter& painter) {
  const double heights[] = {10, 18, 24, 14};
  for (int i = 0; i < 4; ++i) {
    // Subtracting the height from 36 stands all bars on one base line, as y grows downwards: the
    // bar of height 24 runs from y 12 to 36.
    painter.fillRect(QRectF(12 + i * 6.5, 36 - heights[i], 5, heights[i]), kInk);
  }
  painter.setPen(QPen(kInk, 1.5));
  painter.drawLine(QPointF(10, 36.5), QPointF(39, 36.5));
}

// User-defined expressions: f of two parameters.
void CustomExprMotif(QPainter& painter) {
  Text(painter, QRectF(4, 6, 40, 22), "f(a,b)", MathFont(15));
  painter.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
  for (int i = 0; i < 3; ++i)
    painter.drawLine(QPointF(12, 29.5 + i * 3.5), QPointF(36, 29.5 + i * 3.5));
}

// Next and previous tool bar page: a round arrow button.
void ArrowMotif(QPainter& painter, bool forward) {
  QPainterPath arrow;
  // Multiplying the x offsets by 1 or -1 mirrors the arrow about x 24. Forward, the tail is at 15
  // and the tip at 35; backward, they are at 33 and 13.
  double direction = forward ? 1 : -1;
  double centre = 24;
  arrow.moveTo(centre - 9 * direction, 20);
  arrow.lineTo(centre + 1 * direction, 20);
  arrow.lineTo(centre + 1 * direction, 13);
  arrow.lineTo(centre + 11 * direction, 24);
  arrow.lineTo(centre + 1 * direction, 35);
  arrow.lineTo(centre + 1 * direction, 28);
  arrow.lineTo(centre - 9 * direction, 28);
  arrow.closeSubpath();
  painter.setPen(QPen(QColor(20, 70, 40), 1));
  painter.setBrush(kInk);
  painter.drawPath(arrow);
}

// Graph: nodes joined by edges, the shortest path picked out.
void GraphMotif(QPainter& painter) {
  const QPointF nodes[] = {{12, 14}, {34, 12}, {24, 25}, {13, 36}, {36, 35}};
  // Pairs of indices into nodes, so reordering the nodes changes the edges and the highlighted
  // path.
  const int edges[][2] = {{0, 1}, {0, 2}, {1, 2}, {2, 3}, {2, 4}, {3, 4}, {1, 4}};
  painter.setPen(QPen(QColor(255, 255, 255, 150), 1.5));
  for (const auto& edge : edges) painter.drawLine(nodes[edge[0]], nodes[edge[1]]);
  painter.setPen(QPen(QColor(255, 220, 80), 2.5));
  // The path 0, 2, 4 is fixed, not computed, and retraces two edges already drawn in the fainter
  // pen.
  painter.drawLine(nodes[0], nodes[2]);
  painter.drawLine(nodes[2], nodes[4]);
  painter.setPen(QPen(QColor(20, 40, 60), 1));
  painter.setBrush(kInk);
  // Nodes come last so that their discs cover the line ends.
  for (const QPointF& node : nodes) painter.drawEllipse(node, 3.5, 3.5);
}

// Constants: pi and e.
void ConstantsMotif(QPainter& painter) {
  Text(painter, QRectF(5, 5, 26, 32), "π", MathFont(30, false));
  Text(painter, QRectF(24, 19, 18, 22), "e", MathFont(19));
}

// Polynomial product: two factors.
void PolynomialMotif(QPainter& painter) {
  QFont font = MathFont(12);
  Text(painter, QRectF(4, 8, 40, 15), "(a+b)", font);
  Text(painter, QRectF(4, 24, 40, 15), "×(x−y)", font);
}

// Logic: an and-gate with its two inputs and output.
void LogicMotif(QPainter& painter) {
  QPainterPath gate;
  gate.moveTo(16, 13);
  gate.lineTo(24, 13);
  // The arc starts at 90 degrees, the top of the circle at (24, 13) where the path already stands,
  // and sweeps clockwise through (35, 24) to (24, 35). The output wire starts at that rightmost
  // point.
  gate.arcTo(QRectF(13, 13, 22, 22), 90, -180);
  gate.lineTo(16, 35);
  gate.closeSubpath();
  painter.setPen(QPen(kInk, 2));
  painter.drawLine(QPointF(9, 19), QPointF(16, 19));
  painter.drawLine(QPointF(9, 29), QPointF(16, 29));
  painter.drawLine(QPointF(35, 24), QPointF(40, 24));
  painter.setBrush(QColor(255, 255, 255, 60));
  painter.drawPath(gate);
  Text(painter, QRectF(16, 15, 16, 18), "∧", PixelFont("Nimbus Roman", 14, QFont::Bold));
}

// The list order is the order of the buttons in the strip, and its length sets the strip's width.
// Page 1 has ten entries and any other number gives the five of the second page. The lambdas fix
// the arrow's direction, since a Motif takes just the painter.
QList<ButtonSpec> ButtonsOfPage(int page) {
  if (page == 1) {
    return {
        {QColor(200, 170, 90), CoverMotif},
        {QColor(110, 120, 135), CalculatorMotif},
        {QColor(30, 125, 125), MatrixMotif},
        {QColor(45, 105, 175), DeterminantMotif},
        {QColor(105, 75, 160), CalculusMotif},
        {QColor(165, 60, 120), SeriesMotif},
        {QColor(200, 100, 40), LinearSystemMotif},
        {QColor(60, 140, 60), StatisticsMotif},
        {QColor(140, 105, 45), CustomExprMotif},
        {QColor(45, 140, 85), [](QPainter& painter) { ArrowMotif(painter, true); }},
    };
  }
  return {
      {QColor(45, 140, 85), [](QPainter& painter) { ArrowMotif(painter, false); }},
      {QColor(25, 110, 145), GraphMotif},
      {QColor(175, 45, 60), ConstantsMotif},
      {QColor(110, 125, 30), PolynomialMotif},
      {QColor(65, 80, 145), LogicMotif},
  };
}

}  // namespace

QImage ToolbarStrip(int page) {
  QList<ButtonSpec> buttons = ButtonsOfPage(page);
  QImage strip(kButton * buttons.size(), kButton, QImage::Format_RGB32);
  // A new QImage has undefined pixels, so the fill is what gives the area around the tiles its
  // grey.
  strip.fill(kButtonFace);
  for (int i = 0; i < buttons.size(); ++i) {
    // A fresh painter per button keeps one motif's pen, brush, offset and clip from reaching the
    // next.
    QPainter painter(&strip);
    painter.translate(i * kButton, 0);
    // Set after the translation, so the clip is in button coordinates: for i = 2 it covers x 96 to
    // 143 of the strip. Without it a wide glyph could spill into the neighbouring button.
    painter.setClipRect(0, 0, kButton, kButton);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintTile(painter, buttons[i].tile);
    buttons[i].motif(painter);
  }
  return strip;
}

}  // namespace images
