// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of Mathloom's resources, painted from code with the installed fonts.
#ifndef WORKBENCH_RESOURCES_IMAGES_PICTURES_H_
#define WORKBENCH_RESOURCES_IMAGES_PICTURES_H_

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

namespace images {

// Every page's picture (bitmap 294): 590 × 378, the page's size in pixels.
QImage PageBackground();

// The cover page's picture (bitmap 263), same size, with the program's name.
QImage CoverPicture();

// One calculator key: its file stem ("key_<stem>_up.bmp") and its two states.
struct KeyPictures {
  QString stem;
  QImage up;
  QImage down;
};
QList<KeyPictures> KeypadPictures();

// The tool bar strips: page 1 (bitmap 282, ten 48 × 48 buttons) and page 2 (bitmap 283, five).
QImage ToolbarStrip(int page);

// The main icon (128) and the document icon (129), square, with transparency, drawn for the
// number of bits per pixel they are stored with (1, 4 or 8).
QImage ApplicationIcon(int size, int bits_per_pixel);
QImage DocumentIcon(int size, int bits_per_pixel);

// The link cursor (285): a 32 × 32 pointing hand whose index finger tip is the hot spot.
QImage HandCursor();
constexpr QPoint kHandHotSpot{5, 0};

}  // namespace images

#endif  // WORKBENCH_RESOURCES_IMAGES_PICTURES_H_
