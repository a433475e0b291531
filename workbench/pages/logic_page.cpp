#include "workbench/pages/logic_page.h"

#include "workbench/pages/page_conventions.h"

namespace {

// The labels that lie on the page picture.
const int kLabelIds[] = {IDC_LOGIC_HELP, IDC_LOGIC_INPUT_LABEL, IDC_LOGIC_FORMULA1_LABEL,
                         IDC_LOGIC_FORMULA2_LABEL};

}  // namespace

CLogicPage::CLogicPage() : CDialog(IDD) {}

void CLogicPage::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Controls(dx, kLabelIds, m_labels);
}

BOOL CLogicPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_textFont = CreatePageFont(30, 10, FW_BOLD, "Arial");
  SetPageFont(*this, *m_textFont,
              {IDC_LOGIC_FORMULA1, IDC_LOGIC_CONJUNCTIVE_FORM, IDC_LOGIC_FORMULA2,
               IDC_LOGIC_DISJUNCTIVE_FORM});
  return TRUE;
}

BOOL CLogicPage::PreTranslateMessage(MSG* msg) {
  // No control of the page has an Enter action yet: Enter goes to the
  // focused control.
  return FilterPageKeys(*this, msg, PageKeys::kActionKeys);
}
