#include "workbench/pages/polynomial_page.h"

#include "workbench/pages/page_conventions.h"

namespace {

// The labels that lie on the page picture.
const int kLabelIds[] = {IDC_POLY_NOTE, IDC_POLY_HELP, IDC_POLY_TERMS_LABEL, IDC_POLY_INPUT_LABEL};

}  // namespace

CPolynomialPage::CPolynomialPage() : CDialog(IDD) {}

void CPolynomialPage::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Controls(dx, kLabelIds, m_labels);
}

BOOL CPolynomialPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_textFont = CreatePageFont(20, 8, FW_BOLD, "Arial");
  SetPageFont(*this, *m_textFont, {IDC_POLY_INPUT, IDC_POLY_RESULT});
  return TRUE;
}

void CPolynomialPage::OnOK() {}

void CPolynomialPage::OnCancel() {}
