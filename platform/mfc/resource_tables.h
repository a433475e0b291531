// SPDX-License-Identifier: GPL-3.0-or-later
// The tables that the resource compiler writes for a resource script, and the
// registry through which the window framework finds them at run time. Texts are
// GBK bytes, the program's code page; images keep the bytes of their files.
#ifndef PLATFORM_MFC_RESOURCE_TABLES_H
#define PLATFORM_MFC_RESOURCE_TABLES_H

#include <cstddef>

#include "platform/win32/types.h"

namespace mfc::res {

struct DialogItem {
  int id;
  const char* className;  // "Static", "Button", "Edit", "ListBox", ...
  const char* text;
  int ordinal;  // resource number given instead of a text (pictures, icons); -1 if none
  DWORD style;
  DWORD exStyle;
  short x, y, cx, cy;  // dialog units
};

struct DialogTemplate {
  UINT id;
  DWORD style;
  DWORD exStyle;
  short x, y, cx, cy;
  const char* caption;
  short pointSize;  // 0 when the template names no font
  const char* face;
  short weight;
  bool italic;
  const DialogItem* items;
  int itemCount;
};

struct StringEntry {
  UINT id;
  const char* text;
};

struct MenuItem {
  const char* text;
  UINT id;
  short depth;  // 0 for the items of the menu bar
  bool popup;
  bool separator;
};

struct MenuResource {
  UINT id;
  const MenuItem* items;
  int itemCount;
};

struct ToolbarResource {
  UINT id;
  short buttonWidth, buttonHeight;
  const UINT* commands;  // 0 stands for a separator
  int commandCount;
};

enum class ImageKind { Bitmap, Icon, Cursor };

struct ImageResource {
  UINT id;
  ImageKind kind;
  const unsigned char* bytes;
  std::size_t size;
};

// One initial item of a list or combo box (the DLGINIT resource).
struct DialogInitItem {
  UINT dialogId;
  int controlId;
  UINT message;  // 0x403: add a combo-box string, 0x401: add a list-box string
  const char* text;
};

struct ResourceModule {
  const DialogTemplate* dialogs;
  int dialogCount;
  const StringEntry* strings;
  int stringCount;
  const MenuResource* menus;
  int menuCount;
  const ToolbarResource* toolbars;
  int toolbarCount;
  const ImageResource* images;
  int imageCount;
  const DialogInitItem* initItems;
  int initItemCount;
};

// Called by the compiled tables of every script linked into the program.
void RegisterModule(const ResourceModule* module);

// Look-ups over every registered module; nullptr when absent.
const DialogTemplate* FindDialog(UINT id);
const char* FindString(UINT id);
const MenuResource* FindMenu(UINT id);
const ToolbarResource* FindToolbar(UINT id);
const ImageResource* FindImage(ImageKind kind, UINT id);

// Calls visit(item) for every initial item of the dialog, in script order.
template <typename Visit>
void ForEachInitItem(UINT dialog_id, Visit visit);

int ModuleCount();
const ResourceModule* Module(int index);

template <typename Visit>
void ForEachInitItem(UINT dialog_id, Visit visit) {
  for (int m = 0; m < ModuleCount(); ++m) {
    const ResourceModule* module = Module(m);
    for (int i = 0; i < module->initItemCount; ++i) {
      if (module->initItems[i].dialogId == dialog_id) visit(module->initItems[i]);
    }
  }
}

}  // namespace mfc::res

#endif  // PLATFORM_MFC_RESOURCE_TABLES_H
