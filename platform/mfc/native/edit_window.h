// SPDX-License-Identifier: GPL-3.0-or-later
// What the edit windows share: the single-line edit (edit_line_window.cpp),
// the multi-line edit (edit_multi_window.cpp) and the rich edit
// (rich_edit_window.cpp). NewEdit (edit_window.cpp) chooses between the
// first two by the style.
#ifndef PLATFORM_MFC_NATIVE_EDIT_WINDOW_H
#define PLATFORM_MFC_NATIVE_EDIT_WINDOW_H

#include <QPlainTextEdit>
#include <QTextOption>
#include <string_view>

#include "platform/mfc/native/edit_answers.h"
#include "platform/mfc/native/line_editor.h"
#include "platform/mfc/native/window.h"
#include "platform/mfc/native/window_operations.h"

namespace mfc::native {

// Qt looks for a word boundary all along a line that has none, which makes
// laying out a long text without spaces quadratic. Such a text is broken
// wherever the width ends, as the system's edit control breaks it; a text with
// spaces is broken at them.
QTextOption::WrapMode WrapModeFor(const QString& text);

void SetReadOnly(LineEditor* edit, bool read_only);

// A read-only multi-line edit keeps its caret: the keys move it along the
// text, scrolling to it, and Shift selects, as in any edit; only the text
// cannot change.
void SetReadOnly(QPlainTextEdit* edit, bool read_only);

// The longest start of a GBK edit text that takes at most room bytes, cutting
// neither a two-byte character nor a "\r\n" line break.
std::string_view FittingStart(std::string_view gbk, int room);

// Character positions of the Qt text and byte positions of its "\r\n" form.
int EditBytes(const QString& text, int char_offset);

int EditChars(const QString& text, int byte_offset);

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

Window* NewEditLineWindow(QWidget* parent, DWORD dw_style, DWORD dw_ex_style);
Window* NewEditMultiWindow(QWidget* parent, DWORD dw_style, DWORD dw_ex_style);

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_EDIT_WINDOW_H
