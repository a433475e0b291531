#include "workbench/pages/calculus_page.h"

#include "workbench/pages/page_conventions.h"

namespace {

// The labels that lie on the page picture.
const int kLabelIds[] = {IDC_INTEGRAL_SIGN,
                         IDC_INTEGRAL_DX,
                         IDC_INTEGRAL_PRECISION_LABEL,
                         IDC_INTEGRAL_DEPTH_LABEL,
                         IDC_DERIVATIVE_FX_LABEL,
                         IDC_DERIVATIVE_OPEN_LABEL,
                         IDC_DERIVATIVE_CLOSE_LABEL,
                         IDC_DERIVATIVE_PRECISION_LABEL,
                         IDC_DERIVATIVE_DEPTH_LABEL,
                         IDC_DERIVATIVE_STEP_LABEL,
                         IDC_PRECISION_LEVEL_LABEL};
// The frames and boxes that lie on the page picture.
const int kFrameIds[] = {IDC_INTEGRAL_GROUP, IDC_DERIVATIVE_GROUP};

}  // namespace

CCalculusPage::CCalculusPage() : CDialog(IDD) {}

void CCalculusPage::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Controls(dx, kLabelIds, m_labels);
  DDX_Controls(dx, kFrameIds, m_frames);
}

BOOL CCalculusPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_signFont = CreatePageFont(80, 30, FW_BOLD, "Arial");
  m_textFont = CreatePageFont(30, 10, FW_BOLD, "Arial");
  SetPageFont(*this, *m_signFont, {IDC_INTEGRAL_SIGN});
  SetPageFont(*this, *m_textFont,
              {IDC_INTEGRAND, IDC_INTEGRAL_RESULT, IDC_DERIVATIVE_FX_LABEL, IDC_DERIVATIVE_EXPR,
               IDC_DERIVATIVE_OPEN_LABEL, IDC_DERIVATIVE_CLOSE_LABEL, IDC_DERIVATIVE_RESULT});
  return TRUE;
}

BOOL CCalculusPage::PreTranslateMessage(MSG* msg) {
  // No control of the page has an Enter action yet: Enter goes to the
  // focused control.
  return FilterPageKeys(*this, msg, PageKeys::kActionKeys);
}
