// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/cell_text.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "platform/mfc/native/fonts.h"

namespace mfc::native {
namespace {

// Cells a character takes: everything beyond ASCII is a double-byte
// character of the code page, except its one single-byte extra, the euro.
int CellsOf(QChar c) {
  // So 'A' and the euro take 1 cell, while 中 and ° take 2.
  return c.unicode() < 0x80 || c.unicode() == 0x20AC ? 1 : 2;
}

}  // namespace

void DrawInCells(QPainter& painter, const QRect& area, const QString& text) {
  QFontMetrics metrics(painter.font());
  const int cell = metrics.horizontalAdvance(QLatin1Char('0'));
  // Centres the font's height, then goes down to the baseline: in an area 20 high, a font of
  // height 16 and ascent 12 has it 2 + 12 = 14 below the top.
  const int baseline = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
  int x = area.left();
  for (QChar c : text) {
    // A glyph narrower than its cells stands in their middle, as 宋体 draws it.
    const int width = CellsOf(c) * cell;
    const int glyph = metrics.horizontalAdvance(c);
    // With cells of 8 pixels, a ° that is 8 wide is shifted by (16 - 8) / 2 = 4. A glyph wider
    // than its cells starts at their left edge, never before it.
    painter.drawText(QPoint(x + std::max(0, (width - glyph) / 2), baseline), QString(c));
    x += width;
    if (x > area.right()) break;
  }
}

bool LaysOutInCells(const QFont& font) {
  return font.family() == MapFace(QString::fromUtf8("宋体"));
}

void CellTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  QStyleOptionViewItem item(option);
  initStyleOption(&item, index);
  // The base class gets the untouched option, since it fills in its own copy.
  if (!LaysOutInCells(item.font) || item.text.isEmpty()) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  const QString text = item.text;
  // With the text emptied, the style draws the rest of the item, such as its background and
  // selection, and the text is left to DrawInCells.
  item.text.clear();
  QStyle* style = item.widget ? item.widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
  QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
  // The same margin Qt's common style puts beside item text, so both ways of drawing start in the
  // same column.
  area.adjust(style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1, 0, 0, 0);
  painter->save();
  painter->setFont(item.font);
  const bool selected = item.state & QStyle::State_Selected;
  const bool enabled = item.state & QStyle::State_Enabled;
  painter->setPen(item.palette.color(enabled ? QPalette::Normal : QPalette::Disabled,
                                     selected ? QPalette::HighlightedText : QPalette::Text));
  // DrawInCells stops only after a character has crossed the right edge, so the clip cuts that one
  // off.
  painter->setClipRect(area);
  DrawInCells(*painter, area, text);
  painter->restore();
}

}  // namespace mfc::native
