// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/popup_menu.h"

#include <QMenu>

#include "platform/mfc/native/text.h"
#include "platform/mfc/native/window.h"

namespace mfc::native {

// Builds a menu whose actions carry the item ids as data and blocks in exec until it closes. An
// item with id 0 gives the same answer as no choice.
UINT TrackPopup(HWND owner, const std::vector<PopupItem>& items, POINT screen) {
  QMenu menu(owner ? owner->widget() : nullptr);
  for (const PopupItem& item : items) {
    if (item.separator) {
      menu.addSeparator();
      continue;
    }
    QAction* action = menu.addAction(FromGbk(item.gbkText));
    action->setData(item.id);
    action->setEnabled(item.enabled);
    // A checked item is made checkable too, as Qt shows no mark otherwise.
    if (item.checkable || item.checked) {
      action->setCheckable(true);
      action->setChecked(item.checked);
    }
  }
  QAction* chosen = menu.exec(QPoint(screen.x, screen.y));
  return chosen ? chosen->data().toUInt() : 0;
}

}  // namespace mfc::native
