// SPDX-License-Identifier: GPL-3.0-or-later
// A single-line text editor whose every keystroke costs the same whatever the
// length of its line: it keeps the characters' positions as the line changes
// (LineWidths) and lays out and draws only the part of the line its window
// shows. It edits like the platform's single-line edit: caret keys with Shift
// and Ctrl, Backspace and Delete, mouse selection, a one-step undo, a typing
// check its owner answers, and the clipboard through its owner. It answers
// screen readers with the text, caret and selection, and input methods with
// their commits.
#ifndef PLATFORM_MFC_NATIVE_LINE_EDITOR_H
#define PLATFORM_MFC_NATIVE_LINE_EDITOR_H

#include <QBasicTimer>
#include <QMargins>
#include <QString>
#include <QWidget>
#include <algorithm>

#include "platform/mfc/native/caret_blink.h"
#include "platform/mfc/native/line_widths.h"

class QStyleOptionFrame;

namespace mfc::native {

class LineEditor : public QWidget {
 public:
  explicit LineEditor(QWidget* parent);

  const QString& text() const { return text_; }
  // Replaces the whole line (not checked), the caret at its start (at its end
  // when the line is right-aligned or centred).
  void setText(const QString& text);

  int cursorPosition() const { return cursor_; }
  bool hasSelectedText() const { return anchor_ != cursor_; }
  int selectionStart() const { return std::min(anchor_, cursor_); }
  int selectionEnd() const { return std::max(anchor_, cursor_); }
  QString selectedText() const;
  // Selects from anchor to the caret at cursor (equal: only places the caret).
  void setSelection(int anchor, int cursor);
  void deselect() { setSelection(cursor_, cursor_); }
  void selectAll() { setSelection(0, static_cast<int>(text_.size())); }

  // Replaces the selection with text (the program's doing: not checked).
  void insert(const QString& text);
  // Deletes the selection.
  void del();
  // Takes back the last change, or the run of typing that made it; undoing
  // again redoes it.
  void undo();

  bool isReadOnly() const { return readOnly_; }
  void setReadOnly(bool read_only);
  bool isPassword() const { return password_; }
  void setPassword(bool password);
  void setAlignment(Qt::Alignment alignment);
  void setFrame(bool frame);
  // Whether the selection is highlighted while the editor lacks the focus
  // (it is kept either way).
  void setSelectionAlwaysShown(bool shown);
  void setTextMargins(const QMargins& margins);
  // Where the line's content is, inside the frame.
  QRect contentsRectInFrame() const;

  // The line as shown: the text, or as many password characters.
  QString shownText(int from, int to) const;
  // The caret's rectangle, in the editor's pixels.
  QRect cursorRect() const;
  // The rectangle of character position, in the editor's pixels.
  QRect characterRect(int position) const;
  // The character position nearest to a point of the editor.
  int positionAt(QPoint point) const;

  // Replaces from..to with text as the user does it: refused when read-only
  // or when AcceptsUserEdit refuses it. True when the line took it.
  bool replaceByUser(int from, int to, const QString& text);

 protected:
  // Whether the user may put inserted in place of from..to.
  virtual bool AcceptsUserEdit(int from, int to, QStringView inserted) const = 0;
  // The line changed: removed (at position) gave way to inserted.
  virtual void TextReplaced(int position, QStringView removed, QStringView inserted) = 0;
  virtual void CopyToClipboard() = 0;
  virtual void CutToClipboard() = 0;
  virtual void PasteFromClipboard() = 0;

  void initStyleOption(QStyleOptionFrame* option) const;

  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 private:
  enum class ChangeKind { Typing, Other };
  struct Snapshot {
    QString text;
    int anchor = 0;
    int cursor = 0;
  };
  struct LineBox {
    QRect rect;        // where the line is drawn, before scrolling
    int scrolled = 0;  // pixels of the line scrolled out on the left
  };

  void Replace(int from, int to, const QString& inserted, ChangeKind kind);
  bool ReplaceByUser(int from, int to, const QString& text, ChangeKind kind);
  void MoveCursor(int position, bool extend);
  void StartTripleClickWait(QPoint at);
  bool HandleEditKey(QKeyEvent* event);
  bool HandleCaretKey(QKeyEvent* event);
  static bool IsEditorShortcut(QKeyEvent* event);
  LineBox Line() const;
  int VisibleX(int position) const;    // editor x of a boundary as drawn
  int OnBoundary(int position) const;  // off the middle of a surrogate pair
  int PreviousBoundary(int position) const;
  int NextBoundary(int position) const;
  void SelectWordAt(int position);
  void ShowCaret();
  void AnnounceCaret(int old_cursor, bool selection_changed);

  QString text_;
  int cursor_ = 0;
  int anchor_ = 0;
  bool readOnly_ = false;
  bool password_ = false;
  bool frame_ = true;
  bool keepsSelectionShown_ = false;
  Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
  QMargins margins_;
  mutable LineWidths widths_;
  mutable int scrolled_ = 0;
  CaretBlink caret_;
  QBasicTimer tripleClick_;  // runs after a double click while a third click selects the line
  QPoint tripleClickAt_;
  QChar passwordCharacter_;
  Snapshot undo_;
  ChangeKind lastChange_ = ChangeKind::Other;
  int lastChangeEnd_ = -1;
};

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_LINE_EDITOR_H
