// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts: the faces the program names mapped to installed look-alikes, logical
// fonts as CreateFont describes them, and dialog base units.
#ifndef PLATFORM_MFC_NATIVE_FONTS_H
#define PLATFORM_MFC_NATIVE_FONTS_H

#include <QFont>
#include <QSize>
#include <QString>

namespace mfc::native {

// "宋体" -> AR PL UMing CN, "Arial" -> Liberation Sans, "Bookman Old Style" ->
// URW Bookman; other faces are kept.
QString MapFace(const QString& face);

// The font of a dialog template: point size at 96 dots per inch.
QFont TemplateFont(int point_size, const QString& face, int weight, bool italic);

// The default font of windows that were given none: 宋体 9 points. At 9
// points and below the dialog face is drawn like a bitmap face, hinted and
// not smoothed, as the platform draws it; every other face is smoothed.
QFont DefaultGuiFont();

// The application's font, which what draws its own text (Qt's dialogs, the
// pictures) starts from: the dialog face, smoothed.
QFont ApplicationFont();

// CreateFont: a positive height is the cell height, a negative one the
// character height, in pixels; a width other than 0 is the average character
// width (of lowercase Latin text and spaces), reached by stretching the whole
// face, so digits and spaces keep their proportions.
QFont LogicalFont(int height, int width, int weight, bool italic, bool underline, bool strike_out,
                  const QString& face);

// Horizontal and vertical dialog base units of a template font. 宋体's cell is
// as high as its pixel size and its Latin letters half as wide (6 x 12 at 9
// points); other faces are measured.
QSize DialogBaseUnits(const QFont& font, const QString& face);

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_FONTS_H
