// SPDX-License-Identifier: GPL-3.0-or-later
// The one menu of the program's own commands that every page shares: a right
// click on a page's background, the Menu key or Shift+F10 opens it. Each
// feature adds its item when it is made (the picture window its
// 显示图形(F2), the session its check item); the frame that owns the menu
// offers it every key and mouse message. An edit keeps its own edit menu: in
// one, the Menu key and Shift+F10 are the edit's. Texts are GBK.
#ifndef WORKBENCH_PAGES_PAGE_MENU_H
#define WORKBENCH_PAGES_PAGE_MENU_H

#include <functional>
#include <string>
#include <vector>

#include "platform/mfc/mfc.h"

struct PageMenuItem {
  std::string text;  // "&" before the mnemonic
  std::function<void()> act;
  // Set for an item that is checked or not: whether it is checked now.
  std::function<bool()> checked;
};

class PageMenu {
 public:
  // Items show in the order they were added.
  void Add(PageMenuItem item);
  const std::vector<PageMenuItem>& Items() const { return items_; }

  // Shows the menu over the owner at a point of the screen and runs the item
  // chosen; false when none was.
  bool Show(CWnd* owner, POINT screen) const;

  // A message on its way through the host (the main frame): when it asks for
  // the menu, the menu is shown and the message consumed (true).
  bool Offer(const MSG& msg, CWnd& host) const;

 private:
  std::vector<PageMenuItem> items_;
};

#endif  // WORKBENCH_PAGES_PAGE_MENU_H
