// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/edit_menu.h"

#include <QMenu>

namespace mfc::native {

// Builds a temporary menu from the caller's items and blocks until it closes; a chosen item's act
// runs before this returns.
void ShowEditMenu(QWidget* owner, QPoint global, const EditMenu& items) {
  QMenu menu(owner);
  auto add = [&](const char16_t* text, const EditMenuItem& item) {
    menu.addAction(QString::fromUtf16(text), owner,
                   [act = item.act] {
                     // An empty std::function would throw when called, so an item without an act
                     // does nothing.
                     if (act) act();
                   })
        ->setEnabled(item.enabled);
  };
  add(u"撤消(&U)", items.undo);
  menu.addSeparator();
  add(u"剪切(&T)", items.cut);
  add(u"复制(&C)", items.copy);
  add(u"粘贴(&P)", items.paste);
  add(u"删除(&D)", items.del);
  menu.addSeparator();
  add(u"全选(&A)", items.selectAll);
  menu.exec(global);
}

}  // namespace mfc::native
