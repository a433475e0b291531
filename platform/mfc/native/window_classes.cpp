// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/window_classes.h"

#include <cstring>

#include "platform/mfc/native/progress_timers.h"
#include "platform/mfc/native/window_operations.h"

namespace mfc::native {
namespace {

// Maps a window class name to the function that makes its window: the lookup scans this table, and
// creation calls the factory of the entry found. Factories that need fewer arguments are wrapped
// in lambdas without captures, which convert to the plain function pointer WindowFactory; those
// with its full signature stand here directly. An argument a wrapper leaves unnamed is dropped, so
// the extended style does not reach NewButton.
const WindowClass kWindowClasses[] = {
    {"Static", [](QWidget* parent, DWORD style, DWORD) { return NewStatic(parent, style); }},
    {"Button", [](QWidget* parent, DWORD style, DWORD) { return NewButton(parent, style); }},
    {"Edit", NewEdit},
    {"ListBox",
     [](QWidget* parent, DWORD style, DWORD ex_style) {
       // Both kinds share the name "ListBox"; the style at creation settles which one is made.
       return (style & LBS_NODATA) ? NewNoDataListBox(parent, style, ex_style)
                                   : NewListBox(parent, style, ex_style);
     }},
    {"ComboBox", [](QWidget* parent, DWORD style, DWORD) { return NewComboBox(parent, style); }},
    {"SysListView32", NewListView},
    {"msctls_updown32", [](QWidget* parent, DWORD, DWORD) { return NewUpDown(parent); }},
    {"msctls_progress32", [](QWidget* parent, DWORD, DWORD) { return NewProgressBar(parent); }},
    {"RichEdit20A", NewRichEdit},
    {"ToolbarWindow32", [](QWidget* parent, DWORD, DWORD) { return NewToolbar(parent); }},
    {"tooltips_class32", [](QWidget* owner, DWORD, DWORD) { return NewTooltip(owner); }},
    {"#32770", [](QWidget* parent, DWORD style, DWORD) { return NewDialog(parent, style); }},
    {"AfxFrameOrView",
     [](QWidget* parent, DWORD, DWORD ex_style) { return NewView(parent, ex_style); }},
    {"AfxFrame", [](QWidget* parent, DWORD style, DWORD) { return NewFrame(parent, style); }},
};

}  // namespace

const WindowClass* FindWindowClass(const char* class_name) {
  for (const WindowClass& window_class : kWindowClasses) {
    // The comparison is exact, so "button" does not find "Button". The result points into the
    // static table and is not the caller's to free.
    if (std::strcmp(window_class.name, class_name) == 0) return &window_class;
  }
  return nullptr;
}

Window* CreateWindowOfClass(const char* class_name, QWidget* parent, DWORD style, DWORD ex_style) {
  const WindowClass* window_class = FindWindowClass(class_name);
  return window_class ? window_class->make(parent, style, ex_style) : nullptr;
}

}  // namespace mfc::native
