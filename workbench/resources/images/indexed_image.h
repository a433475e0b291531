// SPDX-License-Identifier: GPL-3.0-or-later
// Reduction of painted pictures to the palette images the program's resources hold.
#ifndef WORKBENCH_RESOURCES_IMAGES_INDEXED_IMAGE_H_
#define WORKBENCH_RESOURCES_IMAGES_INDEXED_IMAGE_H_

#include <QImage>
#include <QList>
#include <QRgb>

namespace images {

// An 8-bit palette image whose palette of at most 256 colours is chosen for the picture itself
// (median cut), so that soft gradients and smoothed text keep their look. The exact colours
// get palette entries of their own and keep their value exactly (a tool bar strip's button-face
// grey, which the loader maps to the system's colour).
QImage ToIndexed8(const QImage& picture, const QList<QRgb>& exact_colours = {});

// A palette image over the given fixed palette, each pixel taking its nearest colour.
QImage ToFixedPalette(const QImage& picture, const QList<QRgb>& palette);

// The sixteen colours of the standard 4-bit palette, in their usual order.
QList<QRgb> StandardPalette16();

}  // namespace images

#endif  // WORKBENCH_RESOURCES_IMAGES_INDEXED_IMAGE_H_
