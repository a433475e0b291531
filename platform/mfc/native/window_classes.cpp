// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/window_classes.h"

#include <cstring>

#include "platform/mfc/native/progress_timers.h"
#include "platform/mfc/native/window_operations.h"

namespace mfc::native {
namespace {

const WindowClass kWindowClasses[] = {
    {"Static", [](QWidget* parent, DWORD style, DWORD) { return NewStatic(parent, style); }},
    {"Button", [](QWidget* parent, DWORD style, DWORD) { return NewButton(parent, style); }},
    {"Edit", NewEdit},
    {"ListBox",
     [](QWidget* parent, DWORD style, DWORD exStyle) {
       return (style & LBS_NODATA) ? NewNoDataListBox(parent, style, exStyle)
                                   : NewListBox(parent, style, exStyle);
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
     [](QWidget* parent, DWORD, DWORD exStyle) { return NewView(parent, exStyle); }},
    {"AfxFrame", [](QWidget* parent, DWORD style, DWORD) { return NewFrame(parent, style); }},
};

}  // namespace

const WindowClass* FindWindowClass(const char* className) {
  for (const WindowClass& windowClass : kWindowClasses) {
    if (std::strcmp(windowClass.name, className) == 0) return &windowClass;
  }
  return nullptr;
}

Window* CreateWindowOfClass(const char* className, QWidget* parent, DWORD style, DWORD exStyle) {
  const WindowClass* windowClass = FindWindowClass(className);
  return windowClass ? windowClass->make(parent, style, exStyle) : nullptr;
}

}  // namespace mfc::native
