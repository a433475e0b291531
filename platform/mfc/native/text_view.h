// SPDX-License-Identifier: GPL-3.0-or-later
// A read-only view of a text that does not wrap, for lines and texts of any
// length: it measures the text once (MeasuredText) and lays out and draws
// only the characters its viewport shows, so a line of twelve million
// characters appears, scrolls and is read to its end as quickly as a short
// one. It behaves as a read-only multi-line edit: a caret that the keys and
// the mouse move (Shift selects; Home, End, the page keys, words with Ctrl),
// a double click selects a word, Ctrl+A selects everything, the view follows
// the caret sideways and by lines, the wheel scrolls, and copying goes
// through its owner. A screen reader reads its text with the caret, the
// selection and the characters' rectangles.
#ifndef PLATFORM_MFC_NATIVE_TEXT_VIEW_H
#define PLATFORM_MFC_NATIVE_TEXT_VIEW_H

#include <QAbstractScrollArea>
#include <QString>
#include <algorithm>

#include "platform/mfc/native/caret_blink.h"
#include "platform/mfc/native/measured_text.h"

namespace mfc::native {

class ReadOnlyTextView : public QAbstractScrollArea {
 public:
  explicit ReadOnlyTextView(QWidget* parent);

  const QString& text() const { return text_.text(); }
  // Replaces the whole text, the caret at its start and the view at its
  // top left.
  void setText(const QString& text);
  // Replaces the selection with text (the program's doing), the caret after it.
  void replaceSelection(const QString& text);

  int cursorPosition() const { return cursor_; }
  int anchorPosition() const { return anchor_; }
  bool hasSelectedText() const { return anchor_ != cursor_; }
  int selectionStart() const { return std::min(anchor_, cursor_); }
  int selectionEnd() const { return std::max(anchor_, cursor_); }
  QString selectedText() const;
  // Selects from anchor to the caret at cursor (equal: only places the
  // caret); the view stays where it is.
  void setSelection(int anchor, int cursor);
  void selectAll() { setSelection(0, text_.length()); }
  // Scrolls as little as brings the caret into view.
  void scrollToCaret() { ScrollToShow(cursor_); }
  void ScrollToShow(int position);

  int lineCount() const { return text_.LineCount(); }
  int lineOf(int position) const { return text_.LineOf(position); }
  int lineStart(int line) const { return text_.LineStart(line); }
  int lineEnd(int line) const { return text_.LineEnd(line); }
  int topLine() const;
  // The pixels of the lines scrolled out on the left.
  qreal scrolledX() const { return scrolledX_; }

  // The rectangle of the character at position (the caret's place at a
  // line's end), in the viewport's pixels.
  QRect characterRect(int position) const;
  // The position nearest to a point of the viewport.
  int positionAt(QPoint point) const;
  // The start and end of the word at position.
  std::pair<int, int> wordAt(int position) const;

 protected:
  virtual void CopyToClipboard() = 0;

  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  int LineHeight() const;
  int VisibleLines() const;
  int TextRoom() const;  // the viewport's width for text
  // The viewport x of a line's x.
  qreal ViewX(qreal line_x) const;
  int LineTop(int line) const;
  void SetTopLine(int line);
  void SetScrolledX(qreal x);
  void UpdateScrollBars();
  void MoveCaret(int position, bool extend);
  // The caret moved up or down by lines, keeping to the x it started from.
  void MoveCaretByLines(int lines, bool extend);
  bool HandleKey(QKeyEvent* event);
  void PaintLine(QPainter& painter, int line);
  void ShowCaret();
  void AnnounceCaret(int old_cursor, bool selection_changed);

  mutable MeasuredText text_;
  int cursor_ = 0;
  int anchor_ = 0;
  qreal goalX_ = -1;  // the x Up and Down keep to, while they repeat
  qreal scrolledX_ = 0;
  bool syncingScrollBar_ = false;
  CaretBlink caret_;
};

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_TEXT_VIEW_H
