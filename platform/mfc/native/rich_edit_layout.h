// SPDX-License-Identifier: GPL-3.0-or-later
// How the rich edit lays its text out and paints it. Qt breaks the lines; each
// line is then made as tall as its raised (or lowered) characters need, as the
// system's rich edit does it: a line with an exponent raised above the other
// characters grows by so much, and lines without one keep the height of their
// font. Qt's own document layout leaves such a line at the height of its font,
// so a raised character is cut off at the top of the edit and reaches into the
// line above on every wrapped line.
#ifndef PLATFORM_MFC_NATIVE_RICH_EDIT_LAYOUT_H
#define PLATFORM_MFC_NATIVE_RICH_EDIT_LAYOUT_H

#include <QAbstractTextDocumentLayout>
#include <QSizeF>
#include <QTextBlock>
#include <vector>

namespace mfc::native {

// The layout of a document of plain paragraphs in character formats (no
// tables, frames or pictures), which is what the rich edit holds.
class RichEditLayout : public QAbstractTextDocumentLayout {
 public:
  explicit RichEditLayout(QTextDocument* document);

  void draw(QPainter* painter, const PaintContext& context) override;
  int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
  int pageCount() const override { return 1; }
  QSizeF documentSize() const override { return size_; }
  QRectF frameBoundingRect(QTextFrame* frame) const override;
  QRectF blockBoundingRect(const QTextBlock& block) const override;

  // The rows, in the document's coordinates, of the line that holds the
  // position, its raised characters included; empty before it is laid out.
  QRectF LineBoxAt(int position) const;

 protected:
  void documentChanged(int from, int chars_removed, int chars_added) override;

 private:
  // Breaks the block into lines and places them from its top; answers its
  // height and widest line.
  struct BlockExtent {
    qreal height = 0;
    qreal width = 0;
  };
  BlockExtent LayOutBlock(const QTextBlock& block) const;
  qreal LineWidth() const;
  // The rows a line owns: from the bottom of the line above (the block's top
  // for its first line) to its own bottom, the last line to the block's end.
  QRectF LineBox(const QTextBlock& block, int line_number) const;
  void DrawBlock(QPainter* painter, const PaintContext& context, const QTextBlock& block) const;
  void DrawSelection(QPainter* painter, const QTextBlock& block, int from, int to,
                     const QTextCharFormat& format) const;

  std::vector<BlockExtent> blocks_;  // by block number
  QSizeF size_;
};

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_RICH_EDIT_LAYOUT_H
