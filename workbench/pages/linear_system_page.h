// SPDX-License-Identifier: GPL-3.0-or-later
// CLinearSystemPage: a system of 1 to 100 linear equations, typed as its
// augmented matrix in row order, solved into one list line per variable.
// It follows the conventions every page shares (page_conventions.h).
#ifndef WORKBENCH_PAGES_LINEAR_SYSTEM_PAGE_H
#define WORKBENCH_PAGES_LINEAR_SYSTEM_PAGE_H

#include <memory>

#include "platform/mfc/mfc.h"
#include "workbench/math/linear_system.h"
#include "workbench/pages/transparent_controls.h"
#include "workbench/resources/resource.h"

class CLinearSystemPage : public CDialog {
 public:
  enum { IDD = IDD_LINEAR_SYSTEM_PAGE };
  CLinearSystemPage();

  BOOL OnInitDialog() override;
  // Escape is swallowed; Enter on the button or in the variables field
  // solves, and elsewhere goes to the focused control (a line break in the
  // coefficients).
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  afx_msg void OnSolve();

  DECLARE_MESSAGE_MAP()

 private:
  static constexpr int kLabelCount = 2;

  std::unique_ptr<CFont> m_textFont;
  math::LinearSystemGrid m_grid{};  // the augmented matrix; the solutions end in column n
  CEdit m_textEdit;
  CTransparentStatic m_labels[kLabelCount];
  CListBox m_solutions;
  int m_variables = 0;
  CString m_text;
};

#endif  // WORKBENCH_PAGES_LINEAR_SYSTEM_PAGE_H
