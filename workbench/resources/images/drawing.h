// SPDX-License-Identifier: GPL-3.0-or-later
// Small painting helpers shared by the pictures.
#ifndef WORKBENCH_RESOURCES_IMAGES_DRAWING_H_
#define WORKBENCH_RESOURCES_IMAGES_DRAWING_H_

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace images {

// A font of the given family at a pixel size, hinted fully so small captions stay sharp.
QFont PixelFont(const QString& family, int pixel_size, int weight = QFont::Normal,
                bool italic = false);

// Draws text centred in a rectangle.
void DrawCentred(QPainter& painter, const QRectF& area, const QString& text, const QFont& font,
                 const QColor& colour);

}  // namespace images

#endif  // WORKBENCH_RESOURCES_IMAGES_DRAWING_H_
