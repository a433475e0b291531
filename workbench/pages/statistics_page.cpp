#include "workbench/pages/statistics_page.h"

#include "workbench/pages/page_conventions.h"

namespace {

// The labels that lie on the page picture.
const int kLabelIds[] = {IDC_STAT_PROMPT, IDC_STAT_KIND_LABEL, IDC_STAT_NOTE};

}  // namespace

CStatisticsPage::CStatisticsPage() : CDialog(IDD) {}

void CStatisticsPage::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Controls(dx, kLabelIds, m_labels);
}

BOOL CStatisticsPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_textFont = CreatePageFont(20, 8, FW_BOLD, "Arial");
  SetPageFont(*this, *m_textFont, {IDC_STAT_DATA, IDC_STAT_RESULT});
  return TRUE;
}

BOOL CStatisticsPage::PreTranslateMessage(MSG* msg) {
  // No control of the page has an Enter action yet: Enter goes to the
  // focused control.
  return FilterPageKeys(*this, msg, PageKeys::kActionKeys);
}
