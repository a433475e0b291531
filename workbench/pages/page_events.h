// SPDX-License-Identifier: GPL-3.0-or-later
// What the pages tell one listener (the picture window) without knowing it:
// which page is shown now, and how each of their actions ended, once the
// page has written its fields back. A page calls these and nothing else; with
// no listener they do nothing.
#ifndef WORKBENCH_PAGES_PAGE_EVENTS_H
#define WORKBENCH_PAGES_PAGE_EVENTS_H

#include "platform/mfc/mfc.h"

class PageListener {
 public:
  virtual ~PageListener() = default;
  virtual void PageShown(CDialog& page) = 0;
  // action: the identifier of the button whose action ran; refused: the page
  // refused the input with a message box and its results stay as they were.
  virtual void PageActed(CDialog& page, int action, bool refused) = 0;
};

// nullptr: none.
void SetPageListener(PageListener* listener);
PageListener* CurrentPageListener();

void NotifyPageShown(CDialog& page);
void NotifyPageAction(CDialog& page, int action, bool refused);

#endif  // WORKBENCH_PAGES_PAGE_EVENTS_H
