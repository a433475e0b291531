// SPDX-License-Identifier: GPL-3.0-or-later
// CCustomExpressionsPage: user-defined expressions. The list view holds the named
// expressions (name, expression) and is their only store; a click picks one,
// the parameter edit gives the values of its letters in alphabetical order,
// and the list goes to and comes from an expression file.
#ifndef WORKBENCH_PAGES_CUSTOM_EXPRESSIONS_PAGE_H
#define WORKBENCH_PAGES_CUSTOM_EXPRESSIONS_PAGE_H

#include <memory>
#include <vector>

#include "platform/mfc/mfc.h"
#include "workbench/custom_expressions/expression_file.h"
#include "workbench/pages/transparent_controls.h"
#include "workbench/resources/resource.h"

class CCustomExpressionsPage : public CDialog {
 public:
  enum { IDD = IDD_CUSTOM_EXPR_PAGE };
  CCustomExpressionsPage();
  ~CCustomExpressionsPage() override;

  BOOL OnInitDialog() override;
  // Escape is swallowed; Enter computes in the parameter edit and is
  // swallowed everywhere.
  BOOL PreTranslateMessage(MSG* msg) override;

  // Before the program closes: when the list holds changes that were never
  // saved, asks whether to save them. FALSE keeps the program open.
  BOOL QueryClose();

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  afx_msg void OnOpenExprFile();
  afx_msg void OnEditExpr();
  afx_msg void OnDeleteExpr();
  afx_msg void OnSaveExprFile();
  afx_msg void OnComputeExpr();
  afx_msg void OnAddExpr();
  afx_msg void OnExprListClick(NMHDR* notification, LRESULT* result);

  DECLARE_MESSAGE_MAP()

 private:
  static constexpr int kLabelCount = 3;

  bool IsRow(int row) const { return row >= 0 && row < m_count; }
  std::vector<custom_expressions::Expression> Rows() const;
  void ShowRows(const std::vector<custom_expressions::Expression>& rows);
  void InsertRow(int row, const CString& name, const CString& expression);
  // The save dialog and the save; true once the list is in the file.
  bool SaveToChosenFile();

  std::unique_ptr<CFont> m_textFont;
  int m_rememberedRow = -1;
  int m_count = 0;
  CEdit m_resultEdit;
  CListCtrl m_list;
  CTransparentStatic m_labels[kLabelCount];
  CString m_currentName;
  CString m_parameters;
  CString m_result;
  // Rows added, changed or deleted since the list was last opened or saved.
  bool m_unsavedChanges = false;
};

#endif  // WORKBENCH_PAGES_CUSTOM_EXPRESSIONS_PAGE_H
