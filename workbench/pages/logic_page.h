// SPDX-License-Identifier: GPL-3.0-or-later
// CLogicPage: propositional logic. Formula one's truth table, whether the two
// formulas are equivalent or formula one implies formula two, and formula
// one's principal conjunctive and disjunctive normal forms. The truth table's
// lines are made on demand from their index, so a table of 26 variables
// (2^26 + 1 lines) appears at once and costs no memory of its own.
// It follows the conventions every page shares (page_conventions.h).
#ifndef WORKBENCH_PAGES_LOGIC_PAGE_H
#define WORKBENCH_PAGES_LOGIC_PAGE_H

#include <memory>
#include <string>

#include "platform/mfc/mfc.h"
#include "workbench/math/logic_computations.h"
#include "workbench/pages/transparent_controls.h"
#include "workbench/resources/resource.h"

class CLogicPage : public CDialog {
 public:
  enum { IDD = IDD_LOGIC_PAGE };
  CLogicPage();

  BOOL OnInitDialog() override;
  // Escape is swallowed; Enter on one of the five buttons runs its action,
  // elsewhere it goes to the focused control.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  afx_msg void OnTruthTable();
  afx_msg void OnEquivalence();
  afx_msg void OnImplication();
  afx_msg void OnConjunctiveNormalForm();
  afx_msg void OnDisjunctiveNormalForm();

  DECLARE_MESSAGE_MAP()

 private:
  static constexpr int kLabelCount = 4;

  void TestFormulas(math::logic::FormulaTest test);
  // Puts formula one's form into text; on a refusal text keeps what it held.
  // A form that takes long is made behind the progress window, whose Cancel
  // leaves every field as it was.
  void MakeNormalForm(math::logic::NormalForm form, CString& text);
  bool RunEnterAction(int focused_control);

  std::unique_ptr<CFont> m_textFont;
  CEdit m_disjunctiveEdit;
  CEdit m_conjunctiveEdit;
  CNoDataListBox m_table;
  CEdit m_formulaTwoEdit;
  CEdit m_formulaOneEdit;
  CTransparentStatic m_labels[kLabelCount];
  CString m_formulaOne;
  CString m_formulaTwo;
  CString m_conjunctiveForm;
  CString m_disjunctiveForm;
  // What the table shows: its header, then a line per assignment.
  std::unique_ptr<math::logic::TruthTable> m_truthTable;
  std::string m_tableHeader;
};

#endif  // WORKBENCH_PAGES_LOGIC_PAGE_H
