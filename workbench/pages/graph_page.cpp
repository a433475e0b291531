#include "workbench/pages/graph_page.h"

#include "workbench/pages/page_conventions.h"

namespace {

// The labels that lie on the page picture.
const int kLabelIds[] = {IDC_GRAPH_PROMPT,      IDC_GRAPH_SHORTEST_LABEL, IDC_GRAPH_FROM_LABEL,
                         IDC_GRAPH_TO_LABEL,    IDC_GRAPH_NODES_LABEL,    IDC_GRAPH_CRITICAL_LABEL,
                         IDC_GRAPH_TARGET_LABEL};

}  // namespace

CGraphPage::CGraphPage() : CDialog(IDD) {}

void CGraphPage::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Controls(dx, kLabelIds, m_labels);
}

BOOL CGraphPage::PreTranslateMessage(MSG* msg) {
  // No control of the page has an Enter action yet: Enter goes to the
  // focused control.
  return FilterPageKeys(*this, msg, PageKeys::kActionKeys);
}
