// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/text_view.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <climits>
#include <cmath>

#include "platform/mfc/native/caret_announcement.h"
#include "platform/mfc/native/edit_menu.h"
#include "platform/mfc/native/text_view_accessible.h"
#include "platform/mfc/native/word_bounds.h"

namespace mfc::native {

namespace {

// Pixels between the viewport's edges and the text, as the edit leaves them.
constexpr int kLeftMargin = 1;
constexpr int kRightMargin = 2;
constexpr int kTopMargin = 1;

// A pixel coordinate of Qt's own from one of the view's, which may lie a
// hundred million pixels along a long line.
int ToPixel(qreal x) {
  // Clamping before the cast keeps it defined, and half the int range leaves room for sums. The
  // largest difference of two results, 1073741823 - (-1073741824), is exactly INT_MAX. Flooring
  // sends -0.5 to -1, so pixels left of zero do not pile up on 0.
  return static_cast<int>(std::clamp(std::floor(x), qreal{INT_MIN / 2}, qreal{INT_MAX / 2}));
}

// The keys the view takes for itself, even where a shortcut is bound to them.
bool IsViewKey(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll)) return true;
  // Shift and the keypad flag are dropped, so Shift+Left and the keypad's arrows count as view
  // keys. Alt+Left keeps its Alt flag and stays free for a shortcut.
  const Qt::KeyboardModifiers modifiers =
      event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if (modifiers != Qt::NoModifier && modifiers != Qt::ControlModifier) return false;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    case Qt::Key_Insert:
      // Insert is claimed only as Ctrl+Insert, the older copy key; HandleKey does nothing with a
      // plain Insert.
      return modifiers == Qt::ControlModifier;
    default:
      return false;
  }
}

}  // namespace

ReadOnlyTextView::ReadOnlyTextView(QWidget* parent) : QAbstractScrollArea(parent) {
  InstallTextViewAccessibility();
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  viewport()->setCursor(Qt::IBeamCursor);
  // The font goes in before the scroll bars are set, because their horizontal range comes from the
  // measured width of the widest line.
  text_.SetFont(font());
  UpdateScrollBars();
}

QString ReadOnlyTextView::selectedText() const {
  return text().mid(selectionStart(), selectionEnd() - selectionStart());
}

void ReadOnlyTextView::setText(const QString& text) {
  // Copied before SetText, since the accessibility event below needs the old text after the view
  // holds the new one.
  const QString old = text_.text();
  const bool had_selection = hasSelectedText();
  const int old_cursor = cursor_;
  text_.SetText(text);
  anchor_ = cursor_ = 0;
  goalX_ = -1;
  scrolledX_ = 0;
  UpdateScrollBars();
  SetTopLine(0);
  viewport()->update();
  // The text change is reported before the caret, so that a screen reader hears of a caret
  // position in a text it already knows.
  if (QAccessible::isActive()) {
    QAccessibleTextUpdateEvent changed(this, 0, old, text);
    QAccessible::updateAccessibility(&changed);
  }
  AnnounceCaret(old_cursor, had_selection);
}

void ReadOnlyTextView::replaceSelection(const QString& inserted) {
  // The bounds are saved first, because anchor_ and cursor_ are offsets into the old text. With 2
  // to 4 of "abcdef" selected, inserting "XYZ" gives "abXYZef" and the caret at 5. With no
  // selection, from equals to and the text is inserted at the caret.
  const int from = selectionStart();
  const int to = selectionEnd();
  const QString removed = text().mid(from, to - from);
  const bool had_selection = hasSelectedText();
  const int old_cursor = cursor_;
  QString changed = text();
  changed.replace(from, to - from, inserted);
  text_.SetText(changed);
  anchor_ = cursor_ = from + static_cast<int>(inserted.size());
  goalX_ = -1;
  UpdateScrollBars();
  ScrollToShow(cursor_);
  viewport()->update();
  if (QAccessible::isActive()) {
    QAccessibleTextUpdateEvent event(this, from, removed, inserted);
    QAccessible::updateAccessibility(&event);
  }
  AnnounceCaret(old_cursor, had_selection);
}

void ReadOnlyTextView::setSelection(int anchor, int cursor) {
  // Both ends are put on character boundaries before they are compared or stored, so the rest of
  // the class can use cursor_ and anchor_ as they are.
  anchor = text_.OnBoundary(anchor);
  cursor = text_.OnBoundary(cursor);
  // The ends are compared in order, so swapping anchor and caret over the same range, 2 to 5
  // against 5 to 2, is no change of selection.
  const bool selection_changed = std::minmax(anchor, cursor) != std::minmax(anchor_, cursor_);
  const int old_cursor = cursor_;
  anchor_ = anchor;
  cursor_ = cursor;
  // A new caret position drops the remembered x. MoveCaretByLines, which gets here through
  // MoveCaret, has to put it back afterwards.
  goalX_ = -1;
  viewport()->update();
  AnnounceCaret(old_cursor, selection_changed);
}

void ReadOnlyTextView::ScrollToShow(int position) {
  const int line = text_.LineOf(position);
  const int top = topLine();
  if (line < top) {
    SetTopLine(line);
  } else if (line >= top + VisibleLines()) {
    SetTopLine(line - VisibleLines() + 1);
  }
  const qreal x = text_.X(position);
  if (x < scrolledX_) {
    SetScrolledX(x);
  } else if (x > scrolledX_ + TextRoom() - 1) {
    // The added pixel leaves room for the caret itself. With 100 pixels of room and x at 150, the
    // view scrolls to 51 and the caret stands at 99, the last column.
    SetScrolledX(x - TextRoom() + 1);
  }
}

int ReadOnlyTextView::topLine() const {
  return verticalScrollBar()->value();
}

int ReadOnlyTextView::LineHeight() const {
  // At least 1, because VisibleLines and positionAt divide by it.
  return std::max(1, fontMetrics().height());
}

int ReadOnlyTextView::VisibleLines() const {
  // Counts whole lines only, but at least one, so that the page keys still move in a very low
  // viewport.
  return std::max(1, (viewport()->height() - kTopMargin) / LineHeight());
}

int ReadOnlyTextView::TextRoom() const {
  return std::max(1, viewport()->width() - kLeftMargin - kRightMargin);
}

qreal ReadOnlyTextView::ViewX(qreal line_x) const {
  return kLeftMargin + line_x - scrolledX_;
}

int ReadOnlyTextView::LineTop(int line) const {
  return kTopMargin + (line - topLine()) * LineHeight();
}

void ReadOnlyTextView::SetTopLine(int line) {
  // The scroll bar is the only place the top line is kept. It limits the value to its range, so
  // callers may pass a line before the first or past the last.
  verticalScrollBar()->setValue(line);
}

void ReadOnlyTextView::SetScrolledX(qreal x) {
  scrolledX_ = std::max<qreal>(0, x);
  // setValue calls scrollContentsBy before it returns. The flag stops that call from replacing
  // scrolledX_ with the bar's whole number and losing the fraction.
  syncingScrollBar_ = true;
  horizontalScrollBar()->setValue(ToPixel(scrolledX_));
  syncingScrollBar_ = false;
  // Needed even after setValue: a move from 10.2 to 10.7 leaves the bar at 10, so the bar reports
  // nothing.
  viewport()->update();
}

// The vertical bar counts lines, and the last line can come to the top once
// the text is taller than the view; the horizontal one counts pixels up to
// where the caret stands at the end of the widest line.
void ReadOnlyTextView::UpdateScrollBars() {
  const int rows = VisibleLines();
  const int lines = text_.LineCount();
  verticalScrollBar()->setRange(0, lines > rows ? lines - 1 : 0);
  verticalScrollBar()->setPageStep(rows);
  verticalScrollBar()->setSingleStep(1);
  // The extra pixel is the caret's. A widest line of 500.3 in 200 pixels of room gives 501 + 1 -
  // 200 = 302, which puts the line's end at 198.3. A text narrower than the room gives a negative
  // reach, which becomes a range of 0.
  const qreal reach = std::ceil(text_.WidestLine()) + 1 - TextRoom();
  // A smaller range can move the bar's value and so call scrollContentsBy, just as setValue does.
  syncingScrollBar_ = true;
  horizontalScrollBar()->setRange(0, std::max(0, ToPixel(reach)));
  horizontalScrollBar()->setPageStep(TextRoom());
  horizontalScrollBar()->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
  horizontalScrollBar()->setValue(ToPixel(scrolledX_));
  syncingScrollBar_ = false;
}

void ReadOnlyTextView::scrollContentsBy(int, int) {
  // When the bar was not set from scrolledX_, the bar leads and its whole pixels become the new
  // offset.
  if (!syncingScrollBar_) scrolledX_ = horizontalScrollBar()->value();
  viewport()->update();
}

QRect ReadOnlyTextView::characterRect(int position) const {
  position = text_.OnBoundary(position);
  const int line = text_.LineOf(position);
  const qreal left = ViewX(text_.X(position));
  const qreal right =
      position < text_.LineEnd(line) ? ViewX(text_.X(text_.NextBoundary(position))) : left + 1;
  // The width is the difference of two floored edges, so neighbours meet without a gap: 10.4 to
  // 17.8 becomes x 10 and width 7, and the next character starts at 17. A character without width
  // still gets one pixel.
  return QRect(ToPixel(left), LineTop(line), std::max(1, ToPixel(right) - ToPixel(left)),
               LineHeight());
}

int ReadOnlyTextView::positionAt(QPoint point) const {
  const int row = static_cast<int>(std::floor(qreal(point.y() - kTopMargin) / LineHeight()));
  // The clamp needs at least one line, so an empty text must count as one.
  const int line = std::clamp(topLine() + row, 0, text_.LineCount() - 1);
  return text_.NearestPosition(line, point.x() - kLeftMargin + scrolledX_);
}

std::pair<int, int> ReadOnlyTextView::wordAt(int position) const {
  return WordAround(text(), position);
}

void ReadOnlyTextView::MoveCaret(int position, bool extend) {
  setSelection(extend ? anchor_ : position, position);
  // setSelection leaves the view where it is, so the scrolling is done here, to cursor_ and not
  // position, which may have been moved to a boundary.
  ScrollToShow(cursor_);
  ShowCaret();
}

void ReadOnlyTextView::MoveCaretByLines(int lines, bool extend) {
  const qreal x = goalX_ >= 0 ? goalX_ : text_.X(cursor_);
  const int line = std::clamp(text_.LineOf(cursor_) + lines, 0, text_.LineCount() - 1);
  MoveCaret(text_.NearestPosition(line, x), extend);
  // Set after MoveCaret, which clears it. A caret that starts at x 300 and passes a line only 50
  // pixels wide thus returns to 300 on the next long line.
  goalX_ = x;
}

bool ReadOnlyTextView::HandleKey(QKeyEvent* event) {
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  const bool control = event->modifiers() & Qt::ControlModifier;
  const int line = text_.LineOf(cursor_);
  const int page = VisibleLines();
  if (event->matches(QKeySequence::SelectAll)) {
    selectAll();
    return true;
  }
  if (event->matches(QKeySequence::Copy) || (event->key() == Qt::Key_Insert && control)) {
    CopyToClipboard();
    return true;
  }
  switch (event->key()) {
    case Qt::Key_Left:
      // Without Shift, Left only collapses a selection to its start and Right to its end: from 3
      // to 7 they give 3 and 7, not 2 and 8. Ctrl goes by words from the caret in either case.
      MoveCaret(control                       ? WordStartBefore(text(), cursor_)
                : hasSelectedText() && !shift ? selectionStart()
                                              : text_.PreviousBoundary(cursor_),
                shift);
      return true;
    case Qt::Key_Right:
      MoveCaret(control                       ? WordEndAfter(text(), cursor_)
                : hasSelectedText() && !shift ? selectionEnd()
                                              : text_.NextBoundary(cursor_),
                shift);
      return true;
    case Qt::Key_Up:
      MoveCaretByLines(-1, shift);
      return true;
    case Qt::Key_Down:
      MoveCaretByLines(1, shift);
      return true;
    case Qt::Key_PageUp:
      SetTopLine(topLine() - page);
      MoveCaretByLines(-page, shift);
      return true;
    case Qt::Key_PageDown:
      SetTopLine(topLine() + page);
      MoveCaretByLines(page, shift);
      return true;
    case Qt::Key_Home:
      MoveCaret(control ? 0 : text_.LineStart(line), shift);
      return true;
    case Qt::Key_End:
      MoveCaret(control ? text_.length() : text_.LineEnd(line), shift);
      return true;
    default:
      return false;
  }
}

void ReadOnlyTextView::keyPressEvent(QKeyEvent* event) {
  if (HandleKey(event)) {
    event->accept();
  } else {
    QAbstractScrollArea::keyPressEvent(event);
  }
}

bool ReadOnlyTextView::event(QEvent* event) {
  // Accepting the override makes Qt send the key as an ordinary key press instead of running the
  // shortcut bound to it. The keys claimed here should stay in step with those HandleKey acts on.
  if (event->type() == QEvent::ShortcutOverride && IsViewKey(static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return QAbstractScrollArea::event(event);
}

void ReadOnlyTextView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  // Runs until a line starts below the viewport, so a line cut off at the bottom is painted
  // although VisibleLines does not count it.
  for (int line = topLine(); line < text_.LineCount() && LineTop(line) < viewport()->height();
       ++line)
    PaintLine(painter, line);
  if (caret_.shown() && hasFocus()) {
    const QRect caret = characterRect(cursor_);
    painter.fillRect(QRect(caret.x(), caret.y(), 1, caret.height()),
                     palette().color(QPalette::Text));
  }
}

// Only the characters the viewport shows are laid out, as one line placed
// where the whole line would put it.
void ReadOnlyTextView::PaintLine(QPainter& painter, int line) {
  // The line's x at the viewport's left edge, margin included, so a character partly scrolled out
  // is still drawn up to the edge.
  const qreal left = scrolledX_ - kLeftMargin;
  const int from = text_.CharacterAt(line, left);
  // One boundary further takes in the character that the right edge cuts; the line's end keeps the
  // slice from running into the next line.
  const int to = std::min(text_.LineEnd(line),
                          text_.NextBoundary(text_.CharacterAt(line, left + viewport()->width())));
  // True for an empty line and for one that ends left of the view.
  if (from >= to) return;
  QTextLayout layout(text().mid(from, to - from), text_.font());
  layout.setCacheEnabled(false);
  layout.beginLayout();
  const QTextLine laid_out = layout.createLine();
  layout.endLayout();
  const qreal baseline = LineTop(line) + fontMetrics().ascent();
  // The line is placed by its baseline, not its top. If a fallback font gives this slice an ascent
  // of 15 where the view's font has 12, it is drawn 3 pixels higher and its letters still stand
  // level.
  const QPointF at(ViewX(text_.X(from)), baseline - laid_out.ascent());

  QList<QTextLayout::FormatRange> selections;
  // The selection is cut to the slice and then counted from its start: 100 to 5000 in a slice from
  // 4000 to 4200 becomes start 0, length 200.
  const int selected_from = std::max(selectionStart(), from);
  const int selected_to = std::min(selectionEnd(), to);
  if (hasFocus() && selected_from < selected_to) {
    QTextLayout::FormatRange selected;
    selected.start = selected_from - from;
    selected.length = selected_to - selected_from;
    selected.format.setBackground(palette().brush(QPalette::Highlight));
    selected.format.setForeground(palette().brush(QPalette::HighlightedText));
    selections.append(selected);
  }
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, QPalette::Text));
  layout.draw(&painter, at, selections, viewport()->rect());
}

void ReadOnlyTextView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
}

void ReadOnlyTextView::mousePressEvent(QMouseEvent* event) {
  // Other buttons leave the selection alone, so a right click can still offer to copy it.
  if (event->button() != Qt::LeftButton) return;
  MoveCaret(positionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void ReadOnlyTextView::mouseMoveEvent(QMouseEvent* event) {
  // The anchor set by the press stays, and the caret follows the mouse.
  if (event->buttons() & Qt::LeftButton) MoveCaret(positionAt(event->position().toPoint()), true);
}

void ReadOnlyTextView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const auto [start, end] = wordAt(positionAt(event->position().toPoint()));
  setSelection(start, end);
  ScrollToShow(cursor_);
}

void ReadOnlyTextView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  ShowCaret();
}

void ReadOnlyTextView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  caret_.Hide();
  viewport()->update();  // the selection is kept, and shown again with the focus
}

void ReadOnlyTextView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    // The new font changes every measured x, so the text is measured again before the bars take
    // their ranges from it.
    text_.SetFont(font());
    UpdateScrollBars();
    SetScrolledX(scrolledX_);
  }
  // Done for other changes too, since painting reads the palette and the enabled state afresh.
  viewport()->update();
  QAbstractScrollArea::changeEvent(event);
}

// The caret shows at once after a move and blinks while the view has the focus.
void ReadOnlyTextView::ShowCaret() {
  if (!hasFocus()) return;
  caret_.Show(this);
  viewport()->update();
}

void ReadOnlyTextView::timerEvent(QTimerEvent* event) {
  // A timer that is not the caret's goes to the base class. A blink repaints only the rectangle at
  // the caret, not the whole viewport.
  if (!caret_.Toggle(event)) return QAbstractScrollArea::timerEvent(event);
  viewport()->update(characterRect(cursor_));
}

void ReadOnlyTextView::contextMenuEvent(QContextMenuEvent* event) {
  EditMenu menu;
  menu.copy = {hasSelectedText(), [this] { CopyToClipboard(); }};
  menu.selectAll = {!text().isEmpty(), [this] { selectAll(); }};
  ShowEditMenu(this, event->globalPos(), menu);
}

void ReadOnlyTextView::AnnounceCaret(int old_cursor, bool selection_changed) {
  if (hasFocus()) updateMicroFocus();
  // The qualifier is needed: inside the class the plain name finds this method, which hides the
  // free function.
  native::AnnounceCaret(this, old_cursor, cursor_, selectionStart(), selectionEnd(),
                        selection_changed);
}

}  // namespace mfc::native
