// CCustomExprPage: user-defined expressions and their file.
// The module page made from its dialog template; its own behaviour hangs on the
// framework's operations (OnInitDialog, DoDataExchange, PreTranslateMessage).
#ifndef WORKBENCH_PAGES_CUSTOM_EXPR_PAGE_H
#define WORKBENCH_PAGES_CUSTOM_EXPR_PAGE_H

#include "platform/mfc/mfc.h"
#include "resource.h"

class CCustomExprPage : public CDialog {
 public:
  enum { IDD = IDD_CUSTOM_EXPR_PAGE };
  CCustomExprPage();
};

#endif  // WORKBENCH_PAGES_CUSTOM_EXPR_PAGE_H
