// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/resources/images/drawing.h"

namespace images {

// Builds fonts measured in pixels, so the text size does not follow the resolution of the image,
// and paints centred text with them.
QFont PixelFont(const QString& family, int pixel_size, int weight, bool italic) {
  QFont font(family);
  font.setPixelSize(pixel_size);
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setItalic(italic);
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

void DrawCentred(QPainter& painter, const QRectF& area, const QString& text, const QFont& font,
                 const QColor& colour) {
  // The caller's font and pen come back with restore, so painting can go on unchanged.
  painter.save();
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(area, Qt::AlignCenter, text);
  painter.restore();
}

}  // namespace images
