// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/expr_name_dlg.h"

#include "workbench/actions/custom_expressions.h"

CExprNameDlg::CExprNameDlg() : CDialog(IDD) {}

void CExprNameDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_EXPRNAME_EXPRESSION, m_expression);
  DDX_Text(dx, IDC_EXPRNAME_NAME, m_name);
}

// Reads the fields first, then has the name and expression checked together. After a refusal the
// dialog stays open with the typed text, so IDOK tells the caller that both passed.
void CExprNameDlg::OnOK() {
  UpdateData(TRUE);
  actions::ActionResult<> checked =
      actions::custom_expressions::CheckNamedExpression(m_name.str(), m_expression.str());
  if (checked.refused) {
    AfxMessageBox(checked.text.c_str());
    return;
  }
  EndDialog(IDOK);
}
