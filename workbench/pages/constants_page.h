// CConstantsPage: the table of common constants.
// The module page made from its dialog template; its own behaviour hangs on the
// framework's operations (OnInitDialog, DoDataExchange, PreTranslateMessage).
#ifndef WORKBENCH_PAGES_CONSTANTS_PAGE_H
#define WORKBENCH_PAGES_CONSTANTS_PAGE_H

#include "platform/mfc/mfc.h"
#include "resource.h"

class CConstantsPage : public CDialog {
 public:
  enum { IDD = IDD_CONSTANTS_PAGE };
  CConstantsPage();
};

#endif  // WORKBENCH_PAGES_CONSTANTS_PAGE_H
