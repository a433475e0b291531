#include "workbench/pages/linear_system_page.h"

#include "workbench/pages/page_conventions.h"

namespace {

// The labels that lie on the page picture.
const int kLabelIds[] = {IDC_LINSYS_PROMPT, IDC_LINSYS_VARIABLES_LABEL};

}  // namespace

CLinearSystemPage::CLinearSystemPage() : CDialog(IDD) {}

void CLinearSystemPage::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Controls(dx, kLabelIds, m_labels);
}

BOOL CLinearSystemPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_textFont = CreatePageFont(20, 8, FW_BOLD, "Arial");
  SetPageFont(*this, *m_textFont, {IDC_LINSYS_TEXT});
  return TRUE;
}

BOOL CLinearSystemPage::PreTranslateMessage(MSG* msg) {
  // No control of the page has an Enter action yet: Enter goes to the
  // focused control.
  return FilterPageKeys(*this, msg, PageKeys::kActionKeys);
}
