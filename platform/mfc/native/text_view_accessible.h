// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers see of a ReadOnlyTextView: a read-only text with its
// caret, selection, characters and their rectangles, read by line, word or
// character around any offset without copying the whole text.
#ifndef PLATFORM_MFC_NATIVE_TEXT_VIEW_ACCESSIBLE_H
#define PLATFORM_MFC_NATIVE_TEXT_VIEW_ACCESSIBLE_H

namespace mfc::native {

// Makes Qt's accessibility answer for every ReadOnlyTextView (once per program).
void InstallTextViewAccessibility();

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_TEXT_VIEW_ACCESSIBLE_H
