// CLogicPage: propositional logic.
// The module page made from its dialog template; its own behaviour hangs on the
// framework's operations (OnInitDialog, DoDataExchange, PreTranslateMessage).
#ifndef WORKBENCH_PAGES_LOGIC_PAGE_H
#define WORKBENCH_PAGES_LOGIC_PAGE_H

#include "platform/mfc/mfc.h"
#include "resource.h"

class CLogicPage : public CDialog {
 public:
  enum { IDD = IDD_LOGIC_PAGE };
  CLogicPage();
};

#endif  // WORKBENCH_PAGES_LOGIC_PAGE_H
