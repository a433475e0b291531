// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's 42 keys. Each key's up picture is a raised button and its down picture the
// same button pressed in: darker face, shadow on the upper left, caption moved down and right.
#include <QLinearGradient>
#include <QPainterPath>

#include "workbench/resources/images/drawing.h"
#include "workbench/resources/images/pictures.h"

namespace images {
namespace {

// Keys of one kind share a face colour, so digits, operators and functions read apart.
enum class KeyKind { kDigit, kOperator, kFunction, kEdit, kEquals };

// The stem is more than a name: SizeOf and PaintKey compare it to pick special sizes and the drawn
// arrow, so renaming a key can change its picture. The kind chooses the colours and the caption
// font.
struct KeySpec {
  const char* stem;
  const char* caption;
  KeyKind kind;
};

// The order here is the order of the list that KeypadPictures returns.
constexpr KeySpec kKeys[] = {
    {"0", "0", KeyKind::kDigit},
    {"1", "1", KeyKind::kDigit},
    {"2", "2", KeyKind::kDigit},
    {"3", "3", KeyKind::kDigit},
    {"4", "4", KeyKind::kDigit},
    {"5", "5", KeyKind::kDigit},
    {"6", "6", KeyKind::kDigit},
    {"7", "7", KeyKind::kDigit},
    {"8", "8", KeyKind::kDigit},
    {"9", "9", KeyKind::kDigit},
    {"00", "00", KeyKind::kDigit},
    {"point", ".", KeyKind::kDigit},
    {"plus", "+", KeyKind::kOperator},
    {"minus", "-", KeyKind::kOperator},
    {"times", "*", KeyKind::kOperator},
    {"divide", "/", KeyKind::kOperator},
    {"left_paren", "(", KeyKind::kOperator},
    {"right_paren", ")", KeyKind::kOperator},
    {"power", "^", KeyKind::kOperator},
    {"square", "^2", KeyKind::kOperator},
    {"cube", "^3", KeyKind::kOperator},
    {"sin", "sin", KeyKind::kFunction},
    {"cos", "cos", KeyKind::kFunction},
    {"tan", "tan", KeyKind::kFunction},
    {"cot", "cot", KeyKind::kFunction},
    {"arcsin", "arcsin", KeyKind::kFunction},
    {"arccos", "arccos", KeyKind::kFunction},
    {"arctan", "arctan", KeyKind::kFunction},
    {"arccot", "arccot", KeyKind::kFunction},
    {"log", "log", KeyKind::kFunction},
    {"lg", "lg", KeyKind::kFunction},
    {"ln", "ln", KeyKind::kFunction},
    {"gcd", "gcd", KeyKind::kFunction},
    {"lcm", "lcm", KeyKind::kFunction},
    {"ci", "ci", KeyKind::kFunction},
    {"sqrt", "sqrt", KeyKind::kFunction},
    {"ceil", "ceil", KeyKind::kFunction},
    {"floor", "floor", KeyKind::kFunction},
    {"abs", "abs", KeyKind::kFunction},
    {"backspace", "←", KeyKind::kEdit},
    {"clear", "C", KeyKind::kEdit},
    {"equals", "=", KeyKind::kEquals},
};

struct KeyColours {
  QColor face;
  QColor caption;
};

KeyColours ColoursOf(KeyKind kind) {
  switch (kind) {
    case KeyKind::kDigit:
      return {QColor(238, 235, 228), QColor(20, 20, 20)};
    case KeyKind::kOperator:
      return {QColor(214, 226, 243), QColor(16, 42, 110)};
    case KeyKind::kFunction:
      return {QColor(212, 236, 226), QColor(10, 82, 64)};
    case KeyKind::kEdit:
      return {QColor(246, 214, 210), QColor(150, 20, 20)};
    case KeyKind::kEquals:
      return {QColor(250, 222, 170), QColor(110, 50, 0)};
  }
  // No listed kind gets here; a kind added without a case would be painted with invalid colours.
  return {};
}

// The sizes of the key pictures: the key's size in pixels of the page (wide keys 50 × 14
// dialog units, the four trigonometric keys 37 × 14, "=" 50 × 47).
QSize SizeOf(const KeySpec& key) {
  // As a QString the stem is compared by its text; == between two char pointers would compare
  // addresses.
  QString stem = key.stem;
  // A dialog unit counts as 1.5 pixels both ways, rounded up: 50 × 47 gives 75 × 70.5, so 75 × 71,
  // and 37 × 14 gives 55.5 × 21, so 56 × 21.
  if (stem == "equals") return {75, 71};
  if (stem == "sin" || stem == "cos" || stem == "tan" || stem == "cot") return {56, 21};
  return {75, 21};
}

// Among the edit keys the font matters for "C" alone, because the backspace key draws its arrow
// without a font.
QFont CaptionFont(const KeySpec& key) {
  if (key.kind == KeyKind::kEquals) return PixelFont("Liberation Sans", 26, QFont::Bold);
  if (key.kind == KeyKind::kOperator || key.kind == KeyKind::kEdit) {
    return PixelFont("Liberation Sans", 15, QFont::Bold);
  }
  return PixelFont("Liberation Sans", 13, QFont::Bold);
}

// The backspace arrow is drawn rather than set: the fonts' arrows are too thin at this size.
void DrawBackspaceArrow(QPainter& painter, const QRectF& area, const QColor& colour) {
  QPointF centre = area.center();
  QPainterPath arrow;
  // The outline starts at the tip and runs along the upper side to the right end, then back below.
  // It is 18 pixels wide, with a head 10 high and a shaft 3 thick, all measured from the centre so
  // that it moves with the area.
  arrow.moveTo(centre + QPointF(-9, 0));
  arrow.lineTo(centre + QPointF(-3, -5));
  arrow.lineTo(centre + QPointF(-3, -1.5));
  arrow.lineTo(centre + QPointF(9, -1.5));
  arrow.lineTo(centre + QPointF(9, 1.5));
  arrow.lineTo(centre + QPointF(-3, 1.5));
  arrow.lineTo(centre + QPointF(-3, 5));
  arrow.closeSubpath();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(arrow, colour);
  painter.restore();
}

// Paints from back to front: the shaded face, the frame, the bevel and then the caption, each over
// what lies below it.
QImage PaintKey(const KeySpec& key, bool pressed) {
  QSize size = SizeOf(key);
  KeyColours colours = ColoursOf(key.kind);
  QImage picture(size, QImage::Format_RGB32);
  QPainter painter(&picture);
  QRect all(QPoint(0, 0), size);

  // QColor::darker divides the brightness by the factor in percent, so 118 takes a digit key's 238
  // to about 202.
  QColor face = pressed ? colours.face.darker(118) : colours.face;
  QLinearGradient shading(0, 0, 0, size.height());
  // A raised key runs from a lighter top to a darker bottom; a pressed one is darkest at the top,
  // as if the frame cast a shadow on it.
  shading.setColorAt(0, pressed ? face.darker(108) : face.lighter(106));
  shading.setColorAt(1, pressed ? face : face.darker(106));
  // A new QImage holds undefined pixels, so this fill has to cover the whole key before anything
  // else is drawn.
  painter.fillRect(all, shading);

  // Outer frame, then the bevel: light above and left when raised, dark there when pressed.
  painter.setPen(QColor(64, 64, 64));
  // A one-pixel pen draws an outline one pixel wider and higher than its rectangle; without the -1
  // the right and lower edges would fall outside the picture.
  painter.drawRect(all.adjusted(0, 0, -1, -1));
  QRect inner = all.adjusted(1, 1, -2, -2);
  QColor upper_left = pressed ? face.darker(160) : QColor(255, 255, 255);
  QColor lower_right = pressed ? face : colours.face.darker(150);
  painter.setPen(upper_left);
  painter.drawLine(inner.topLeft(), inner.topRight());
  painter.drawLine(inner.topLeft(), inner.bottomLeft());
  // Drawn after the light edges, so the two corners that both pairs share take the lower right
  // colour.
  painter.setPen(lower_right);
  painter.drawLine(inner.bottomLeft(), inner.bottomRight());
  painter.drawLine(inner.topRight(), inner.bottomRight());
  if (!pressed) {
    // A second, softer line inside the shadow makes the raised edge look thicker; a pressed key
    // has none.
    painter.setPen(colours.face.darker(125));
    painter.drawLine(inner.bottomLeft() + QPoint(1, -1), inner.bottomRight() + QPoint(-1, -1));
    painter.drawLine(inner.topRight() + QPoint(-1, 1), inner.bottomRight() + QPoint(-1, -1));
  }

  QRectF caption_area = QRectF(all).adjusted(0, 0, 0, -1);
  // Moving the area, not the text, shifts the drawn arrow and the written captions alike.
  if (pressed) caption_area.translate(1, 1);
  painter.setRenderHint(QPainter::TextAntialiasing);
  if (QString(key.stem) == "backspace") {
    DrawBackspaceArrow(painter, caption_area, colours.caption);
  } else {
    // Captions are read as UTF-8 because they are not bound to ASCII, as the arrow in the table
    // shows; the stems are plain ASCII.
    DrawCentred(painter, caption_area, QString::fromUtf8(key.caption), CaptionFont(key),
                colours.caption);
  }
  return picture;
}

}  // namespace

// Painting text with QFont needs a QGuiApplication, so one must exist before this is called. Each
// call paints all the keys anew, the raised picture before the pressed one.
QList<KeyPictures> KeypadPictures() {
  QList<KeyPictures> keys;
  for (const KeySpec& key : kKeys) {
    keys.append({QString::fromLatin1(key.stem), PaintKey(key, false), PaintKey(key, true)});
  }
  return keys;
}

}  // namespace images
