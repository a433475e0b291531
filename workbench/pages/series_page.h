// CSeriesPage: sums and products of series.
// The module page made from its dialog template; its own behaviour hangs on the
// framework's operations (OnInitDialog, DoDataExchange, PreTranslateMessage).
#ifndef WORKBENCH_PAGES_SERIES_PAGE_H
#define WORKBENCH_PAGES_SERIES_PAGE_H

#include "platform/mfc/mfc.h"
#include "resource.h"

class CSeriesPage : public CDialog {
 public:
  enum { IDD = IDD_SERIES_PAGE };
  CSeriesPage();
};

#endif  // WORKBENCH_PAGES_SERIES_PAGE_H
