// CGraphPage: graph algorithms on an adjacency matrix.
// It follows the conventions every page shares (page_conventions.h).
#ifndef WORKBENCH_PAGES_GRAPH_PAGE_H
#define WORKBENCH_PAGES_GRAPH_PAGE_H

#include "platform/mfc/mfc.h"
#include "resource.h"
#include "workbench/app/transparent_controls.h"

class CGraphPage : public CDialog {
 public:
  enum { IDD = IDD_GRAPH_PAGE };
  CGraphPage();

  // Escape is swallowed; Enter never reaches the dialog manager.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  static constexpr int kLabelCount = 7;

  CTransparentStatic m_labels[kLabelCount];
};

#endif  // WORKBENCH_PAGES_GRAPH_PAGE_H
