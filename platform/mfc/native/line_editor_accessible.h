// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers see of a LineEditor: an editable text with its caret
// and selection, which they may also change.
#ifndef PLATFORM_MFC_NATIVE_LINE_EDITOR_ACCESSIBLE_H
#define PLATFORM_MFC_NATIVE_LINE_EDITOR_ACCESSIBLE_H

namespace mfc::native {

// Makes Qt's accessibility answer for every LineEditor (once per program).
void InstallLineEditorAccessibility();

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_LINE_EDITOR_ACCESSIBLE_H
