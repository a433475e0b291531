// SPDX-License-Identifier: GPL-3.0-or-later
// The context menu every edit shows: undo, cut, copy, paste, delete and
// select all, each enabled where it can act.
#ifndef PLATFORM_MFC_NATIVE_EDIT_MENU_H
#define PLATFORM_MFC_NATIVE_EDIT_MENU_H

#include <QPoint>
#include <functional>

class QWidget;

namespace mfc::native {

struct EditMenuItem {
  bool enabled = false;
  std::function<void()> act;
};

struct EditMenu {
  EditMenuItem undo, cut, copy, paste, del, selectAll;
};

// Shows the menu at a point of the screen and runs the item chosen.
void ShowEditMenu(QWidget* owner, QPoint global, const EditMenu& menu);

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_EDIT_MENU_H
