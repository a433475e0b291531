// SPDX-License-Identifier: GPL-3.0-or-later
// What the pages tell one listener (the picture window) without knowing it:
// which page is shown now, and how each of their actions ended, once the
// page has written its fields back; and, before a series runs, whether the
// listener wants to watch its terms in the same loop. A page calls these and
// nothing else; with no listener they do nothing.
#ifndef WORKBENCH_PAGES_PAGE_EVENTS_H
#define WORKBENCH_PAGES_PAGE_EVENTS_H

#include <string_view>

#include "platform/mfc/mfc.h"
#include "workbench/math/series.h"

class PageListener {
 public:
  virtual ~PageListener() = default;
  virtual void PageShown(CDialog& page) = 0;
  // action: the identifier of the button whose action ran; refused: the page
  // refused the input with a message box and its results stay as they were.
  virtual void PageActed(CDialog& page, int action, bool refused) = 0;
  // Before the page's action runs the series: an observer to hand to the
  // series loop, kept by the listener until the action's PageActed, or
  // nullptr when it does not want the terms.
  virtual SeriesObserver* SeriesStarting(CDialog&, int /*action*/, std::string_view /*term*/,
                                         double /*start*/, double /*end*/, double /*step*/,
                                         char /*operation*/) {
    return nullptr;
  }
};

// nullptr: none.
void SetPageListener(PageListener* listener);
PageListener* CurrentPageListener();

void NotifyPageShown(CDialog& page);
void NotifyPageAction(CDialog& page, int action, bool refused);
SeriesObserver* NotifySeriesStarting(CDialog& page, int action, std::string_view term, double start,
                                     double end, double step, char operation);

#endif  // WORKBENCH_PAGES_PAGE_EVENTS_H
