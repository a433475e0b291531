// CStatisticsPage: statistics of a list of numbers.
// The module page made from its dialog template; its own behaviour hangs on the
// framework's operations (OnInitDialog, DoDataExchange, PreTranslateMessage).
#ifndef WORKBENCH_PAGES_STATISTICS_PAGE_H
#define WORKBENCH_PAGES_STATISTICS_PAGE_H

#include "platform/mfc/mfc.h"
#include "resource.h"

class CStatisticsPage : public CDialog {
 public:
  enum { IDD = IDD_STATISTICS_PAGE };
  CStatisticsPage();
};

#endif  // WORKBENCH_PAGES_STATISTICS_PAGE_H
