// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/statistics_page.h"

#include "workbench/actions/statistics.h"
#include "workbench/pages/page_conventions.h"
#include "workbench/pages/page_events.h"
#include "workbench/pages/result_field.h"

namespace {

// The labels that lie on the page picture.
const int kLabelIds[] = {IDC_STAT_PROMPT, IDC_STAT_KIND_LABEL, IDC_STAT_NOTE};

}  // namespace

BEGIN_MESSAGE_MAP(CStatisticsPage, CDialog)
ON_BN_CLICKED(IDC_STAT_COMPUTE, OnStatistics)
END_MESSAGE_MAP()

CStatisticsPage::CStatisticsPage() : CDialog(IDD) {}

void CStatisticsPage::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_STAT_RESULT, m_resultEdit);
  DDX_Control(dx, IDC_STAT_DATA, m_dataEdit);
  DDX_Controls(dx, kLabelIds, m_labels);
  DDX_CBIndex(dx, IDC_STAT_KIND, m_kind);
  DDX_Text(dx, IDC_STAT_DATA, m_data);
  DDX_ResultNumber(dx, IDC_STAT_RESULT, m_result);
  DDX_Text(dx, IDC_STAT_NOTE, m_note);
}

BOOL CStatisticsPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_textFont = CreatePageFont(20, 8, FW_BOLD, "Arial");
  SetPageFont(*this, *m_textFont, {IDC_STAT_RESULT, IDC_STAT_DATA});
  SetFieldCaptions(*this, {{IDC_STAT_RESULT, IDC_STAT_COMPUTE}});
  // A pasted column of numbers easily passes the length an edit takes by
  // default; the edit takes any length and the statistics refuse what is too
  // long.
  m_dataEdit.LimitText(0);
  return TRUE;
}

BOOL CStatisticsPage::PreTranslateMessage(MSG* msg) {
  return FilterPageKeys(*this, msg, PageKeys::kActionKeys, [this](int focused) {
    if (focused != IDC_STAT_COMPUTE && focused != IDC_STAT_KIND) return false;
    OnStatistics();
    return true;
  });
}

void CStatisticsPage::OnStatistics() {
  UpdateData(TRUE);
  actions::ActionResult<double> result = actions::statistics::Compute(m_kind, m_data.str());
  if (result.refused) {
    MessageBox(result.text.c_str());
    NotifyPageAction(*this, IDC_STAT_COMPUTE, true);
    return;
  }
  m_result = result.payload;
  UpdateData(FALSE);
  NotifyPageAction(*this, IDC_STAT_COMPUTE, false);
}
