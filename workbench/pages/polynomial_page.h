// CPolynomialPage: multiplication of polynomials.
// The module page made from its dialog template; its own behaviour hangs on the
// framework's operations (OnInitDialog, DoDataExchange, PreTranslateMessage).
#ifndef WORKBENCH_PAGES_POLYNOMIAL_PAGE_H
#define WORKBENCH_PAGES_POLYNOMIAL_PAGE_H

#include "platform/mfc/mfc.h"
#include "resource.h"

class CPolynomialPage : public CDialog {
 public:
  enum { IDD = IDD_POLYNOMIAL_PAGE };
  CPolynomialPage();
};

#endif  // WORKBENCH_PAGES_POLYNOMIAL_PAGE_H
