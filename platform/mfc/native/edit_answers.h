// SPDX-License-Identifier: GPL-3.0-or-later
// What every kind of edit control answers alike: its text copied out to the
// program's buffer, its selection as EM_GETSEL gives it, its default and
// unlimited byte limits, and the look of a read-only edit.
#ifndef PLATFORM_MFC_NATIVE_EDIT_ANSWERS_H
#define PLATFORM_MFC_NATIVE_EDIT_ANSWERS_H

#include <QWidget>
#include <string>

#include "platform/mfc/native/handles.h"

namespace mfc::native {

// The limit of a new edit, and the one EM_LIMITTEXT with 0 sets.
inline constexpr int kDefaultEditLimit = 30000;
inline constexpr int kNoEditLimit = 0x7FFFFFFE;

// Copies the GBK text into the program's buffer of size bytes, cut to fit
// and closed with a zero: WM_GETTEXT's answer, the bytes copied.
LRESULT CopyOut(const std::string& gbk, WPARAM size, LPARAM buffer);

// EM_GETSEL's answer: the byte offsets stored where wParam and lParam point
// (when they do), and both in one value.
LRESULT AnswerSelection(int start, int end, WPARAM wParam, LPARAM lParam);

// A read-only edit shows the face colour behind its text, as the system's does.
void ApplyReadOnlyLook(QWidget* widget, bool read_only);

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_EDIT_ANSWERS_H
