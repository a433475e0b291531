// CLinearSystemPage: systems of linear equations.
// The module page made from its dialog template; its own behaviour hangs on the
// framework's operations (OnInitDialog, DoDataExchange, PreTranslateMessage).
#ifndef WORKBENCH_PAGES_LINEAR_SYSTEM_PAGE_H
#define WORKBENCH_PAGES_LINEAR_SYSTEM_PAGE_H

#include "platform/mfc/mfc.h"
#include "resource.h"

class CLinearSystemPage : public CDialog {
 public:
  enum { IDD = IDD_LINEAR_SYSTEM_PAGE };
  CLinearSystemPage();
};

#endif  // WORKBENCH_PAGES_LINEAR_SYSTEM_PAGE_H
