#include "workbench/pages/custom_expr_page.h"

#include "workbench/pages/page_conventions.h"

namespace {

// The labels that lie on the page picture.
const int kLabelIds[] = {IDC_CUSTOM_CURRENT_LABEL, IDC_CUSTOM_PARAMETERS_LABEL, IDC_CUSTOM_NOTE};

}  // namespace

CCustomExprPage::CCustomExprPage() : CDialog(IDD) {}

void CCustomExprPage::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Controls(dx, kLabelIds, m_labels);
}

BOOL CCustomExprPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_resultFont = CreatePageFont(30, 10, FW_BOLD, "Arial");
  SetPageFont(*this, *m_resultFont, {IDC_CUSTOM_RESULT});
  return TRUE;
}

BOOL CCustomExprPage::PreTranslateMessage(MSG* msg) {
  // No control of the page has an Enter action yet.
  return FilterPageKeys(*this, msg, PageKeys::kActionKeysEnterSwallowed);
}
