// CCalculatorPage: the calculator: an expression line, its result and the history.
// The module page made from its dialog template; its own behaviour hangs on the
// framework's operations (OnInitDialog, DoDataExchange, PreTranslateMessage).
#ifndef WORKBENCH_PAGES_CALCULATOR_PAGE_H
#define WORKBENCH_PAGES_CALCULATOR_PAGE_H

#include "platform/mfc/mfc.h"
#include "resource.h"

class CCalculatorPage : public CDialog {
 public:
  enum { IDD = IDD_CALCULATOR_PAGE };
  CCalculatorPage();
};

#endif  // WORKBENCH_PAGES_CALCULATOR_PAGE_H
