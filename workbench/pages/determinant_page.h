// CDeterminantPage: determinants of order 2 to 100.
// The module page made from its dialog template; its own behaviour hangs on the
// framework's operations (OnInitDialog, DoDataExchange, PreTranslateMessage).
#ifndef WORKBENCH_PAGES_DETERMINANT_PAGE_H
#define WORKBENCH_PAGES_DETERMINANT_PAGE_H

#include "platform/mfc/mfc.h"
#include "resource.h"

class CDeterminantPage : public CDialog {
 public:
  enum { IDD = IDD_DETERMINANT_PAGE };
  CDeterminantPage();
};

#endif  // WORKBENCH_PAGES_DETERMINANT_PAGE_H
