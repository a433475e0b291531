// SPDX-License-Identifier: GPL-3.0-or-later
// Edit controls: single-line (LineEditor), multi-line (QPlainTextEdit; the
// read-only ones that do not wrap are read_only_edit_window.cpp's) and the
// rich edit (QTextEdit). Positions, lengths and limits count bytes of the GBK
// text, line breaks of multi-line edits are "\r\n", as the program sees them.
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
    // The edit scrolls by lines and its last line can come to the top, never
    // above it: a line taller than the edit stays in sight when the caret
    // moves along it.
    QObject::connect(verticalScrollBar(), &QScrollBar::rangeChanged, [this](int, int maximum) {
      const int last_line = std::max(0, document()->lineCount() - 1);
      if (maximum > last_line) verticalScrollBar()->setMaximum(last_line);
    });
  }

  QString text() const override { return toPlainText(); }
  void setText(const QString& text) override {
    // Setting the text of a multi-line edit sends no EN_CHANGE.
    settingText_ = true;
    setWordWrapMode(WrapModeFor(text));
    setPlainText(text);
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
        const QString current = toPlainText();
        QTextCursor c = textCursor();
        return AnswerSelection(EditBytes(current, c.selectionStart()),
                               EditBytes(current, c.selectionEnd()), wParam, lParam);
      }
      case EM_SETSEL: {
        int start = static_cast<int>(static_cast<LONG>(wParam));
        int end = static_cast<int>(static_cast<LONG>(lParam));
        QTextCursor c = textCursor();
        if (start == -1) {
          c.clearSelection();
        } else {
          const QString current = toPlainText();
          int length = static_cast<int>(current.size());
          c.setPosition(start < 0 ? length : EditChars(current, start));
          c.setPosition(end < 0 ? length : EditChars(current, end), QTextCursor::KeepAnchor);
        }
        setTextCursor(c);
        return 0;
      }
      case EM_REPLACESEL:
        insertPlainText(FromEditText(reinterpret_cast<const char*>(lParam)));
        return 0;
      case EM_SCROLLCARET:
        ensureCursorVisible();
        return TRUE;
      case EM_LIMITTEXT:
        AnswerLimitOrReadOnly(this, dwStyle, limit_, message, wParam);
        accepted_ = HasLimit() ? toPlainText() : QString();
        return 0;
      case EM_GETLIMITTEXT:
      case EM_SETREADONLY:
        return AnswerLimitOrReadOnly(this, dwStyle, limit_, message, wParam);
      case EM_GETLINECOUNT:
        return document()->blockCount();
      case EM_LINEINDEX: {
        int line = static_cast<int>(static_cast<LONG>(wParam));
        QTextBlock block = line < 0 ? textCursor().block() : document()->findBlockByNumber(line);
        return block.isValid() ? EditBytes(toPlainText(), block.position()) : -1;
      }
      case WM_COPY:
      case WM_CUT:
        if (textCursor().hasSelection()) {
          QString selected = textCursor().selectedText().replace(QChar(0x2029), QChar('\n'));
          SetClipboardText(ToEditText(selected));
          if (message == WM_CUT && !isReadOnly()) textCursor().removeSelectedText();
        }
        return 0;
      case WM_PASTE:
        if (!isReadOnly()) Paste();
        return 0;
      case WM_CLEAR:
        if (!isReadOnly()) textCursor().removeSelectedText();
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
    QPlainTextEdit::keyPressEvent(event);
  }

 private:
  // Inserts as much of the clipboard's text as the limit leaves room for.
  void Paste() {
    const std::string pasted = ClipboardText();
    if (!HasLimit()) return insertPlainText(FromEditText(pasted));
    QString selected = textCursor().selectedText().replace(QChar(0x2029), QChar('\n'));
    const int kept = static_cast<int>(EditText().size() - ToEditText(selected).size());
    const std::string_view fitting = FittingStart(pasted, limit_ - kept);
    if (!fitting.empty()) insertPlainText(FromEditText(fitting));
  }

  // The text as the program reads it ("\r\n" line breaks, GBK): converted
  // once after each change, however often it is read, so reading a long text
  // back (every exchange of a page's fields does) costs no more than a copy.
  const std::string& EditText() const {
    if (!editTextKnown_) {
      editText_ = ToEditText(toPlainText());
      editTextKnown_ = true;
    }
    return editText_;
  }

  bool HasLimit() const { return limit_ != kNoEditLimit; }

  // An edit without a limit has nothing to check or to restore, so a key
  // costs the same whatever the length of its text.
  void OnTextChanged() {
    editTextKnown_ = false;
    if (settingText_) return;
    if (!HasLimit()) {
      NotifyParent(EN_CHANGE);
      return;
    }
    QString now = toPlainText();
    if (static_cast<int>(EditText().size()) > limit_) {
      // Typing beyond the limit is refused, as the control does it.
      int position = std::min(textCursor().position(), static_cast<int>(accepted_.size()));
      settingText_ = true;
      setPlainText(accepted_);
      QTextCursor c = textCursor();
      c.setPosition(std::min(position, static_cast<int>(accepted_.size())));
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
  QString accepted_;  // the last text within the limit
  mutable std::string editText_;
  mutable bool editTextKnown_ = false;
};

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
  // Their characters are laid out without the shaping pass: for the Latin
  // letters, digits and signs of such texts the glyphs and their places are
  // the same, while thousands of short runs each shaped on their own were
  // most of the layout's time.
  void ReplaceSelectionWithRuns(const RUNSREPLACEMENT& replacement) {
    std::vector<std::pair<const CHARFORMAT*, QTextCharFormat>> formats;
    auto qt_format = [&formats](const CHARFORMAT* format) -> const QTextCharFormat& {
      for (const auto& known : formats) {
        if (known.first == format) return known.second;
      }
      formats.emplace_back(format, ToQtCharFormat(*format));
      formats.back().second.setFontStyleStrategy(QFont::PreferNoShaping);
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
