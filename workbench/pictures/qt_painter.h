// SPDX-License-Identifier: GPL-3.0-or-later
// The picture painted with Qt's painter, for the picture window: the window
// hands over the painter of its drawing and the size; nothing here knows any
// window.
#ifndef WORKBENCH_PICTURES_QT_PAINTER_H
#define WORKBENCH_PICTURES_QT_PAINTER_H

#include "workbench/pictures/picture.h"

class QPainter;

namespace pictures {

// Paints the picture into the rectangle (0, 0, width, height) of the painter.
void PaintPicture(QPainter* painter, const Picture& picture, int width, int height, bool old);

}  // namespace pictures

#endif  // WORKBENCH_PICTURES_QT_PAINTER_H
