// SPDX-License-Identifier: GPL-3.0-or-later
// The window classes of the framework: each class's factory, defined beside
// the class, and the table that maps a class name to it.
#ifndef PLATFORM_MFC_NATIVE_WINDOW_CLASSES_H
#define PLATFORM_MFC_NATIVE_WINDOW_CLASSES_H

#include "platform/mfc/native/window.h"

namespace mfc::native {

using WindowFactory = Window* (*)(QWidget* parent, DWORD style, DWORD exStyle);

struct WindowClass {
  const char* name;
  WindowFactory make;
};

// The registered class of that name, or nullptr.
const WindowClass* FindWindowClass(const char* className);

Window* NewStatic(QWidget* parent, DWORD dwStyle);
Window* NewButton(QWidget* parent, DWORD dwStyle);
Window* NewEdit(QWidget* parent, DWORD dwStyle, DWORD dwExStyle);
Window* NewRichEdit(QWidget* parent, DWORD dwStyle, DWORD dwExStyle);
Window* NewListBox(QWidget* parent, DWORD dwStyle, DWORD dwExStyle);
// A list box that keeps no lines (LBS_NODATA): no_data_list_box.h.
Window* NewNoDataListBox(QWidget* parent, DWORD dwStyle, DWORD dwExStyle);
Window* NewComboBox(QWidget* parent, DWORD dwStyle);
Window* NewListView(QWidget* parent, DWORD dwStyle, DWORD dwExStyle);
Window* NewUpDown(QWidget* parent);
Window* NewToolbar(QWidget* parent);
Window* NewTooltip(QWidget* owner);
Window* NewDialog(QWidget* parent, DWORD dwStyle);
Window* NewView(QWidget* parent, DWORD dwExStyle);
Window* NewFrame(QWidget* parent, DWORD dwStyle);

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_WINDOW_CLASSES_H
