// SPDX-License-Identifier: GPL-3.0-or-later
// CMatrixPage: a list of up to 999 named matrices, typed as text with their
// size, and the five operations on them (sum, difference, product, reduced
// echelon form with the rank, inverse). A result is not stored by itself: it
// lands in the text, size and name fields, from where Add stores it like a
// typed matrix. The list is mirrored, item for item, in four drop-down lists:
// the one that shows a stored matrix and the three operand lists.
#ifndef WORKBENCH_PAGES_MATRIX_PAGE_H
#define WORKBENCH_PAGES_MATRIX_PAGE_H

#include <memory>
#include <string>
#include <vector>

#include "platform/mfc/mfc.h"
#include "workbench/pages/transparent_controls.h"
#include "workbench/resources/resource.h"

class CMatrixPage : public CDialog {
 public:
  enum { IDD = IDD_MATRIX_PAGE };
  CMatrixPage();

  BOOL OnInitDialog() override;
  // Escape is swallowed; Enter goes to the dialog manager, whose hidden
  // default button takes it.
  BOOL PreTranslateMessage(MSG* msg) override;

  // The stored matrices, in the list's order, for the session kept on
  // request; restoring them fills an empty list as adding them would.
  struct StoredMatrix {
    int rows = 0;
    int cols = 0;
    std::string name;
    std::string text;
  };
  std::vector<StoredMatrix> StoredMatrices();
  void RestoreMatrices(const std::vector<StoredMatrix>& matrices);

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  afx_msg void OnAddMatrix();
  afx_msg void OnDeleteMatrix();
  afx_msg void OnSelectMatrix();
  afx_msg void OnMatrixSum();
  afx_msg void OnMatrixDifference();
  afx_msg void OnMatrixProduct();
  afx_msg void OnEchelon();
  afx_msg void OnInverse();

  DECLARE_MESSAGE_MAP()

 private:
  static constexpr int kLabelCount = 7;
  static constexpr int kFrameCount = 2;

  // Stores the fields into entry index of the list (re-laid first when the
  // automatic format is on) and shows them.
  void StoreFieldsAt(int index);
  // Puts the stored entry of item index of the list into the fields.
  void TakeEntry(int index);
  // Runs an operation on the chosen operands and puts its result, or its
  // message, where the user sees it.
  void RunOperation(char op, int a, int b);
  // Asks a question in a Yes/No box with an empty caption.
  bool AskYes(const CString& question);

  std::unique_ptr<CFont> m_textFont;
  int m_matrixCount = 0;
  CTransparentStatic m_labels[kLabelCount];
  CTransparentButton m_frames[kFrameCount];
  CEdit m_textEdit;
  CComboBox m_unaryOperand;
  CComboBox m_operandB;
  CComboBox m_operandA;
  CComboBox m_matrixList;
  int m_cols = 0;
  int m_rows = 0;
  CString m_text;
  CString m_name;
  int m_autoFormat = 0;
  int m_rank = 0;
};

#endif  // WORKBENCH_PAGES_MATRIX_PAGE_H
