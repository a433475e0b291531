#include "workbench/pages/determinant_page.h"

#include "workbench/pages/page_conventions.h"

namespace {

// The labels that lie on the page picture.
const int kLabelIds[] = {IDC_DET_PROMPT, IDC_DET_ORDER_LABEL};

}  // namespace

CDeterminantPage::CDeterminantPage() : CDialog(IDD) {}

void CDeterminantPage::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Controls(dx, kLabelIds, m_labels);
}

BOOL CDeterminantPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_textFont = CreatePageFont(20, 8, FW_BOLD, "Arial");
  SetPageFont(*this, *m_textFont, {IDC_DET_TEXT, IDC_DET_VALUE, IDC_DET_ORDER});
  return TRUE;
}

BOOL CDeterminantPage::PreTranslateMessage(MSG* msg) {
  // No control of the page has an Enter action yet: Enter goes to the
  // focused control.
  return FilterPageKeys(*this, msg, PageKeys::kActionKeys);
}
