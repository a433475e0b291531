// CExprNameDlg: the name and text of a user-defined expression.
// The modal dialog made from its dialog template; its own behaviour hangs on the
// framework's operations (OnInitDialog, DoDataExchange, PreTranslateMessage).
#ifndef WORKBENCH_PAGES_EXPR_NAME_DLG_H
#define WORKBENCH_PAGES_EXPR_NAME_DLG_H

#include "platform/mfc/mfc.h"
#include "resource.h"

class CExprNameDlg : public CDialog {
 public:
  enum { IDD = IDD_EXPR_NAME };
  CExprNameDlg();
};

#endif  // WORKBENCH_PAGES_EXPR_NAME_DLG_H
