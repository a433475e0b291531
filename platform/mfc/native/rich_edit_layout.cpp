// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/rich_edit_layout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace mfc::native {
namespace {

// A line as wide as Qt takes a line at all: the width of a text that is not
// wrapped.
constexpr qreal kUnboundedWidth = 1e7;

// How far characters reach above and below the baseline of their line.
struct Reach {
  qreal above = 0;
  qreal below = 0;
};

// Characters of a block that stand off the baseline, from start to end
// (positions in the block), and how far they reach.
struct ShiftedStretch {
  int start = 0;
  int end = 0;
  Reach reach;
};

// The reach of characters in the format, raised as Qt paints them: by the
// offset's share of their font's height.
std::optional<Reach> ReachOf(const QTextCharFormat& format, const QFont& document_font) {
  const qreal share = format.baselineOffset() / 100.0;
  if (share == 0) return std::nullopt;
  const QFontMetricsF metrics(format.font().resolve(document_font));
  const qreal raise = share * metrics.height();
  return Reach{metrics.ascent() + raise, metrics.descent() - raise};
}

// The stretches of the block that stand off the baseline, in order. A block
// shares a handful of formats among its fragments; each is measured once.
std::vector<ShiftedStretch> ShiftedStretchesOf(const QTextBlock& block) {
  std::vector<ShiftedStretch> stretches;
  std::vector<std::pair<int, std::optional<Reach>>> measured;  // by format index
  const QFont document_font = block.document()->defaultFont();
  // Each fragment starts where the one before it ends: asking a fragment for
  // its position searches the document's fragments, thousands of times here.
  int start = 0;
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    const int fragment_start = start;
    start += fragment.length();
    const int index = fragment.charFormatIndex();
    auto known = std::find_if(measured.begin(), measured.end(),
                              [index](const auto& entry) { return entry.first == index; });
    if (known == measured.end()) {
      measured.emplace_back(index, ReachOf(fragment.charFormat(), document_font));
      known = measured.end() - 1;
    }
    if (!known->second) continue;
    stretches.push_back({fragment_start, start, *known->second});
  }
  return stretches;
}

// How far the line's own characters and the shifted ones among them reach.
Reach ReachOfLine(const QTextLine& line, const std::vector<ShiftedStretch>& stretches,
                  size_t first_stretch) {
  Reach reach{line.ascent(), line.descent()};
  const int end = line.textStart() + line.textLength();
  for (size_t k = first_stretch; k < stretches.size() && stretches[k].start < end; ++k) {
    reach.above = std::max(reach.above, stretches[k].reach.above);
    reach.below = std::max(reach.below, stretches[k].reach.below);
  }
  return reach;
}

}  // namespace

RichEditLayout::RichEditLayout(QTextDocument* document) : QAbstractTextDocumentLayout(document) {}

qreal RichEditLayout::LineWidth() const {
  const qreal page = document()->pageSize().width();
  if (page <= 0) return kUnboundedWidth;
  return std::max<qreal>(page - 2 * document()->documentMargin(), 0);
}

// A line keeps the height Qt gives its font (ascent, descent and leading,
// rounded up to whole pixels) and grows by the whole pixels its shifted
// characters need above and below it; the line stands lower by those above,
// so the baselines of all lines keep the same fraction of a pixel.
RichEditLayout::BlockExtent RichEditLayout::LayOutBlock(const QTextBlock& block) const {
  const std::vector<ShiftedStretch> stretches = ShiftedStretchesOf(block);
  QTextLayout* layout = block.layout();
  layout->setTextOption(document()->defaultTextOption());
  // The shaped glyphs stay with the lines: otherwise bringing the caret into
  // view, the paint and every question of a screen reader itemize and shape
  // the whole block again.
  layout->setCacheEnabled(true);
  const qreal width = LineWidth();
  BlockExtent extent;
  size_t first_stretch = 0;
  layout->beginLayout();
  for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
    line.setLineWidth(width);
    while (first_stretch < stretches.size() && stretches[first_stretch].end <= line.textStart()) {
      ++first_stretch;
    }
    const Reach reach = ReachOfLine(line, stretches, first_stretch);
    const qreal above = std::ceil(reach.above - line.ascent());
    const qreal below = std::ceil(reach.below - line.descent());
    line.setPosition(QPointF(0, extent.height + above));
    extent.height += above + std::ceil(line.ascent() + line.descent() + line.leading()) + below;
    extent.width = std::max(extent.width, line.naturalTextWidth());
  }
  layout->endLayout();
  return extent;
}

void RichEditLayout::documentChanged(int from, int /*chars_removed*/, int chars_added) {
  QTextDocument* doc = document();
  QTextBlock first = doc->findBlock(from);
  if (!first.isValid()) first = doc->lastBlock();
  QTextBlock last = doc->findBlock(from + chars_added);
  if (!last.isValid()) last = doc->lastBlock();

  // The blocks before and after the change keep their lines.
  const size_t count = static_cast<size_t>(doc->blockCount());
  const size_t head = static_cast<size_t>(first.blockNumber());
  const size_t tail = count - 1 - static_cast<size_t>(last.blockNumber());
  std::vector<BlockExtent> extents(count);
  if (head + tail <= blocks_.size()) {
    std::copy(blocks_.begin(), blocks_.begin() + head, extents.begin());
    std::copy(blocks_.end() - tail, blocks_.end(), extents.end() - tail);
  } else {
    first = doc->begin();
    last = doc->lastBlock();
  }
  for (QTextBlock block = first; block.isValid(); block = block.next()) {
    extents[block.blockNumber()] = LayOutBlock(block);
    if (block == last) break;
  }
  blocks_ = std::move(extents);

  const qreal margin = doc->documentMargin();
  qreal y = margin;
  qreal widest = 0;
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    const BlockExtent& extent = blocks_[block.blockNumber()];
    block.layout()->setPosition(QPointF(margin, y));
    y += extent.height;
    widest = std::max(widest, extent.width);
  }
  const qreal page = doc->pageSize().width();
  const QSizeF size(std::max(page, widest + 2 * margin), y + margin);
  if (size != size_) {
    size_ = size;
    emit documentSizeChanged(size_);
  }
  emit update();
}

QRectF RichEditLayout::frameBoundingRect(QTextFrame* /*frame*/) const {
  return QRectF(QPointF(0, 0), size_);
}

QRectF RichEditLayout::blockBoundingRect(const QTextBlock& block) const {
  if (!block.isValid() || static_cast<size_t>(block.blockNumber()) >= blocks_.size()) return {};
  const qreal width = size_.width() - 2 * document()->documentMargin();
  return QRectF(block.layout()->position(), QSizeF(width, blocks_[block.blockNumber()].height));
}

QRectF RichEditLayout::LineBox(const QTextBlock& block, int line_number) const {
  const QTextLayout* layout = block.layout();
  const QTextLine line = layout->lineAt(line_number);
  qreal top = 0;
  if (line_number > 0) {
    const QTextLine above = layout->lineAt(line_number - 1);
    top = above.y() + above.height();
  }
  const qreal bottom = line_number + 1 < layout->lineCount() ? line.y() + line.height()
                                                             : blocks_[block.blockNumber()].height;
  return QRectF(0, top, blockBoundingRect(block).width(), bottom - top);
}

QRectF RichEditLayout::LineBoxAt(int position) const {
  const QTextBlock block = document()->findBlock(position);
  if (!block.isValid() || static_cast<size_t>(block.blockNumber()) >= blocks_.size()) return {};
  const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
  if (!line.isValid()) return {};
  return LineBox(block, line.lineNumber()).translated(block.layout()->position());
}

int RichEditLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const {
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    if (point.y() >= blockBoundingRect(block).bottom() && block.next().isValid()) continue;
    const QTextLayout* layout = block.layout();
    const QPointF inside = point - layout->position();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QRectF box = LineBox(block, i);
      if (inside.y() >= box.bottom() && i + 1 < layout->lineCount()) continue;
      const QTextLine line = layout->lineAt(i);
      const bool on_text = box.top() <= inside.y() && inside.y() < box.bottom() &&
                           line.x() <= inside.x() &&
                           inside.x() <= line.x() + line.naturalTextWidth();
      if (accuracy == Qt::ExactHit && !on_text) return -1;
      return block.position() + line.xToCursor(inside.x());
    }
  }
  return -1;
}

void RichEditLayout::draw(QPainter* painter, const PaintContext& context) {
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    const QRectF box = blockBoundingRect(block);
    if (context.clip.isValid() && box.bottom() < context.clip.top()) continue;
    if (context.clip.isValid() && box.top() > context.clip.bottom()) break;
    DrawBlock(painter, context, block);
  }
}

// Line by line within the clip, each line over all the rows it owns, so its
// raised characters are painted with it; then the selections over those rows.
void RichEditLayout::DrawBlock(QPainter* painter, const PaintContext& context,
                               const QTextBlock& block) const {
  const QTextLayout* layout = block.layout();
  const QPointF origin = layout->position();
  painter->setPen(context.palette.color(QPalette::Text));
  for (int i = 0; i < layout->lineCount(); ++i) {
    const QRectF box = LineBox(block, i).translated(origin);
    if (context.clip.isValid() && !box.intersects(context.clip)) continue;
    layout->lineAt(i).draw(painter, origin);
  }
  const int start = block.position();
  const int end = start + block.length();
  for (const Selection& selection : context.selections) {
    const int from = std::max(selection.cursor.selectionStart(), start);
    const int to = std::min(selection.cursor.selectionEnd(), end);
    if (from < to) DrawSelection(painter, block, from - start, to - start, selection.format);
  }
  const int cursor = context.cursorPosition;
  if (cursor >= start && cursor < end) {
    const QVariant width = property("cursorWidth");
    layout->drawCursor(painter, QPointF(0, 0), cursor - start, width.isValid() ? width.toInt() : 1);
  }
}

void RichEditLayout::DrawSelection(QPainter* painter, const QTextBlock& block, int from, int to,
                                   const QTextCharFormat& format) const {
  const QTextLayout* layout = block.layout();
  const QPointF origin = layout->position();
  for (int i = 0; i < layout->lineCount(); ++i) {
    const QTextLine line = layout->lineAt(i);
    const int line_start = line.textStart();
    const int line_end = line_start + line.textLength();
    if (line_end <= from || line_start >= to) continue;
    const qreal left = line.cursorToX(std::max(from, line_start));
    const qreal right = line.cursorToX(std::min(to, line_end));
    const QRectF box = LineBox(block, i).translated(origin);
    const QRectF area(origin.x() + std::min(left, right), box.top(), std::abs(right - left),
                      box.height());
    painter->save();
    painter->fillRect(area, format.background());
    painter->setClipRect(area, Qt::IntersectClip);
    if (format.hasProperty(QTextFormat::ForegroundBrush)) {
      painter->setPen(format.foreground().color());
    }
    line.draw(painter, origin);
    painter->restore();
  }
}

}  // namespace mfc::native
