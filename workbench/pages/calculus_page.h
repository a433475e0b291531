// CCalculusPage: definite integrals and derivatives.
// The module page made from its dialog template; its own behaviour hangs on the
// framework's operations (OnInitDialog, DoDataExchange, PreTranslateMessage).
#ifndef WORKBENCH_PAGES_CALCULUS_PAGE_H
#define WORKBENCH_PAGES_CALCULUS_PAGE_H

#include "platform/mfc/mfc.h"
#include "resource.h"

class CCalculusPage : public CDialog {
 public:
  enum { IDD = IDD_CALCULUS_PAGE };
  CCalculusPage();
};

#endif  // WORKBENCH_PAGES_CALCULUS_PAGE_H
