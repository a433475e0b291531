// CAboutDlg: the About box.
// The modal dialog made from its dialog template; its own behaviour hangs on the
// framework's operations (OnInitDialog, DoDataExchange, PreTranslateMessage).
#ifndef WORKBENCH_PAGES_ABOUT_DLG_H
#define WORKBENCH_PAGES_ABOUT_DLG_H

#include "platform/mfc/mfc.h"
#include "resource.h"

class CAboutDlg : public CDialog {
 public:
  enum { IDD = IDD_ABOUTBOX };
  CAboutDlg();
};

#endif  // WORKBENCH_PAGES_ABOUT_DLG_H
