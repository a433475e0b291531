// SPDX-License-Identifier: GPL-3.0-or-later
// Writers of the icon and cursor files (.ico, .cur) that the resource script names.
#ifndef WORKBENCH_RESOURCES_IMAGES_ICON_FILE_H_
#define WORKBENCH_RESOURCES_IMAGES_ICON_FILE_H_

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>

namespace images {

// One image of an icon: the colours as a palette image of 1, 4 or 8 bits per pixel, and the
// transparent pixels (mask pixel 1 = transparent).
struct IconImage {
  int bits_per_pixel;  // 1, 4 or 8
  QImage colours;      // Format_Indexed8 with at most 2^bits_per_pixel colours
  QImage mask;         // Format_Mono of the same size
};

// An icon file with one directory entry per image, each a device-independent bitmap.
QByteArray IconFile(const QList<IconImage>& images);

// A cursor file with one image; the hot spot is recorded in the directory entry.
QByteArray CursorFile(const IconImage& image, QPoint hot_spot);

// Splits a picture with alpha into an icon image: pixels under half opacity become
// transparent, the others are reduced to 1 bit (black and white), 4 bits (the standard
// sixteen colours) or 8 bits (a palette of the picture's own).
IconImage MakeIconImage(const QImage& picture, int bits_per_pixel);

}  // namespace images

#endif  // WORKBENCH_RESOURCES_IMAGES_ICON_FILE_H_
