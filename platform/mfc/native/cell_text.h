// SPDX-License-Identifier: GPL-3.0-or-later
// Text in the cells of 宋体. The template font lays every line out in
// half-width cells: a character of the code page's single-byte range takes
// one cell, one of its double-byte range two, so tables written with spaces
// line up on the screen as they do in bytes. Its look-alike draws a few
// double-byte characters (°, ·, ×, ±, the accented pinyin letters) only one
// cell wide, which would shift the rest of such a line; list items are drawn
// in the cells instead.
#ifndef PLATFORM_MFC_NATIVE_CELL_TEXT_H
#define PLATFORM_MFC_NATIVE_CELL_TEXT_H

#include <QFont>
#include <QPainter>
#include <QStyledItemDelegate>

namespace mfc::native {

// The font is the look-alike of 宋体, whose text stands in cells.
bool LaysOutInCells(const QFont& font);

// Draws a line of text in the painter's font, each character in its cells,
// vertically centred in the area.
void DrawInCells(QPainter& painter, const QRect& area, const QString& text);

// Draws the items of a list like the list's own delegate, but with the text
// of a 宋体 item in its cells.
class CellTextDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_CELL_TEXT_H
