// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/tests/page_probe.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextLayout>
#include <QTreeWidget>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/mfc/native/gdi_objects.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/native/window.h"
#include "platform/mfc/testing/mfc_testing.h"

namespace page_probe {
namespace {

// Pending messages are processed first, so the grab shows the window after earlier commands and
// focus changes have taken effect. Converting to RGB32 makes each pixel opaque, which lets callers
// compare pixels and whole images with ==.
QImage Painted(CWnd* window) {
  mfc::testing::Process();
  return window->m_hWnd->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The control's top left corner is mapped into the page widget's coordinates, so the rectangle can
// index an image from Painted(page) directly, even if the control sits inside another child.
QRect RectInPage(CWnd* page, int control_id) {
  QWidget* control = page->GetDlgItem(control_id)->m_hWnd->widget();
  return QRect(control->mapTo(page->m_hWnd->widget(), QPoint(0, 0)), control->size());
}

// Tests each point of the area and divides the hits by its size: 10 hits in a 10 by 4 area give
// 0.25. QRect's right() and bottom() are the last column and row inside it, hence the <= bounds.
// Points are not clipped, so the predicate must accept all of them.
double Share(const QRect& area, const std::function<bool(QPoint)>& counts) {
  int hits = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) hits += counts(QPoint(x, y)) ? 1 : 0;
  }
  // An empty area counts as 0.0, which also avoids dividing by zero.
  return area.isEmpty() ? 0.0 : static_cast<double>(hits) / (area.width() * area.height());
}

// Brings the resource into the format Painted uses, so that equal colours are equal pixel values.
// A picture that isn't found gives a null image.
QImage Picture(UINT picture_id) {
  const QImage* picture = mfc::gdi::ResourceBitmap(picture_id);
  return picture ? picture->convertToFormat(QImage::Format_RGB32) : QImage();
}

// Rows of the image's area holding a dark pixel.
int DarkRows(const QImage& image, const QRect& area) {
  int rows = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) {
        ++rows;
        // One dark pixel is enough for the row; leaving here keeps it from being counted again.
        break;
      }
    }
  }
  return rows;
}

// Leaves out the style's frame on all four sides, because a dark frame line would otherwise count
// as text. With a frame of 2, a widget of 100 by 24 leaves 96 by 20.
QRect InsideFrame(QWidget* widget) {
  const int frame = widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget);
  return widget->rect().adjusted(frame, frame, -frame, -frame);
}

}  // namespace

bool ShowsBitmap(CWnd* control, UINT bitmap_id) {
  const QImage* bitmap = mfc::gdi::ResourceBitmap(bitmap_id);
  // Image equality includes the size, so a control larger than its bitmap, or one with a border
  // around it, doesn't match.
  return bitmap && Painted(control) == bitmap->convertToFormat(QImage::Format_RGB32);
}

// Both images are read at the same page point, so a match requires the picture to be painted
// unscaled from the page's top left corner. Text and opaque backgrounds over it lower the share.
double ShareShowingPicture(CWnd* page, int control_id, UINT picture_id) {
  QImage painted = Painted(page);
  QImage picture = Picture(picture_id);
  return Share(RectInPage(page, control_id),
               [&](QPoint p) { return painted.pixel(p) == picture.pixel(p); });
}

double ShareOfColour(CWnd* page, int control_id, COLORREF colour) {
  QImage painted = Painted(page);
  // rgb() gives an opaque value, as RGB32 pixels are, so the exact comparison is not upset by
  // alpha.
  QRgb wanted = mfc::gdi::ToQColor(colour).rgb();
  return Share(RectInPage(page, control_id), [&](QPoint p) { return painted.pixel(p) == wanted; });
}

// The tolerance applies to each channel separately and includes its limits: with 8, a wanted red
// of 100 accepts 92 to 108, but green and blue must also be within 8.
double ShareNearColour(CWnd* page, int control_id, COLORREF colour, int tolerance) {
  QImage painted = Painted(page);
  QColor wanted = mfc::gdi::ToQColor(colour);
  return Share(RectInPage(page, control_id), [&](QPoint p) {
    QColor c = painted.pixelColor(p);
    return std::abs(c.red() - wanted.red()) <= tolerance &&
           std::abs(c.green() - wanted.green()) <= tolerance &&
           std::abs(c.blue() - wanted.blue()) <= tolerance;
  });
}

// Reads the picture alone, whatever the page paints. Tests call it before judging a control: where
// the picture itself is mostly the colour in question, finding that colour on the page proves
// nothing.
double PictureShareOfColour(CWnd* page, int control_id, UINT picture_id, COLORREF colour) {
  QImage picture = Picture(picture_id);
  QRgb wanted = mfc::gdi::ToQColor(colour).rgb();
  return Share(RectInPage(page, control_id), [&](QPoint p) { return picture.pixel(p) == wanted; });
}

// Counts the rows of text that really appear in the edit. Text cut off by the edit's height gives
// fewer rows than FontTextRows finds for the same text and font.
int ShownTextRows(CWnd* edit) {
  QWidget* widget = edit->m_hWnd->widget();
  return DarkRows(Painted(edit), InsideFrame(widget));
}

// Draws the edit's text on one line in an image big enough for it, so nothing is clipped, and
// counts its dark rows as the reference for ShownTextRows.
int FontTextRows(CWnd* edit) {
  QWidget* widget = edit->m_hWnd->widget();
  const QString text = edit->m_hWnd->text();
  const QFontMetrics metrics(widget->font());
  // The extra 4 pixels leave a margin of 2 on each side. For a font of height 20 and ascent 16 the
  // image is 24 high and the baseline lies at 18.
  QImage image(metrics.horizontalAdvance(text) + 4, metrics.height() + 4, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(widget->font());
  painter.setPen(Qt::black);
  painter.drawText(2, 2 + metrics.ascent(), text);
  painter.end();
  return DarkRows(image, image.rect());
}

int RowsInsideFrame(CWnd* edit) {
  return InsideFrame(edit->m_hWnd->widget()).height();
}

// Examines strips one row high from the bottom upwards until one holds ink. If the lowest ink is
// in row 17 of 20, the answer is 3; an edit without dark pixels gives the full height inside the
// frame.
int ClearRowsBelowText(CWnd* edit) {
  QWidget* widget = edit->m_hWnd->widget();
  const QImage painted = Painted(edit);
  const QRect inside = InsideFrame(widget);
  int clear = 0;
  for (int y = inside.bottom(); y >= inside.top(); --y, ++clear) {
    if (DarkRows(painted, QRect(inside.left(), y, inside.width(), 1)) > 0) return clear;
  }
  return clear;
}

// Compares the chosen attributes one by one, since other differences between two QFont objects
// don't matter here. The size is compared in pixels.
bool UsesFont(CWnd* control, const CFont& font) {
  QFont shown = control->m_hWnd->widget()->font();
  const QFont& wanted = font.m_hObject->font;
  return shown.family() == wanted.family() && shown.pixelSize() == wanted.pixelSize() &&
         shown.weight() == wanted.weight() && shown.stretch() == wanted.stretch() &&
         shown.italic() == wanted.italic();
}

// Gives the header texts, converted to GBK for CString, with the current section widths. A control
// that is not a tree widget has no columns to report.
std::vector<ListColumn> ListColumns(CWnd* list) {
  std::vector<ListColumn> columns;
  auto* tree = dynamic_cast<QTreeWidget*>(list->m_hWnd->widget());
  if (!tree) return columns;
  for (int i = 0; i < tree->columnCount(); ++i) {
    columns.push_back(
        {CString(mfc::native::ToGbk(tree->headerItem()->text(i))), tree->header()->sectionSize(i)});
  }
  return columns;
}

// The search covers descendants at any depth and takes the first with the tool tip class name.
// That name check is what justifies the downcast. The result still belongs to the program; null
// means none was found.
CToolTipCtrl* OwnedTooltips(CWnd* owner) {
  for (QWidget* child : owner->m_hWnd->widget()->findChildren<QWidget*>()) {
    auto* window = dynamic_cast<mfc::native::Window*>(child);
    if (window && window->className() == "tooltips_class32") {
      return static_cast<CToolTipCtrl*>(CWnd::FromHandlePermanent(window));
    }
  }
  return nullptr;
}

bool ShowsCursor(CWnd* control, UINT cursor_id) {
  HCURSOR resource = mfc::gdi::ResourceCursor(cursor_id);
  QWidget* widget = control->m_hWnd->widget();
  // Without a cursor of its own a widget reports the one it inherits, so the attribute is checked
  // before the cursors are compared.
  if (!resource || !widget->testAttribute(Qt::WA_SetCursor)) return false;
  const QCursor& shown = widget->cursor();
  return shown.hotSpot() == resource->cursor.hotSpot() &&
         shown.pixmap().toImage() == resource->cursor.pixmap().toImage();
}

// A widget whose minimum and maximum both equal its present size cannot be resized by its layout
// or the user.
bool KeepsItsSize(CWnd* window) {
  QWidget* widget = window->m_hWnd->widget();
  return widget->minimumSize() == widget->size() && widget->maximumSize() == widget->size();
}

CPoint ShownCursorHotSpot(CWnd* control) {
  QPoint spot = control->m_hWnd->widget()->cursor().hotSpot();
  return CPoint(spot.x(), spot.y());
}

// Scans columns from left to right and joins neighbouring inked ones into runs whose end is
// exclusive: ink in columns 5, 6, 7 and 10 gives 5 to 8 and 10 to 11. The outer 3 pixels are
// skipped on every side.
std::vector<InkRun> InkColumnRuns(CWnd* control) {
  const QImage painted = Painted(control);
  std::vector<InkRun> runs;
  bool inside = false;
  for (int x = 3; x < painted.width() - 3; ++x) {
    bool ink = false;
    for (int y = 3; y < painted.height() - 3 && !ink; ++y) ink = qGray(painted.pixel(x, y)) < 128;
    if (ink && !inside) runs.push_back({x, x + 1});
    // A run always exists here, because the line above opens one at the first inked column after a
    // gap.
    if (ink) runs.back().end = x + 1;
    inside = ink;
  }
  return runs;
}

int DarkestInk(CWnd* control) {
  const QImage painted = Painted(control);
  // Stays 255, pure white, when nothing darker is found or the control has no pixels within the
  // margin.
  int darkest = 255;
  for (int y = 3; y < painted.height() - 3; ++y) {
    for (int x = 3; x < painted.width() - 3; ++x)
      darkest = std::min(darkest, qGray(painted.pixel(x, y)));
  }
  return darkest;
}

int SmoothedInkPixels(CWnd* control) {
  const QImage painted = Painted(control);
  int smoothed = 0;
  for (int y = 3; y < painted.height() - 3; ++y) {
    for (int x = 3; x < painted.width() - 3; ++x) {
      const int grey = qGray(painted.pixel(x, y));
      // Only greys from 41 to 199 count, so black text drawn on white without smoothing adds
      // nothing.
      smoothed += grey > 40 && grey < 200 ? 1 : 0;
    }
  }
  return smoothed;
}

int RowHeight(CWnd* list_or_combo, int row) {
  QWidget* widget = list_or_combo->m_hWnd->widget();
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    QAbstractItemView* view = combo->view();
    // The size hint is available without opening the combo's drop-down list, whose rows may not be
    // laid out yet.
    return view->sizeHintForIndex(view->model()->index(row, combo->modelColumn())).height();
  }
  auto* list = qobject_cast<QListWidget*>(widget);
  return list ? list->visualItemRect(list->item(row)).height() : -1;
}

int FontLineSpacing(CWnd* control) {
  return QFontMetrics(control->m_hWnd->widget()->font()).lineSpacing();
}

// Finds where ink resumes after a wide enough gap in a row, such as the start of a second column
// of text. The answer is measured from the row's left edge; -1 means no such row or no such gap.
int InkStartAfterGap(CWnd* list, int row, int minimum_gap) {
  auto* box = dynamic_cast<QListWidget*>(list->m_hWnd->widget());
  if (!box || !box->item(row)) return -1;
  // The row must be in view before its rectangle is taken, as only the viewport is grabbed.
  box->scrollToItem(box->item(row));
  mfc::testing::Process();
  const QRect line = box->visualItemRect(box->item(row));
  const QImage painted =
      box->viewport()->grab(line).toImage().convertToFormat(QImage::Format_RGB32);
  // Inside the row's edge, where the focus frame of the current row runs.
  const QRect inside = painted.rect().adjusted(1, 1, -1, -1);
  // Sampled near the right end of the row, so a highlighted row is measured against its own
  // colour. The text must not reach that pixel.
  const QRgb background = painted.pixel(inside.right() - 1, inside.center().y());
  auto inked = [&](int x) {
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      if (painted.pixel(x, y) != background) return true;
    }
    return false;
  };
  int blank = 0;
  bool seen_ink = false;
  for (int x = inside.left(); x <= inside.right(); ++x) {
    if (!inked(x)) {
      ++blank;
      continue;
    }
    // Blank columns before the first ink are only the indent. With a minimum gap of 5, ink to
    // column 10, ink again from 13 to 20 and then from 29 gives 29: the gap of 2 is too narrow,
    // the one of 8 is enough.
    if (seen_ink && blank >= minimum_gap) return x;
    seen_ink = true;
    blank = 0;
  }
  return -1;
}

// The caret positions before and after the character bound its cell, and the dark pixels within
// give the box. The answer is in the control's coordinates, and empty when nothing dark is visible
// there.
CRect CharacterInk(CWnd* rich_edit, int index) {
  mfc::testing::Process();
  auto* edit = dynamic_cast<QTextEdit*>(rich_edit->m_hWnd->widget());
  if (!edit) return CRect();
  QTextCursor cursor(edit->document());
  cursor.setPosition(index);
  QRect from = edit->cursorRect(cursor);
  cursor.setPosition(index + 1);
  QRect to = edit->cursorRect(cursor);
  if (to.top() != from.top()) return CRect();  // the character ends a line
  QWidget* viewport = edit->viewport();
  QImage painted = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QRect cell(QPoint(from.left(), from.top()), QPoint(to.left() - 1, from.bottom()));
  cell = cell.intersected(painted.rect());
  QRect ink;
  for (int y = cell.top(); y <= cell.bottom(); ++y) {
    for (int x = cell.left(); x <= cell.right(); ++x) {
      if (qGray(painted.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
    }
  }
  if (ink.isEmpty()) return CRect();
  QPoint origin = viewport->mapTo(edit, QPoint(0, 0));
  ink.translate(origin);
  // CRect's right and bottom are exclusive while QRect's are the last pixel inside, hence the + 1.
  return CRect(ink.left(), ink.top(), ink.right() + 1, ink.bottom() + 1);
}

namespace {

// The bottom, in viewport pixels, of the line above the one that holds the
// position, or -1 when that is the text's first line.
int BottomOfLineAbove(QTextEdit* edit, int position) {
  QTextBlock block = edit->document()->findBlock(position);
  // Line lookup within a block takes positions relative to the block, not to the document.
  QTextLine line = block.layout()->lineForTextPosition(position - block.position());
  QTextLine above;
  if (line.lineNumber() > 0) {
    above = block.layout()->lineAt(line.lineNumber() - 1);
  } else if (block.previous().isValid()) {
    // The first line of a paragraph lies under the last line of the paragraph before, which may
    // itself be wrapped into several.
    block = block.previous();
    above = block.layout()->lineAt(block.layout()->lineCount() - 1);
  }
  if (!above.isValid()) return -1;
  QTextCursor cursor(edit->document());
  cursor.setPosition(block.position() + above.textStart());
  return edit->cursorRect(cursor).bottom();
}

// The bounding box of the dark pixels in the area.
QRect InkBounds(const QImage& image, const QRect& area) {
  // A null rectangle united with a pixel becomes that pixel, so no first-hit case is needed; an
  // area without ink returns it null.
  QRect ink;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

// Rows of ink of the character drawn alone in the font, black on white.
int UnclippedGlyphRows(const QFont& font, QChar character) {
  // Room for glyphs that reach beyond the font's metrics: at height 20 the image is 80 square and
  // the baseline is at 40, leaving two line heights above and below.
  const int size = 4 * QFontMetrics(font).height();
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPointF(size / 4, size / 2), QString(character));
  painter.end();
  return InkBounds(image, image.rect()).height();
}

}  // namespace

// Pairs the rows of the character that are visible with the rows it has when drawn alone, so a
// caller can tell whether its line cuts it off.
ShownGlyph ShownGlyphRows(CWnd* rich_edit, int index) {
  mfc::testing::Process();
  auto* edit = dynamic_cast<QTextEdit*>(rich_edit->m_hWnd->widget());
  if (!edit) return {};
  QTextCursor cursor(edit->document());
  cursor.setPosition(index);
  const QRect from = edit->cursorRect(cursor);
  cursor.setPosition(index + 1);
  const QRect to = edit->cursorRect(cursor);
  if (to.top() != from.top()) return {};          // the character ends a line
  const QFont font = cursor.charFormat().font();  // the format of the character before
  const QChar character = edit->document()->characterAt(index);

  const QImage painted = edit->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Starts just under the line above instead of at the caret's top, so a glyph rising over its own
  // caret is counted but ink of that line is not. On the first line, -1 + 1 gives 0.
  const int top = std::max(BottomOfLineAbove(edit, index) + 1, 0);
  const QRect columns(QPoint(from.left(), top), QPoint(to.left() - 1, from.bottom()));
  QRect ink = InkBounds(painted, columns.intersected(painted.rect()));
  const int glyph_rows = UnclippedGlyphRows(font, character);
  // With nothing visible, as for a space or a character scrolled away, the unclipped height is
  // still reported.
  if (ink.isEmpty()) return {CRect(), 0, glyph_rows};
  ink.translate(edit->viewport()->mapTo(edit, QPoint(0, 0)));
  return {CRect(ink.left(), ink.top(), ink.right() + 1, ink.bottom() + 1), ink.height(),
          glyph_rows};
}

std::vector<int> LineTopOfEachCharacter(CWnd* rich_edit) {
  mfc::testing::Process();
  std::vector<int> tops;
  auto* edit = dynamic_cast<QTextEdit*>(rich_edit->m_hWnd->widget());
  if (!edit) return tops;
  const QPoint origin = edit->viewport()->mapTo(edit, QPoint(0, 0));
  QTextCursor cursor(edit->document());
  // characterCount includes the final paragraph end, which is left out: "ab" counts 3 and gives
  // two tops, and an empty text gives none. Separators between paragraphs do get an entry.
  for (int i = 0; i + 1 < edit->document()->characterCount(); ++i) {
    cursor.setPosition(i);
    tops.push_back(edit->cursorRect(cursor).top() + origin.y());
  }
  return tops;
}

// Rebuilds the text by inserting each stretch of one format separately. Only texts and character
// formats are recorded.
void RefillRunByRun(CWnd* rich_edit) {
  auto* edit = dynamic_cast<QTextEdit*>(rich_edit->m_hWnd->widget());
  if (!edit) return;
  struct Stretch {
    QString text;
    QTextCharFormat format;
  };
  std::vector<std::vector<Stretch>> paragraphs;
  QTextDocument* document = edit->document();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    // An empty paragraph keeps its empty entry, so its blank line comes back. Everything is copied
    // before the removal, which invalidates the blocks being walked.
    paragraphs.emplace_back();
    for (auto it = block.begin(); !it.atEnd(); ++it)
      paragraphs.back().push_back({it.fragment().text(), it.fragment().charFormat()});
  }
  QTextCursor cursor(document);
  cursor.select(QTextCursor::Document);
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  for (size_t k = 0; k < paragraphs.size(); ++k) {
    // The emptied document still has one block, which takes the first paragraph; a new block there
    // would add a blank line at the top.
    if (k > 0) cursor.insertBlock();
    for (const Stretch& stretch : paragraphs[k]) cursor.insertText(stretch.text, stretch.format);
  }
  cursor.endEditBlock();
  edit->setTextCursor(cursor);
  mfc::testing::Process();
}

CString DesktopClipboardText() {
  return CString(mfc::native::ToGbk(QGuiApplication::clipboard()->text()));
}

void ClearDesktopClipboard() {
  QGuiApplication::clipboard()->clear();
}

// Counts the paint events delivered to the watched widget itself, not those of its children.
class PaintCounter::Filter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    // False passes the event on, so the widget still paints as usual.
    return false;
  }
};

// The filter has no parent; this object owns it and the destructor deletes it.
PaintCounter::PaintCounter(CWnd* window) : filter_(new Filter) {
  window->m_hWnd->widget()->installEventFilter(filter_);
}

PaintCounter::~PaintCounter() {
  delete filter_;  // a deleted filter removes itself from the widget
}

int PaintCounter::Paints() const {
  return filter_->paints;
}

// Pixels are stored row by row without their alpha byte: at width 10, the pixel at x 3, y 2 is
// entry 23.
PaintedPixels PaintedNow(CWnd* window) {
  const QImage image = Painted(window);
  PaintedPixels painted{image.width(), image.height(), {}};
  painted.pixels.reserve(static_cast<size_t>(image.width()) * image.height());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) painted.pixels.push_back(image.pixel(x, y) & 0xFFFFFFu);
  }
  return painted;
}

// A flash time of 0 stops carets from blinking, so grabs don't depend on the moment they are
// taken. The setting holds for the whole application.
void HoldCaretsSteady() {
  QApplication::setCursorFlashTime(0);
}

}  // namespace page_probe
