// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/linear_system_page.h"

#include <string>

#include "workbench/actions/linear_system.h"
#include "workbench/pages/page_conventions.h"

namespace {

// The labels that lie on the page picture.
const int kLabelIds[] = {IDC_LINSYS_PROMPT, IDC_LINSYS_VARIABLES_LABEL};

}  // namespace

BEGIN_MESSAGE_MAP(CLinearSystemPage, CDialog)
ON_BN_CLICKED(IDC_LINSYS_SOLVE, OnSolve)
END_MESSAGE_MAP()

CLinearSystemPage::CLinearSystemPage() : CDialog(IDD) {}

void CLinearSystemPage::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_LINSYS_TEXT, m_textEdit);
  DDX_Controls(dx, kLabelIds, m_labels);
  DDX_Control(dx, IDC_LINSYS_SOLUTIONS, m_solutions);
  DDX_Text(dx, IDC_LINSYS_VARIABLES, m_variables);
  DDX_Text(dx, IDC_LINSYS_TEXT, m_text);
}

BOOL CLinearSystemPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_textFont = CreatePageFont(20, 8, FW_BOLD, "Arial");
  SetPageFont(*this, *m_textFont, {IDC_LINSYS_TEXT});
  SetFieldCaptions(*this, {{IDC_LINSYS_SOLUTIONS, IDC_LINSYS_SOLVE}});
  // The 10,100 coefficients of 100 equations are far longer than an edit
  // takes by default; the edit takes any length and the solve refuses what is
  // too long.
  m_textEdit.LimitText(0);
  return TRUE;
}

BOOL CLinearSystemPage::PreTranslateMessage(MSG* msg) {
  return FilterPageKeys(*this, msg, PageKeys::kActionKeys, [this](int focused) {
    if (focused != IDC_LINSYS_SOLVE && focused != IDC_LINSYS_VARIABLES) return false;
    OnSolve();
    return true;
  });
}

void CLinearSystemPage::OnSolve() {
  UpdateData(TRUE);
  actions::ActionResult<actions::linear_system::Solution> result =
      actions::linear_system::Solve(m_variables, m_text.str(), m_grid);
  const actions::linear_system::Solution& solution = result.payload;
  if (solution.solutions_cleared) m_solutions.ResetContent();
  if (result.refused) MessageBox(result.text.c_str());
  // The list sorts the lines as text, so x10 comes before x2.
  for (const std::string& line : solution.lines) m_solutions.AddString(line.c_str());
  if (solution.fields_written_back) UpdateData(FALSE);
}
