// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/page_events.h"

namespace {

// Relays page notifications to one listener, held here without ownership. SetPageListener replaces
// it, and nullptr must be set before the listener is destroyed.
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

SeriesObserver* NotifySeriesStarting(CDialog& page, int action, std::string_view term, double start,
                                     double end, double step, char operation) {
  // Callers must accept nullptr: it means no listener, or one that declined the terms.
  return listener ? listener->SeriesStarting(page, action, term, start, end, step, operation)
                  : nullptr;
}
