// SPDX-License-Identifier: GPL-3.0-or-later
// The window classes of the framework: each class's factory, defined beside
// the class, and the table that maps a class name to it.
#ifndef PLATFORM_MFC_NATIVE_WINDOW_CLASSES_H
#define PLATFORM_MFC_NATIVE_WINDOW_CLASSES_H

#include "platform/mfc/native/window.h"

namespace mfc::native {

using WindowFactory = Window* (*)(QWidget* parent, DWORD style, DWORD ex_style);

struct WindowClass {
  const char* name;
  WindowFactory make;
};

// The registered class of that name, or nullptr.
const WindowClass* FindWindowClass(const char* class_name);

Window* NewStatic(QWidget* parent, DWORD dw_style);
Window* NewButton(QWidget* parent, DWORD dw_style);
Window* NewEdit(QWidget* parent, DWORD dw_style, DWORD dw_ex_style);
// The read-only multi-line edit that does not wrap, for texts of any length:
// read_only_edit_window.cpp.
Window* NewReadOnlyMultiLineEdit(QWidget* parent, DWORD dw_style, DWORD dw_ex_style);
Window* NewRichEdit(QWidget* parent, DWORD dw_style, DWORD dw_ex_style);
Window* NewListBox(QWidget* parent, DWORD dw_style, DWORD dw_ex_style);
// A list box that keeps no lines (LBS_NODATA): no_data_list_box.h.
Window* NewNoDataListBox(QWidget* parent, DWORD dw_style, DWORD dw_ex_style);
Window* NewComboBox(QWidget* parent, DWORD dw_style);
Window* NewListView(QWidget* parent, DWORD dw_style, DWORD dw_ex_style);
Window* NewUpDown(QWidget* parent);
Window* NewToolbar(QWidget* parent);
Window* NewTooltip(QWidget* owner);
Window* NewDialog(QWidget* parent, DWORD dw_style);
Window* NewView(QWidget* parent, DWORD dw_ex_style);
Window* NewFrame(QWidget* parent, DWORD dw_style);

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_WINDOW_CLASSES_H
