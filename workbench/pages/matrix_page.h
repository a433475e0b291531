// CMatrixPage: matrix operations on a list of named matrices.
// The module page made from its dialog template; its own behaviour hangs on the
// framework's operations (OnInitDialog, DoDataExchange, PreTranslateMessage).
#ifndef WORKBENCH_PAGES_MATRIX_PAGE_H
#define WORKBENCH_PAGES_MATRIX_PAGE_H

#include "platform/mfc/mfc.h"
#include "resource.h"

class CMatrixPage : public CDialog {
 public:
  enum { IDD = IDD_MATRIX_PAGE };
  CMatrixPage();
};

#endif  // WORKBENCH_PAGES_MATRIX_PAGE_H
