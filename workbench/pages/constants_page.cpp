// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/constants_page.h"

#include "workbench/pages/page_conventions.h"

// Fills a list with constants and, when the selection changes, copies the chosen value to the
// clipboard through an edit control. Rows and values share one index: OnInitDialog adds the rows
// in the order in which it fills m_values, so the list must keep that order. The data exchange has
// to put the value into the edit before its text is selected and copied.
BEGIN_MESSAGE_MAP(CConstantsPage, CDialog)
ON_LBN_SELCHANGE(IDC_CONST_LIST, OnConstantSelChange)
END_MESSAGE_MAP()

CConstantsPage::CConstantsPage() : CDialog(IDD) {}

void CConstantsPage::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_CONST_CLIPBOARD, m_clipboardCarrier);
  DDX_Control(dx, IDC_CONST_LIST, m_list);
  DDX_Text(dx, IDC_CONST_CLIPBOARD, m_value);
}

BOOL CConstantsPage::OnInitDialog() {
  CDialog::OnInitDialog();
  for (int i = 0; i < actions::constants::kConstantCount; ++i)
    m_values[i] = actions::constants::kConstants[i].value;
  for (const actions::constants::Constant& constant : actions::constants::kConstants)
    m_list.AddString(actions::constants::ConstantRow(constant).c_str());
  // The list is alone on its page: it reads as the tool-bar button that shows
  // the page reads.
  mfc::SetDlgItemAccessibleName(*this, IDC_CONST_LIST, "常用的常数");
  return TRUE;
}

void CConstantsPage::OnConstantSelChange() {
  int row = m_list.GetCurSel();
  // GetCurSel returns LB_ERR, which is -1, when no row is selected.
  if (row < 0 || row >= actions::constants::kConstantCount) return;
  m_value = m_values[row];
  UpdateData(FALSE);
  // 0 to -1 selects the whole text; Copy takes only what is selected.
  m_clipboardCarrier.SetSel(0, -1);
  m_clipboardCarrier.Copy();
}

BOOL CConstantsPage::PreTranslateMessage(MSG* msg) {
  return FilterPageKeys(*this, msg, PageKeys::kBothSwallowed);
}
