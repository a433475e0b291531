// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/mfc/native/char_formats.h"
#include "platform/mfc/native/clipboard.h"
#include "platform/mfc/native/edit_answers.h"
#include "platform/mfc/native/edit_window.h"
#include "platform/mfc/native/fonts.h"
#include "platform/mfc/native/line_editor.h"
#include "platform/mfc/native/long_line_pieces.h"
#include "platform/mfc/native/rich_edit_layout.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/native/text_accessible.h"
#include "platform/mfc/native/window_classes.h"
#include "platform/mfc/native/window_operations.h"

namespace mfc::native {
namespace {

class EditMultiWindow : public QPlainTextEdit, public Window {
 public:
  EditMultiWindow(QWidget* parent, DWORD dw_style, DWORD dw_ex_style)
      : QPlainTextEdit(parent), Window(this, "Edit") {
    bool wrap = !(dw_style & (ES_AUTOHSCROLL | WS_HSCROLL));
    setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy((dw_style & WS_VSCROLL) ? Qt::ScrollBarAlwaysOn
                                                       : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy((dw_style & WS_HSCROLL) ? Qt::ScrollBarAlwaysOn
                                                         : Qt::ScrollBarAlwaysOff);
    if (!((dw_style & WS_BORDER) || (dw_ex_style & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)))) {
      setFrameStyle(QFrame::NoFrame);
    }
    SetReadOnly(this, dw_style & ES_READONLY);
    ApplyReadOnlyLook(this, dw_style & ES_READONLY);
    setTabChangesFocus(true);
    document()->setDocumentMargin(1);
    setFocusPolicy((dw_style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    viewport()->setMouseTracking(true);
    QObject::connect(this, &QPlainTextEdit::textChanged, [this] { OnTextChanged(); });
    QObject::connect(document(), &QTextDocument::contentsChange,
                     [this](int position, int, int added) {
                       pieceBreaks_.NoteChange(*document(), position, added);
                       NoteChange(position, added);
                       NoteLimitedChange(position, added);
                     });
    // The edit scrolls by lines and its last line can come to the top, never
    // above it: a line taller than the edit stays in sight when the caret
    // moves along it.
    QObject::connect(verticalScrollBar(), &QScrollBar::rangeChanged, [this](int, int maximum) {
      const int last_line = std::max(0, document()->lineCount() - 1);
      if (maximum > last_line) verticalScrollBar()->setMaximum(last_line);
    });
  }

  QString text() const override { return pieces_ ? JoinedText(*document()) : toPlainText(); }

  // For screen readers: the caret, the selection and the characters in
  // positions of the text, whatever pieces its long lines are held in.
  int TextCaret() const { return TextPositionOf(textCursor().position()); }
  int TextSelectionStart() const { return TextPositionOf(textCursor().selectionStart()); }
  int TextSelectionEnd() const { return TextPositionOf(textCursor().selectionEnd()); }
  void SelectText(int anchor, int caret) {
    QTextCursor c = textCursor();
    c.setPosition(DocumentPositionOf(anchor));
    c.setPosition(DocumentPositionOf(caret), QTextCursor::KeepAnchor);
    setTextCursor(c);
  }
  // In the viewport's pixels.
  QRect TextCharacterRect(int position) const {
    QTextCursor c(document());
    c.setPosition(DocumentPositionOf(position));
    QRect caret = cursorRect(c);
    const QString all = text();
    const QChar character = position < all.size() ? all[position] : QChar(' ');
    const int width =
        fontMetrics().horizontalAdvance(character == QChar('\n') ? QChar(' ') : character);
    return QRect(caret.left(), caret.top(), std::max(width, 1), caret.height());
  }
  int TextOffsetAt(QPoint viewport_point) const {
    return TextPositionOf(cursorForPosition(viewport_point).position());
  }
  void ReplaceText(int start, int end, const QString& text) {
    if (isReadOnly()) return;
    SelectText(start, end);
    InsertText(text);
  }
  void setText(const QString& text) override {
    // Setting the text of a multi-line edit sends no EN_CHANGE.
    settingText_ = true;
    setWordWrapMode(WrapModeFor(text));
    Fill(text);
    if (HasLimit()) AcceptWhole(text);
    settingText_ = false;
  }
  void applyFont(const QFont& font) override { setFont(font); }

  LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_SETTEXT:
        setText(FromEditText(lParam ? reinterpret_cast<const char*>(lParam) : ""));
        return TRUE;
      case WM_GETTEXT:
        return CopyOut(EditText(), wParam, lParam);
      case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(EditText().size());
      case EM_GETSEL: {
        const QString current = text();
        QTextCursor c = textCursor();
        return AnswerSelection(EditBytes(current, TextPositionOf(c.selectionStart())),
                               EditBytes(current, TextPositionOf(c.selectionEnd())), wParam,
                               lParam);
      }
      case EM_SETSEL: {
        int start = static_cast<int>(static_cast<LONG>(wParam));
        int end = static_cast<int>(static_cast<LONG>(lParam));
        QTextCursor c = textCursor();
        if (start == -1) {
          c.clearSelection();
        } else {
          const QString current = text();
          int length = static_cast<int>(current.size());
          c.setPosition(DocumentPositionOf(start < 0 ? length : EditChars(current, start)));
          c.setPosition(DocumentPositionOf(end < 0 ? length : EditChars(current, end)),
                        QTextCursor::KeepAnchor);
        }
        setTextCursor(c);
        return 0;
      }
      case EM_REPLACESEL:
        InsertText(FromEditText(reinterpret_cast<const char*>(lParam)));
        return 0;
      case EM_SCROLLCARET:
        ensureCursorVisible();
        return TRUE;
      case EM_LIMITTEXT:
        AnswerLimitOrReadOnly(this, dwStyle, limit_, message, wParam);
        if (HasLimit()) {
          AcceptWhole(text());
        } else {
          accepted_ = QString();
        }
        return 0;
      case EM_GETLIMITTEXT:
      case EM_SETREADONLY:
        return AnswerLimitOrReadOnly(this, dwStyle, limit_, message, wParam);
      case EM_GETLINECOUNT:
        return pieces_ ? LineCount(*document()) : document()->blockCount();
      case EM_LINEINDEX: {
        int line = static_cast<int>(static_cast<LONG>(wParam));
        if (!pieces_) {
          QTextBlock block = line < 0 ? textCursor().block() : document()->findBlockByNumber(line);
          return block.isValid() ? EditBytes(toPlainText(), block.position()) : -1;
        }
        int start = line < 0 ? LineStartOf(*document(), textCursor().position())
                             : LineStartPosition(*document(), line);
        return start < 0 ? -1 : EditBytes(text(), TextPosition(*document(), start));
      }
      case WM_COPY:
      case WM_CUT:
        if (textCursor().hasSelection()) {
          SetClipboardText(ToEditText(SelectedText()));
          if (message == WM_CUT && !isReadOnly()) RemoveSelection();
        }
        return 0;
      case WM_PASTE:
        if (!isReadOnly()) Paste();
        return 0;
      case WM_CLEAR:
        if (!isReadOnly()) RemoveSelection();
        return 0;
      default:
        return Window::DefaultProc(message, wParam, lParam);
    }
  }

  UINT DialogCode(const MSG* msg) const override {
    UINT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN &&
        (dwStyle & ES_WANTRETURN)) {
      code |= DLGC_WANTMESSAGE;
    }
    return code;
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    NoteSelectionDirection();
    if (event->matches(QKeySequence::Copy)) return void(DefaultProc(WM_COPY, 0, 0));
    if (event->matches(QKeySequence::Cut)) return void(DefaultProc(WM_CUT, 0, 0));
    if (event->matches(QKeySequence::Paste)) return void(DefaultProc(WM_PASTE, 0, 0));
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
      // Undo and redo restore texts that were in pieces already; cutting again
      // here would make a new step and lose the redo.
      QPlainTextEdit::keyPressEvent(event);
      ForgetChange();
      return;
    }
    if (TypesBeyondLimit(event)) return void(NotifyParent(EN_MAXTEXT));
    if (pieces_ && KeyAtPieceBreak(event)) return;
    if (pieces_ && !isReadOnly() && SpansBlocks() && EditsSelection(event)) {
      const bool line_break = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
      const bool deletes = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
      return ReplaceSelection(deletes || line_break ? QString() : event->text(), line_break);
    }
    QPlainTextEdit::keyPressEvent(event);
    RepieceChange();
  }
  void inputMethodEvent(QInputMethodEvent* event) override {
    NoteSelectionDirection();
    if (pieces_ && !event->commitString().isEmpty() && SpansBlocks()) RemoveSelection();
    QPlainTextEdit::inputMethodEvent(event);
    RepieceChange();
  }
  void insertFromMimeData(const QMimeData* source) override {
    if (source->hasText()) InsertText(source->text());
  }

 private:
  // Inserts as much of the clipboard's text as the limit leaves room for.
  void Paste() {
    const std::string pasted = ClipboardText();
    if (!HasLimit()) return InsertText(FromEditText(pasted));
    const int kept = static_cast<int>(EditText().size() - ToEditText(SelectedText()).size());
    const std::string_view fitting = FittingStart(pasted, limit_ - kept);
    if (!fitting.empty()) InsertText(FromEditText(fitting));
  }

  // The whole text, its long lines in pieces, the caret at its start.
  void Fill(const QString& text) {
    ForgetChange();
    pieces_ = HasLongLine(text);
    if (!pieces_) {
      setPlainText(text);
    } else {
      setPlainText(QString());
      SetPiecedText(*document(), text);
      setTextCursor(QTextCursor(document()));
    }
    ForgetChange();
  }

  // Replaces the selection with text as typing would. A line break typed in a
  // piece would take the piece's format, and with it the mark that says its
  // break is none: the breaks of the text are inserted as line starts, and a
  // text with a long line goes in already in pieces, all in one undo step.
  void InsertText(const QString& text) {
    const bool long_line = HasLongLine(text);
    const bool in_piece =
        pieces_ &&
        (SpansBlocks() || (ContinuesLine(textCursor().block()) && text.contains(QChar('\n'))));
    if (!long_line && !in_piece) {
      insertPlainText(text);
    } else {
      pieces_ = true;  // before the change is told
      QTextCursor c = textCursor();
      const int start = c.selectionStart();
      c.beginEditBlock();
      if (c.hasSelection()) {
        const QTextBlockFormat kept = document()->findBlock(start).blockFormat();
        c.removeSelectedText();
        if (c.blockFormat() != kept) c.setBlockFormat(kept);
      }
      InsertInPieces(c, text);
      if (!EndEditKept(c)) return;
      setTextCursor(c);
      ensureCursorVisible();
      // The chunks in between came in cut; only where the text joined what
      // was there may a block be too long.
      ForgetChange();
      repiecing_ = true;
      Repiece(*document(), c.position(), c.position());
      Repiece(*document(), start, start);
      repiecing_ = false;
      return;
    }
    RepieceChange();
  }

  // The keys that would treat a piece's break as a character, or let a piece's
  // mark pass to a line's start: Backspace and Delete reach the character
  // beyond the breaks, the arrows step over them, Return in a piece starts a
  // real line. True when handled.
  bool KeyAtPieceBreak(QKeyEvent* event) {
    if (isReadOnly() && event->key() != Qt::Key_Left && event->key() != Qt::Key_Right) return false;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    QTextCursor c = textCursor();
    if (c.hasSelection() &&
        JoinedRange(*document(), c.selectionStart(), c.selectionEnd()).isEmpty()) {
      // A selection of nothing but breaks of pieces selects no text.
      c.setPosition(c.position());
      setTextCursor(c);
    }
    const bool at_start = c.atBlockStart() && ContinuesLine(c.block());
    const bool at_end = c.atBlockEnd() && ContinuesLine(c.block().next());
    switch (event->key()) {
      case Qt::Key_Backspace:
        if (modifiers != Qt::NoModifier || c.hasSelection()) return false;
        return DeleteBeside(c, QTextCursor::PreviousCharacter);
      case Qt::Key_Delete:
        if (modifiers != Qt::NoModifier || c.hasSelection()) return false;
        return DeleteBeside(c, QTextCursor::NextCharacter);
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if ((modifiers & ~Qt::ShiftModifier) != Qt::NoModifier || !ContinuesLine(c.block()))
          return false;
        InsertText(QStringLiteral("\n"));
        return true;
      case Qt::Key_Left:
      case Qt::Key_Right: {
        if ((modifiers & ~Qt::ShiftModifier) != Qt::NoModifier) return false;
        const bool left = event->key() == Qt::Key_Left;
        QPlainTextEdit::keyPressEvent(event);
        QTextCursor moved = textCursor();
        // Landed on the other side of a break it started at: one more step.
        if ((left && at_start && moved.atBlockEnd()) || (!left && at_end && moved.atBlockStart())) {
          moved.movePosition(
              left ? QTextCursor::Left : QTextCursor::Right,
              (modifiers & Qt::ShiftModifier) ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
          setTextCursor(moved);
        }
        return true;
      }
      default:
        return false;
    }
  }

  // Qt gives a block that a removal joins the format of its last block when
  // the removal starts at a block's start; a piece's mark would then pass to
  // the start of a line and its real break be lost. A selection over blocks is
  // removed here, the joined block keeping the format of its first.
  bool SpansBlocks() const {
    QTextCursor c = textCursor();
    return c.hasSelection() &&
           document()->findBlock(c.selectionStart()) != document()->findBlock(c.selectionEnd());
  }
  // In one undo step: the selection removed, then the text or a line break
  // typed in its place.
  void ReplaceSelection(const QString& typed = QString(), bool line_break = false) {
    QTextCursor c = textCursor();
    if (!c.hasSelection()) return;
    const QTextBlockFormat kept = document()->findBlock(c.selectionStart()).blockFormat();
    c.beginEditBlock();
    c.removeSelectedText();
    if (c.blockFormat() != kept) c.setBlockFormat(kept);
    if (!typed.isEmpty()) c.insertText(typed);
    if (line_break) c.insertBlock(LineStartFormat(c.blockFormat()));
    if (!EndEditKept(c)) return;
    setTextCursor(c);
    ensureCursorVisible();
    RepieceChange();
  }
  void RemoveSelection() { ReplaceSelection(); }
  void NoteSelectionDirection() {
    const QTextCursor c = textCursor();
    caretAtSelectionStart_ = c.position() < c.anchor();
  }
  // Ends an edit made through c, which the document tells only now; false
  // when the limit refused it: the text and the selection are back as they
  // were, and c no longer stands anywhere in them.
  bool EndEditKept(QTextCursor& c) {
    refusedChange_ = false;
    c.endEditBlock();
    return !std::exchange(refusedChange_, false);
  }
  // Whether a key replaces or deletes the selection.
  static bool EditsSelection(const QKeyEvent* event) {
    switch (event->key()) {
      case Qt::Key_Backspace:
      case Qt::Key_Delete:
      case Qt::Key_Return:
      case Qt::Key_Enter:
        return true;
      default:
        return TypesText(event);
    }
  }
  // Whether a key types the text it carries.
  static bool TypesText(const QKeyEvent* event) {
    const QString typed = event->text();
    return !typed.isEmpty() && typed[0].isPrint() &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  }
  // Whether a key would type more than the limit leaves room for. The
  // platform's edit refuses such a key before it changes anything, so the
  // caret, the selection and the undo history stay as they are; a change that
  // comes some other way is judged once it is made (OnTextChanged).
  bool TypesBeyondLimit(const QKeyEvent* event) {
    if (!HasLimit() || isReadOnly()) return false;
    const bool line_break = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                            !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    if (!line_break && !TypesText(event)) return false;
    const int typed = line_break ? 2 : static_cast<int>(ToEditText(event->text()).size());
    const int selected = static_cast<int>(ToEditText(SelectedText()).size());
    return acceptedBytes_ - selected + typed > limit_;
  }

  // Deletes the character before or after the caret, on the far side of the
  // piece breaks next to it (a real line break counts as one).
  bool DeleteBeside(QTextCursor c, QTextCursor::MoveOperation direction) {
    const bool back = direction == QTextCursor::PreviousCharacter;
    int position = c.position();
    const int last = document()->characterCount() - 1;
    // Step over breaks of pieces: at the start of a piece going back, at the
    // end of one followed by a piece going forward.
    while (true) {
      QTextBlock block = document()->findBlock(position);
      if (back && position == block.position() && ContinuesLine(block)) {
        --position;
      } else if (!back && position == block.position() + block.length() - 1 &&
                 ContinuesLine(block.next())) {
        ++position;
      } else {
        break;
      }
    }
    if ((back && position == 0) || (!back && position >= last)) return true;
    c.setPosition(back ? position - 1 : position);
    c.setPosition(back ? position : position + 1, QTextCursor::KeepAnchor);
    // A real line break removed joins two lines: the joined block keeps the
    // format of the first (see ReplaceSelection).
    const QTextBlockFormat kept = document()->findBlock(c.selectionStart()).blockFormat();
    c.beginEditBlock();
    c.removeSelectedText();
    if (c.blockFormat() != kept) c.setBlockFormat(kept);
    c.endEditBlock();
    setTextCursor(c);
    RepieceChange();
    return true;
  }

  // The selection as the program's text has it.
  QString SelectedText() const {
    QTextCursor c = textCursor();
    if (pieces_) return JoinedRange(*document(), c.selectionStart(), c.selectionEnd());
    return c.selectedText().replace(QChar(0x2029), QChar('\n'));
  }

  int TextPositionOf(int document_position) const {
    return pieces_ ? TextPosition(*document(), document_position) : document_position;
  }
  int DocumentPositionOf(int text_position) const {
    return pieces_ ? DocumentPosition(*document(), text_position) : text_position;
  }

  // The span the last edits touched, for RepieceChange.
  void NoteChange(int position, int added) {
    if (repiecing_) return;
    changedFrom_ = changed_ ? std::min(changedFrom_, position) : position;
    changedTo_ = changed_ ? std::max(changedTo_, position + added) : position + added;
    changed_ = true;
  }
  void ForgetChange() { changed_ = false; }
  // Cuts what the last edits made too long into pieces.
  void RepieceChange() {
    if (!changed_) return;
    changed_ = false;
    repiecing_ = true;
    if (Repiece(*document(), changedFrom_, changedTo_)) pieces_ = true;
    repiecing_ = false;
  }

  // The text as the program reads it ("\r\n" line breaks, GBK): converted
  // once after each change, however often it is read, so reading a long text
  // back (every exchange of a page's fields does) costs no more than a copy.
  const std::string& EditText() const {
    if (!editTextKnown_) {
      editText_ = ToEditText(text());
      editTextKnown_ = true;
    }
    return editText_;
  }

  bool HasLimit() const { return limit_ != kNoEditLimit; }

  // An edit without a limit has nothing to check or to restore, so a key
  // costs the same whatever the length of its text.
  void OnTextChanged() {
    if (repiecing_) return;  // cutting pieces changes no text
    editTextKnown_ = false;
    if (settingText_) return;
    if (!HasLimit()) {
      NotifyParent(EN_CHANGE);
      return;
    }
    const bool described = limitedChange_.known;
    if (!described) {
      // A change the document did not describe: the whole text is measured.
      limitedChange_ = {true,   true,
                        0,      static_cast<int>(accepted_.size()),
                        text(), static_cast<int>(EditText().size())};
    }
    const LimitedChange change = std::exchange(limitedChange_, LimitedChange{});
    if (change.bytes > limit_) {
      // Typing beyond the limit is refused, as the control does it: the text
      // and the caret stay as they were, over what the key would have replaced.
      RestoreAccepted(described ? change.from : -1, change.removed);
      NotifyParent(EN_MAXTEXT);
      return;
    }
    accepted_.replace(change.from, change.removed, change.inserted);
    acceptedBytes_ = change.bytes;
    NotifyParent(EN_CHANGE);
  }

  // The accepted text back in the document, selected from..from + length as
  // it was before the refused change; from -1: a change of unknown span, the
  // caret kept where it is now as far as the text reaches.
  void RestoreAccepted(int from, int length) {
    const int size = static_cast<int>(accepted_.size());
    const int caret = std::min(TextPositionOf(textCursor().position()), size);
    settingText_ = true;
    Fill(accepted_);
    QTextCursor c = textCursor();
    if (from < 0) {
      c.setPosition(DocumentPositionOf(caret));
    } else {
      const bool caret_first = caretAtSelectionStart_;
      c.setPosition(DocumentPositionOf(caret_first ? from + length : from));
      c.setPosition(DocumentPositionOf(caret_first ? from : from + length),
                    QTextCursor::KeepAnchor);
    }
    setTextCursor(c);
    settingText_ = false;
    refusedChange_ = true;
  }

  void AcceptWhole(const QString& text) {
    accepted_ = text;
    acceptedBytes_ = static_cast<int>(ToEditText(text).size());
    limitedChange_ = LimitedChange{};
  }

  // The program's length of a span ("\r\n" line breaks, GBK); -1 when a span
  // end may split a character the code page writes as one (a surrogate pair).
  static int SpanBytes(const QString& span) {
    if (span.isEmpty()) return 0;
    if (std::any_of(span.begin(), span.end(), [](QChar c) { return c.isSurrogate(); })) return -1;
    return static_cast<int>(ToEditText(span).size());
  }

  // The length check of a limited edit, measured on what changed: the new
  // text is the accepted one with the span from..from+removed replaced by
  // what the document now holds between position and position + added, so a
  // key costs the same however long the text.
  void NoteLimitedChange(int position, int added) {
    if (repiecing_ || settingText_ || !HasLimit()) return;
    if (limitedChange_.known || limitedChange_.unjudged) {
      // Two changes before one was judged: OnTextChanged measures the whole.
      limitedChange_ = LimitedChange{};
      limitedChange_.unjudged = true;
      return;
    }
    limitedChange_ = LimitedChange{};
    limitedChange_.unjudged = true;
    const int document_end = document()->characterCount() - 1;
    const int end = std::min(position + added, document_end);
    if (position < 0 || position > end) return;
    int from = position;
    int new_length = document_end;
    if (pieces_) {
      const PieceBreakCount breaks = pieceBreaks_.Count(*document(), position);
      from -= breaks.through_block;
      new_length -= breaks.in_all;
    }
    QString inserted = JoinedRange(*document(), position, end);
    const int removed =
        static_cast<int>(accepted_.size()) - (new_length - static_cast<int>(inserted.size()));
    if (removed < 0 || from + removed > accepted_.size()) return;
    const int removed_bytes = SpanBytes(accepted_.mid(from, removed));
    const int inserted_bytes = SpanBytes(inserted);
    if (removed_bytes < 0 || inserted_bytes < 0) return;
    limitedChange_ = {true,
                      true,
                      from,
                      removed,
                      std::move(inserted),
                      acceptedBytes_ - removed_bytes + inserted_bytes};
  }

  int limit_ = kDefaultEditLimit;
  bool settingText_ = false;
  bool pieces_ = false;            // some line is held in pieces
  bool repiecing_ = false;         // cutting pieces, which changes no text
  PieceBreakCounter pieceBreaks_;  // for the length check of a limited edit
  bool changed_ = false;
  int changedFrom_ = 0;
  int changedTo_ = 0;
  QString accepted_;       // the last text within the limit
  int acceptedBytes_ = 0;  // its length as the program reads it
  struct LimitedChange {
    bool known = false;     // from, removed, inserted and bytes describe it
    bool unjudged = false;  // a change was seen since the last judgement
    int from = 0;           // in positions of accepted_
    int removed = 0;
    QString inserted;
    int bytes = 0;  // the changed text's length as the program reads it
  };
  LimitedChange limitedChange_;  // the change OnTextChanged is to judge
  bool refusedChange_ = false;   // the limit refused the last change
  // Whether the caret stood at the start of the selection when the last key
  // came, so that a selection the limit keeps keeps its direction too.
  bool caretAtSelectionStart_ = false;
  mutable std::string editText_;
  mutable bool editTextKnown_ = false;
};

// What screen readers see of a multi-line edit: its text as the program has
// it (the breaks of long lines' pieces left out), with the caret, the
// selection, the characters' rectangles, and editing through the bus.
class EditMultiText : public EditableTextSource {
 public:
  explicit EditMultiText(EditMultiWindow* edit) : edit_(edit) {}

  QString Text() const override { return edit_->text(); }
  bool IsReadOnly() const override { return edit_->isReadOnly(); }
  bool IsMultiLine() const override { return true; }

  bool HasSelection() const override { return edit_->textCursor().hasSelection(); }
  int SelectionStart() const override { return edit_->TextSelectionStart(); }
  int SelectionEnd() const override { return edit_->TextSelectionEnd(); }
  int Caret() const override { return edit_->TextCaret(); }
  void Select(int anchor, int caret) override {
    edit_->SelectText(anchor, caret);
    edit_->ensureCursorVisible();
  }

  QRect CharacterRect(int offset) const override {
    const QRect rect = edit_->TextCharacterRect(offset);
    return QRect(edit_->viewport()->mapToGlobal(rect.topLeft()), rect.size());
  }
  int OffsetAt(const QPoint& global) const override {
    return edit_->TextOffsetAt(edit_->viewport()->mapFromGlobal(global));
  }

  void Replace(int start, int end, const QString& text) override {
    edit_->ReplaceText(start, end, text);
  }

 private:
  EditMultiWindow* edit_;
};

QAccessibleInterface* ForMultiLineEdit(const QString&, QObject* object) {
  auto* edit = dynamic_cast<EditMultiWindow*>(object);
  return edit ? new EditableTextAccessible(edit, std::make_unique<EditMultiText>(edit)) : nullptr;
}

}  // namespace

Window* NewEditMultiWindow(QWidget* parent, DWORD dw_style, DWORD dw_ex_style) {
  static const bool accessible = [] {
    QAccessible::installFactory(ForMultiLineEdit);
    return true;
  }();
  (void)accessible;
  return new EditMultiWindow(parent, dw_style, dw_ex_style);
}

}  // namespace mfc::native
