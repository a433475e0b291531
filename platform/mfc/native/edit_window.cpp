// SPDX-License-Identifier: GPL-3.0-or-later
// Edit controls: single-line (LineEditor), multi-line (QPlainTextEdit, its long
// lines held in pieces (long_line_pieces.h); the read-only ones that do not
// wrap are read_only_edit_window.cpp's) and the rich edit (QTextEdit).
// Positions, lengths and limits count bytes of the GBK text, line breaks of
// multi-line edits are "\r\n", as the program sees them.
#include <QAccessibleWidget>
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
#include "platform/mfc/native/fonts.h"
#include "platform/mfc/native/line_editor.h"
#include "platform/mfc/native/long_line_pieces.h"
#include "platform/mfc/native/rich_edit_layout.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/native/window_classes.h"
#include "platform/mfc/native/window_operations.h"

namespace mfc::native {
namespace {

// Qt looks for a word boundary all along a line that has none, which makes
// laying out a long text without spaces quadratic. Such a text is broken
// wherever the width ends, as the system's edit control breaks it; a text with
// spaces is broken at them.
QTextOption::WrapMode WrapModeFor(const QString& text) {
  for (QChar c : text) {
    if (c.isSpace()) return QTextOption::WrapAtWordBoundaryOrAnywhere;
  }
  return QTextOption::WrapAnywhere;
}

void SetReadOnly(LineEditor* edit, bool read_only) {
  edit->setReadOnly(read_only);
}

// A read-only multi-line edit keeps its caret: the keys move it along the
// text, scrolling to it, and Shift selects, as in any edit; only the text
// cannot change.
void SetReadOnly(QPlainTextEdit* edit, bool read_only) {
  edit->setReadOnly(read_only);
  if (read_only)
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

// EM_LIMITTEXT, EM_GETLIMITTEXT and EM_SETREADONLY, answered alike by both kinds
// of edit.
template <typename Edit>
LRESULT AnswerLimitOrReadOnly(Edit* edit, DWORD& style, int& limit, UINT message, WPARAM wParam) {
  switch (message) {
    case EM_LIMITTEXT:
      limit = wParam == 0 ? kNoEditLimit : static_cast<int>(wParam);
      return 0;
    case EM_GETLIMITTEXT:
      return limit;
    default:  // EM_SETREADONLY
      SetReadOnly(edit, wParam != 0);
      style = wParam ? (style | ES_READONLY) : (style & ~ES_READONLY);
      ApplyReadOnlyLook(edit, wParam != 0);
      return TRUE;
  }
}

// The longest start of a GBK edit text that takes at most room bytes, cutting
// neither a two-byte character nor a "\r\n" line break.
std::string_view FittingStart(std::string_view gbk, int room) {
  size_t end = 0;
  while (end < gbk.size()) {
    const unsigned char lead = static_cast<unsigned char>(gbk[end]);
    size_t width = (lead >= 0x81 && lead <= 0xFE && end + 1 < gbk.size()) ? 2 : 1;
    if (gbk.compare(end, 2, "\r\n") == 0) width = 2;
    if (end + width > static_cast<size_t>(std::max(room, 0))) break;
    end += width;
  }
  return gbk.substr(0, end);
}

// The single-line edit. Its byte length is kept as the line changes: only
// what an edit removes and inserts is converted (a character's GBK length does
// not depend on its neighbours, so lengths of spans add up).
class EditLineWindow : public LineEditor, public Window {
 public:
  EditLineWindow(QWidget* parent, DWORD dw_style, DWORD dw_ex_style)
      : LineEditor(parent), Window(this, "Edit"), digitsOnly_(dw_style & ES_NUMBER) {
    Qt::Alignment horizontal = (dw_style & ES_RIGHT)    ? Qt::AlignRight
                               : (dw_style & ES_CENTER) ? Qt::AlignHCenter
                                                        : Qt::AlignLeft;
    setAlignment(horizontal | Qt::AlignVCenter);
    setFrame((dw_style & WS_BORDER) || (dw_ex_style & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)));
    setReadOnly(dw_style & ES_READONLY);
    ApplyReadOnlyLook(this, dw_style & ES_READONLY);
    if (dw_style & ES_PASSWORD) setPassword(true);
    setSelectionAlwaysShown(dw_style & ES_NOHIDESEL);
    setFocusPolicy((dw_style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
  }

  QString text() const override { return LineEditor::text(); }
  void setText(const QString& text) override { LineEditor::setText(text); }
  void applyFont(const QFont& font) override {
    setFont(font);
    FitLineToHeight();
  }

  LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    const QString& current = LineEditor::text();
    switch (message) {
      case EM_GETSEL:
        return AnswerSelection(CharOffsetToByteOffset(current, selectionStart()),
                               CharOffsetToByteOffset(current, selectionEnd()), wParam, lParam);
      case EM_SETSEL: {
        int start = static_cast<int>(static_cast<LONG>(wParam));
        int end = static_cast<int>(static_cast<LONG>(lParam));
        if (start == -1) {
          deselect();
          return 0;
        }
        int length = static_cast<int>(current.size());
        int from = start < 0 ? length : std::min(ByteOffsetToCharOffset(current, start), length);
        int to = end < 0 ? length : std::min(ByteOffsetToCharOffset(current, end), length);
        setSelection(from, to);
        return 0;
      }
      case EM_REPLACESEL:
        // Replacing the selection is the program's doing and not held to the limit.
        insert(FromGbk(reinterpret_cast<const char*>(lParam)));
        return 0;
      case EM_SCROLLCARET:
        return TRUE;
      case EM_LIMITTEXT:
      case EM_GETLIMITTEXT:
      case EM_SETREADONLY:
        return AnswerLimitOrReadOnly(this, dwStyle, limit_, message, wParam);
      case EM_GETLINECOUNT:
        return 1;
      case EM_LINEINDEX:
        return 0;
      case EM_LINELENGTH:
      case WM_GETTEXTLENGTH:
        return bytes_;
      case EM_GETLINE: {
        std::string gbk = ToGbk(current);
        WORD size = *reinterpret_cast<WORD*>(lParam);
        size_t n = std::min<size_t>(gbk.size(), size);
        std::memcpy(reinterpret_cast<char*>(lParam), gbk.data(), n);
        return static_cast<LRESULT>(n);
      }
      case WM_COPY:
      case WM_CUT:
        if (hasSelectedText()) {
          SetClipboardText(ToGbk(selectedText()));
          if (message == WM_CUT && !isReadOnly()) del();
        }
        return 0;
      case WM_PASTE:
        if (!isReadOnly()) Paste();
        return 0;
      case WM_CLEAR:
        if (!isReadOnly()) del();
        return 0;
      case WM_UNDO:
        undo();
        return TRUE;
      default:
        return Window::DefaultProc(message, wParam, lParam);
    }
  }

  UINT DialogCode(const MSG*) const override {
    return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
  }

 protected:
  // Typing, deleting and pasting keep within the byte limit, and with
  // ES_NUMBER insert digits only.
  bool AcceptsUserEdit(int from, int to, QStringView inserted) const override {
    if (digitsOnly_ &&
        !std::all_of(inserted.begin(), inserted.end(), [](QChar c) { return c.isDigit(); }))
      return false;
    if (inserted.empty()) return true;
    const QStringView removed = QStringView(LineEditor::text()).sliced(from, to - from);
    return bytes_ - SpanBytes(removed) + SpanBytes(inserted) <= limit_;
  }
  void TextReplaced(int, QStringView removed, QStringView inserted) override {
    bytes_ += SpanBytes(inserted) - SpanBytes(removed);
    NotifyParent(EN_CHANGE);
  }
  // Ctrl+C/X/V go through the clipboard seam, as WM_COPY and friends do.
  void CopyToClipboard() override { DefaultProc(WM_COPY, 0, 0); }
  void CutToClipboard() override { DefaultProc(WM_CUT, 0, 0); }
  void PasteFromClipboard() override { DefaultProc(WM_PASTE, 0, 0); }

  void resizeEvent(QResizeEvent* event) override {
    LineEditor::resizeEvent(event);
    FitLineToHeight();
  }

 private:
  static int SpanBytes(QStringView span) {
    return span.empty() ? 0 : static_cast<int>(ToGbk(span.toString()).size());
  }

  // A line taller than the edit (宋体's substitute in an edit nine dialog units
  // high: a 12-pixel cell in 10 pixels) is centred on its whole cell, which
  // leaves the digits on the bottom edge, as the substitute's baseline lies a
  // pixel lower in the cell than 宋体's. Lift the line towards centring the
  // digits, by at most one pixel into the frame's inner edge, so the text
  // sits where the template's font puts it.
  void FitLineToHeight() {
    const int content = contentsRectInFrame().height();
    const QFontMetrics metrics(font());
    int lift = 0;
    if (metrics.height() > content) {
      const int line_top = (content - metrics.height() + 1) / 2;  // where the line is centred
      const QRect digits = metrics.tightBoundingRect(QStringLiteral("0123456789"));
      const int digits_bottom = line_top + metrics.ascent() + digits.bottom();
      const int centred_bottom = (content + digits.height()) / 2 - 1;
      lift = std::clamp(digits_bottom - centred_bottom, 0, 1);
    }
    setTextMargins(QMargins(0, -lift, 0, lift));
  }

  // Inserts as much of the clipboard's text as the limit leaves room for.
  void Paste() {
    const std::string pasted = ClipboardText();
    const int kept = bytes_ - SpanBytes(selectedText());
    const std::string_view fitting = FittingStart(pasted, limit_ - kept);
    if (!fitting.empty()) replaceByUser(selectionStart(), selectionEnd(), FromGbk(fitting));
  }

  int limit_ = kDefaultEditLimit;
  int bytes_ = 0;
  bool digitsOnly_;
};

// Character positions of the Qt text and byte positions of its "\r\n" form.
int EditBytes(const QString& text, int char_offset) {
  return static_cast<int>(ToEditText(text.left(char_offset)).size());
}
int EditChars(const QString& text, int byte_offset) {
  int bytes = 0;
  for (int i = 0; i < text.size(); ++i) {
    int width = text[i] == QChar('\n') ? 2 : static_cast<int>(ToGbk(QString(text[i])).size());
    if (bytes + width > byte_offset) return i;
    bytes += width;
  }
  return static_cast<int>(text.size());
}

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
                     [this](int position, int, int added) { NoteChange(position, added); });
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
    const int width = fontMetrics().horizontalAdvance(character == QChar('\n') ? QChar(' ') : character);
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
    if (HasLimit()) accepted_ = text;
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
        accepted_ = HasLimit() ? text() : QString();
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
    const bool in_piece = pieces_ && (SpansBlocks() || (ContinuesLine(textCursor().block()) &&
                                                        text.contains(QChar('\n'))));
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
      c.endEditBlock();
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
    if (isReadOnly() && event->key() != Qt::Key_Left && event->key() != Qt::Key_Right)
      return false;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    QTextCursor c = textCursor();
    if (c.hasSelection() && JoinedRange(*document(), c.selectionStart(), c.selectionEnd()).isEmpty()) {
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
          moved.movePosition(left ? QTextCursor::Left : QTextCursor::Right,
                             (modifiers & Qt::ShiftModifier) ? QTextCursor::KeepAnchor
                                                             : QTextCursor::MoveAnchor);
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
    c.endEditBlock();
    setTextCursor(c);
    ensureCursorVisible();
    RepieceChange();
  }
  void RemoveSelection() { ReplaceSelection(); }
  // Whether a key replaces or deletes the selection.
  static bool EditsSelection(const QKeyEvent* event) {
    switch (event->key()) {
      case Qt::Key_Backspace:
      case Qt::Key_Delete:
      case Qt::Key_Return:
      case Qt::Key_Enter:
        return true;
      default: {
        const QString typed = event->text();
        return !typed.isEmpty() && typed[0].isPrint() &&
               !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
      }
    }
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
    QString now = text();
    if (static_cast<int>(EditText().size()) > limit_) {
      // Typing beyond the limit is refused, as the control does it.
      int position = std::min(TextPositionOf(textCursor().position()),
                              static_cast<int>(accepted_.size()));
      settingText_ = true;
      Fill(accepted_);
      QTextCursor c = textCursor();
      c.setPosition(DocumentPositionOf(std::min(position, static_cast<int>(accepted_.size()))));
      setTextCursor(c);
      settingText_ = false;
      NotifyParent(EN_MAXTEXT);
      return;
    }
    accepted_ = now;
    NotifyParent(EN_CHANGE);
  }

  int limit_ = kDefaultEditLimit;
  bool settingText_ = false;
  bool pieces_ = false;     // some line is held in pieces
  bool repiecing_ = false;  // cutting pieces, which changes no text
  bool changed_ = false;
  int changedFrom_ = 0;
  int changedTo_ = 0;
  QString accepted_;  // the last text within the limit
  mutable std::string editText_;
  mutable bool editTextKnown_ = false;
};

// What screen readers see of a multi-line edit: its text as the program has
// it (the breaks of long lines' pieces left out), with the caret, the
// selection, the characters' rectangles, and editing through the bus.
class EditMultiAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
 public:
  explicit EditMultiAccessible(EditMultiWindow* edit)
      : QAccessibleWidget(edit, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return edit()->text();
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = edit()->isReadOnly();
    state.editable = !edit()->isReadOnly();
    state.multiLine = true;
    state.selectableText = true;
    return state;
  }

  // The text interface.
  void selection(int index, int* start, int* end) const override {
    const bool there = index == 0 && edit()->textCursor().hasSelection();
    *start = there ? edit()->TextSelectionStart() : 0;
    *end = there ? edit()->TextSelectionEnd() : 0;
  }
  int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }
  void addSelection(int start, int end) override { Select(start, end); }
  void removeSelection(int index) override {
    if (index == 0) Select(cursorPosition(), cursorPosition());
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0) Select(start, end);
  }
  int cursorPosition() const override { return edit()->TextCaret(); }
  void setCursorPosition(int position) override { Select(position, position); }
  QString text(int start, int end) const override {
    const QString all = edit()->text();
    start = std::clamp(start, 0, static_cast<int>(all.size()));
    end = std::clamp(end, start, static_cast<int>(all.size()));
    return all.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(edit()->text().size()); }
  QRect characterRect(int offset) const override {
    const QRect rect = edit()->TextCharacterRect(offset);
    return QRect(edit()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return edit()->TextOffsetAt(edit()->viewport()->mapFromGlobal(point));
  }
  void scrollToSubstring(int start, int end) override {
    Select(end, end);
    Select(start, start);
  }
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return QString();
  }

  // The editable text interface.
  void deleteText(int start, int end) override { edit()->ReplaceText(start, end, QString()); }
  void insertText(int offset, const QString& text) override {
    edit()->ReplaceText(offset, offset, text);
  }
  void replaceText(int start, int end, const QString& text) override {
    edit()->ReplaceText(start, end, text);
  }

 private:
  EditMultiWindow* edit() const { return static_cast<EditMultiWindow*>(widget()); }
  void Select(int start, int end) {
    const int length = characterCount();
    edit()->SelectText(std::clamp(start, 0, length), std::clamp(end, 0, length));
    edit()->ensureCursorVisible();
  }
};

QAccessibleInterface* ForMultiLineEdit(const QString&, QObject* object) {
  auto* edit = dynamic_cast<EditMultiWindow*>(object);
  return edit ? new EditMultiAccessible(edit) : nullptr;
}

// Rich edit: a default and a selection character format; text replaced at the
// selection takes the selection format. Its lines are as tall as their raised
// characters need (RichEditLayout).
class RichEditWindow : public QTextEdit, public Window {
 public:
  RichEditWindow(QWidget* parent, DWORD dw_style, DWORD dw_ex_style)
      : QTextEdit(parent), Window(this, "RichEdit20A") {
    document()->setDocumentLayout(layout_ = new RichEditLayout(document()));
    setAcceptRichText(false);
    setLineWrapMode((dw_style & (ES_AUTOHSCROLL | WS_HSCROLL)) ? QTextEdit::NoWrap
                                                               : QTextEdit::WidgetWidth);
    scrollsVertically_ = (dw_style & WS_VSCROLL) != 0;
    setVerticalScrollBarPolicy(scrollsVertically_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy((dw_style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded
                                                         : Qt::ScrollBarAlwaysOff);
    if (!((dw_style & WS_BORDER) || (dw_ex_style & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)))) {
      setFrameStyle(QFrame::NoFrame);
    }
    setReadOnly(dw_style & ES_READONLY);
    setTabChangesFocus(true);
    document()->setDocumentMargin(1);
    setFocusPolicy((dw_style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    defaultFormat_.cbSize = sizeof(CHARFORMAT);
    defaultFormat_.dwMask = CFM_SIZE | CFM_FACE | CFM_CHARSET | CFM_OFFSET | CFM_COLOR | CFM_BOLD;
    defaultFormat_.dwEffects = CFE_AUTOCOLOR;
    defaultFormat_.yHeight = 200;
    std::strcpy(defaultFormat_.szFaceName, "\313\316\314\345");  // 宋体 in GBK
    selectionFormat_ = defaultFormat_;
  }

  QString text() const override { return toPlainText(); }
  void setText(const QString& text) override {
    clear();
    QTextCursor c(document());
    c.insertText(text, ToQtCharFormat(defaultFormat_));
    // Fitted once the events of the moment are handled: a text cleared to be
    // filled again at once keeps its bar standing in between.
    QTimer::singleShot(0, this, [this] { FitScrollBar(); });
  }
  void applyFont(const QFont& font) override { setFont(font); }

  LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case EM_SETCHARFORMAT: {
        const CHARFORMAT* format = reinterpret_cast<const CHARFORMAT*>(lParam);
        if (wParam & SCF_SELECTION) {
          MergeCharFormat(selectionFormat_, *format);
          QTextCursor c = textCursor();
          if (c.hasSelection()) {
            ChangeCharFormat(*document(), c.selectionStart(), c.selectionEnd(), *format,
                             defaultFormat_);
          }
        } else {
          MergeCharFormat(defaultFormat_, *format);
          if (wParam & SCF_ALL) {
            ChangeCharFormat(*document(), 0, document()->characterCount(), *format, defaultFormat_);
          }
          if (!textCursor().hasSelection() && document()->isEmpty())
            selectionFormat_ = defaultFormat_;
        }
        return TRUE;
      }
      case EM_GETCHARFORMAT: {
        CHARFORMAT* answer = reinterpret_cast<CHARFORMAT*>(lParam);
        QTextCursor c = textCursor();
        if (!(wParam & SCF_SELECTION)) {
          *answer = defaultFormat_;
        } else if (c.hasSelection()) {
          *answer =
              CharFormatOfRange(*document(), c.selectionStart(), c.selectionEnd(), defaultFormat_);
        } else {
          *answer = selectionFormat_;
        }
        return static_cast<LRESULT>(answer->dwMask);
      }
      case EM_REPLACESEL: {
        QTextCursor c = textCursor();
        c.insertText(FromEditText(reinterpret_cast<const char*>(lParam)),
                     ToQtCharFormat(selectionFormat_));
        setTextCursor(c);
        return 0;
      }
      case EM_REPLACESELRUNS:
        ReplaceSelectionWithRuns(*reinterpret_cast<const RUNSREPLACEMENT*>(lParam));
        return 0;
      case EM_SETSEL:
      case EM_EXSETSEL: {
        int start, end;
        if (message == EM_EXSETSEL) {
          const CHARRANGE* range = reinterpret_cast<const CHARRANGE*>(lParam);
          start = range->cpMin;
          end = range->cpMax;
        } else {
          start = static_cast<int>(static_cast<LONG>(wParam));
          end = static_cast<int>(static_cast<LONG>(lParam));
        }
        int length = static_cast<int>(toPlainText().size());
        QTextCursor c = textCursor();
        c.setPosition(start < 0 ? length : std::min(start, length));
        c.setPosition(end < 0 ? length : std::min(end, length), QTextCursor::KeepAnchor);
        setTextCursor(c);
        ShowLineOfCaret();
        return 0;
      }
      case EM_GETSEL:
        return AnswerSelection(textCursor().selectionStart(), textCursor().selectionEnd(), wParam,
                               lParam);
      case EM_EXGETSEL: {
        CHARRANGE* range = reinterpret_cast<CHARRANGE*>(lParam);
        range->cpMin = textCursor().selectionStart();
        range->cpMax = textCursor().selectionEnd();
        return 0;
      }
      case WM_SETTEXT:
        setText(FromEditText(lParam ? reinterpret_cast<const char*>(lParam) : ""));
        return TRUE;
      case WM_GETTEXT:
        return CopyOut(ToEditText(toPlainText()), wParam, lParam);
      case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(ToEditText(toPlainText()).size());
      case WM_COPY:
        if (textCursor().hasSelection()) {
          SetClipboardText(
              ToEditText(textCursor().selectedText().replace(QChar(0x2029), QChar('\n'))));
        }
        return 0;
      default:
        return Window::DefaultProc(message, wParam, lParam);
    }
  }

  UINT DialogCode(const MSG*) const override {
    return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
  }

 private:
  // Replaces the selection with the runs' text in one edit, so the document
  // is laid out once. Runs share a handful of formats, each converted once.
  void ReplaceSelectionWithRuns(const RUNSREPLACEMENT& replacement) {
    std::vector<std::pair<const CHARFORMAT*, QTextCharFormat>> formats;
    auto qt_format = [&formats](const CHARFORMAT* format) -> const QTextCharFormat& {
      for (const auto& known : formats) {
        if (known.first == format) return known.second;
      }
      formats.emplace_back(format, ToQtCharFormat(*format));
      return formats.back().second;
    };
    StandScrollBar();
    QTextCursor c = textCursor();
    c.beginEditBlock();
    c.removeSelectedText();
    const char* text = replacement.text;
    for (LONG i = 0; i < replacement.runCount; ++i) {
      const TEXTRUN& run = replacement.runs[i];
      c.insertText(FromEditText(std::string_view(text, static_cast<size_t>(run.length))),
                   qt_format(run.format));
      text += run.length;
    }
    c.endEditBlock();
    setTextCursor(c);
    FitScrollBar();
  }

  // Qt brings the caret's own rows into view; the line it stands on may rise
  // above them for its raised characters, and comes into view whole.
  void ShowLineOfCaret() {
    const QRectF line = layout_->LineBoxAt(textCursor().position());
    QScrollBar* bar = verticalScrollBar();
    if (line.isEmpty()) return;
    if (line.top() <= document()->documentMargin()) {
      bar->setValue(bar->minimum());
    } else if (line.top() < bar->value()) {
      bar->setValue(static_cast<int>(std::floor(line.top())));
    } else if (line.bottom() > bar->value() + viewport()->height()) {
      bar->setValue(static_cast<int>(std::ceil(line.bottom())) - viewport()->height());
    }
  }

  // A vertical scroll bar that appears only once a long text is laid out
  // narrows the view and has the text laid out again, and Qt lays it out once
  // more when a needed bar changes from "as needed" to "always": so the bar
  // stands before a replacement (the text laid out again for it is the one
  // about to be replaced) and keeps standing while the text needs it.
  void StandScrollBar() {
    if (scrollsVertically_) setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  }
  void FitScrollBar() {
    if (!scrollsVertically_) return;
    bool needed = document()->size().height() > viewport()->height();
    setVerticalScrollBarPolicy(needed ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
  }

  RichEditLayout* layout_ = nullptr;  // owned by the document
  CHARFORMAT defaultFormat_{};
  CHARFORMAT selectionFormat_{};
  bool scrollsVertically_ = false;
};

}  // namespace

Window* NewEdit(QWidget* parent, DWORD dw_style, DWORD dw_ex_style) {
  static const bool accessible = [] {
    QAccessible::installFactory(ForMultiLineEdit);
    return true;
  }();
  (void)accessible;
  const bool wraps = !(dw_style & (ES_AUTOHSCROLL | WS_HSCROLL));
  if ((dw_style & ES_MULTILINE) && (dw_style & ES_READONLY) && !wraps)
    return NewReadOnlyMultiLineEdit(parent, dw_style, dw_ex_style);
  if (dw_style & ES_MULTILINE) return new EditMultiWindow(parent, dw_style, dw_ex_style);
  return new EditLineWindow(parent, dw_style, dw_ex_style);
}

Window* NewRichEdit(QWidget* parent, DWORD dw_style, DWORD dw_ex_style) {
  return new RichEditWindow(parent, dw_style, dw_ex_style);
}

}  // namespace mfc::native
