// SPDX-License-Identifier: GPL-3.0-or-later
// The read-only multi-line edit that does not wrap, on ReadOnlyTextView: it
// answers the program's messages as the other edits do, in GBK bytes with
// "\r\n" line breaks, and its text and positions cost the same to set, show
// and read at any length.
//
// It cannot be made editable: EM_SETREADONLY with FALSE is refused (answers
// FALSE) and it stays read-only, since the program creates these edits to
// show results and never hands them to the user to type into.
#include <algorithm>
#include <string>

#include "platform/mfc/native/clipboard.h"
#include "platform/mfc/native/edit_answers.h"
#include "platform/mfc/native/edit_offsets.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/native/text_view.h"
#include "platform/mfc/native/window_classes.h"

namespace mfc::native {
namespace {

class ReadOnlyEditWindow : public ReadOnlyTextView, public Window {
 public:
  ReadOnlyEditWindow(QWidget* parent, DWORD dw_style, DWORD dw_ex_style)
      : ReadOnlyTextView(parent), Window(this, "Edit") {
    setVerticalScrollBarPolicy((dw_style & WS_VSCROLL) ? Qt::ScrollBarAlwaysOn
                                                       : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy((dw_style & WS_HSCROLL) ? Qt::ScrollBarAlwaysOn
                                                         : Qt::ScrollBarAlwaysOff);
    if (!((dw_style & WS_BORDER) || (dw_ex_style & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE))))
      setFrameStyle(QFrame::NoFrame);
    ApplyReadOnlyLook(this, true);
    setFocusPolicy((dw_style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
  }

  QString text() const override { return ReadOnlyTextView::text(); }
  // Setting the text of a multi-line edit sends no EN_CHANGE.
  void setText(const QString& text) override {
    ReadOnlyTextView::setText(text);
    TextChanged();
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
      case EM_GETSEL:
        return AnswerSelection(Offsets().BytesBefore(selectionStart()),
                               Offsets().BytesBefore(selectionEnd()), wParam, lParam);
      case EM_SETSEL:
        SetSelectionInBytes(static_cast<int>(static_cast<LONG>(wParam)),
                            static_cast<int>(static_cast<LONG>(lParam)));
        return 0;
      case EM_REPLACESEL:
        // The program's doing: not held to the limit, and told as a change.
        replaceSelection(FromEditText(reinterpret_cast<const char*>(lParam)));
        TextChanged();
        NotifyParent(EN_CHANGE);
        return 0;
      case EM_SCROLLCARET:
        scrollToCaret();
        return TRUE;
      case EM_LIMITTEXT:
        limit_ = wParam == 0 ? kNoEditLimit : static_cast<int>(wParam);
        return 0;
      case EM_GETLIMITTEXT:
        return limit_;
      case EM_SETREADONLY:
        return wParam != 0;
      case EM_GETLINECOUNT:
        return lineCount();
      case EM_LINEINDEX: {
        const int line = static_cast<int>(static_cast<LONG>(wParam));
        if (line >= lineCount()) return -1;
        return Offsets().BytesBefore(lineStart(line < 0 ? lineOf(cursorPosition()) : line));
      }
      case WM_COPY:
        if (hasSelectedText()) SetClipboardText(ToEditText(selectedText()));
        return 0;
      case WM_CUT:
      case WM_PASTE:
      case WM_CLEAR:
        return 0;  // nothing of a read-only text can be cut, pasted over or cleared
      default:
        return Window::DefaultProc(message, wParam, lParam);
    }
  }

  UINT DialogCode(const MSG*) const override {
    return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
  }

 protected:
  // Ctrl+C and Ctrl+Insert copy as WM_COPY does, through the clipboard seam.
  void CopyToClipboard() override { DefaultProc(WM_COPY, 0, 0); }

 private:
  // EM_SETSEL: -1 as the start deselects, a negative end is the text's end.
  void SetSelectionInBytes(int start, int end) {
    if (start == -1) return setSelection(cursorPosition(), cursorPosition());
    const int length = static_cast<int>(text().size());
    setSelection(start < 0 ? length : Offsets().PositionOf(start),
                 end < 0 ? length : Offsets().PositionOf(end));
  }

  void TextChanged() {
    editTextKnown_ = false;
    offsetsKnown_ = false;
  }

  // The text as the program reads it, made once after each change, however
  // often it is read (every exchange of a page's fields reads it).
  const std::string& EditText() const {
    if (!editTextKnown_) {
      editText_ = ToEditText(text());
      editTextKnown_ = true;
    }
    return editText_;
  }
  // The byte offsets, counted once after each change the first time the
  // program asks for a position.
  const EditOffsets& Offsets() const {
    if (!offsetsKnown_) {
      offsets_.Index(text());
      offsetsKnown_ = true;
    }
    return offsets_;
  }

  int limit_ = kDefaultEditLimit;
  mutable std::string editText_;
  mutable bool editTextKnown_ = false;
  mutable EditOffsets offsets_;
  mutable bool offsetsKnown_ = false;
};

}  // namespace

Window* NewReadOnlyMultiLineEdit(QWidget* parent, DWORD dw_style, DWORD dw_ex_style) {
  return new ReadOnlyEditWindow(parent, dw_style, dw_ex_style);
}

}  // namespace mfc::native
