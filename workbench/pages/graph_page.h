// CGraphPage: graph algorithms on an adjacency matrix.
// The module page made from its dialog template; its own behaviour hangs on the
// framework's operations (OnInitDialog, DoDataExchange, PreTranslateMessage).
#ifndef WORKBENCH_PAGES_GRAPH_PAGE_H
#define WORKBENCH_PAGES_GRAPH_PAGE_H

#include "platform/mfc/mfc.h"
#include "resource.h"

class CGraphPage : public CDialog {
 public:
  enum { IDD = IDD_GRAPH_PAGE };
  CGraphPage();
};

#endif  // WORKBENCH_PAGES_GRAPH_PAGE_H
