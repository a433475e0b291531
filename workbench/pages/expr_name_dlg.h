// SPDX-License-Identifier: GPL-3.0-or-later
// CExprNameDlg: the small modal dialog in which the user names an expression
// and types it, for a new row of the user-expression list or to change one.
#ifndef WORKBENCH_PAGES_EXPR_NAME_DLG_H
#define WORKBENCH_PAGES_EXPR_NAME_DLG_H

#include "platform/mfc/mfc.h"
#include "workbench/resources/resource.h"

class CExprNameDlg : public CDialog {
 public:
  enum { IDD = IDD_EXPR_NAME };
  CExprNameDlg();

  void SetName(const CString& name) { m_name = name; }
  void SetExpression(const CString& expression) { m_expression = expression; }
  const CString& GetName() const { return m_name; }
  const CString& GetExpression() const { return m_expression; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  // Closes only with an expression and a name that fit the expression file.
  void OnOK() override;

 private:
  CString m_expression;
  CString m_name;
};

#endif  // WORKBENCH_PAGES_EXPR_NAME_DLG_H
