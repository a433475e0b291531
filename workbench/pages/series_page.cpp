#include "workbench/pages/series_page.h"

#include "workbench/pages/page_conventions.h"

namespace {

// The labels that lie on the page picture.
const int kLabelIds[] = {IDC_SERIES_SUM_SIGN, IDC_SERIES_PRODUCT_SIGN, IDC_SERIES_SUM_STEP_LABEL,
                         IDC_SERIES_PRODUCT_STEP_LABEL};
// The frames and boxes that lie on the page picture.
const int kFrameIds[] = {IDC_SERIES_SUM_GROUP, IDC_SERIES_PRODUCT_GROUP};

}  // namespace

CSeriesPage::CSeriesPage() : CDialog(IDD) {}

void CSeriesPage::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Controls(dx, kLabelIds, m_labels);
  DDX_Controls(dx, kFrameIds, m_frames);
}

BOOL CSeriesPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_signFont = CreatePageFont(70, 30, FW_MEDIUM, "Bookman Old Style");
  m_textFont = CreatePageFont(30, 10, FW_BOLD, "Arial");
  SetPageFont(*this, *m_signFont, {IDC_SERIES_SUM_SIGN, IDC_SERIES_PRODUCT_SIGN});
  SetPageFont(*this, *m_textFont,
              {IDC_SERIES_SUM_TERM, IDC_SERIES_SUM_RESULT, IDC_SERIES_PRODUCT_TERM,
               IDC_SERIES_PRODUCT_RESULT});
  return TRUE;
}

BOOL CSeriesPage::PreTranslateMessage(MSG* msg) {
  // No control of the page has an Enter action yet: Enter goes to the
  // focused control.
  return FilterPageKeys(*this, msg, PageKeys::kActionKeys);
}
