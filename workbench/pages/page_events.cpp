// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/page_events.h"

namespace {

PageListener* listener = nullptr;

}  // namespace

void SetPageListener(PageListener* next) {
  listener = next;
}

PageListener* CurrentPageListener() {
  return listener;
}

void NotifyPageShown(CDialog& page) {
  if (listener) listener->PageShown(page);
}

void NotifyPageAction(CDialog& page, int action, bool refused) {
  if (listener) listener->PageActed(page, action, refused);
}
