// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "platform/mfc/native/edit_window.h"
#include "platform/mfc/native/fonts.h"
#include "platform/mfc/native/line_editor.h"
#include "platform/mfc/native/long_line_pieces.h"
#include "platform/mfc/native/rich_edit_layout.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/native/window_classes.h"
#include "platform/mfc/native/window_operations.h"

namespace mfc::native {
namespace {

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

}  // namespace

Window* NewEditLineWindow(QWidget* parent, DWORD dw_style, DWORD dw_ex_style) {
  return new EditLineWindow(parent, dw_style, dw_ex_style);
}

}  // namespace mfc::native
