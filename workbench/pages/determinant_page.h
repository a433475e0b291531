// SPDX-License-Identifier: GPL-3.0-or-later
// CDeterminantPage: the value of a determinant of order 1 to 100, typed as its
// elements in row order.
// It follows the conventions every page shares (page_conventions.h).
#ifndef WORKBENCH_PAGES_DETERMINANT_PAGE_H
#define WORKBENCH_PAGES_DETERMINANT_PAGE_H

#include <memory>

#include "platform/mfc/mfc.h"
#include "workbench/math/determinant.h"
#include "workbench/pages/transparent_controls.h"
#include "workbench/resources/resource.h"

class CDeterminantPage : public CDialog {
 public:
  enum { IDD = IDD_DETERMINANT_PAGE };
  CDeterminantPage();

  BOOL OnInitDialog() override;
  // Escape is swallowed; Enter on the button or in the order field evaluates,
  // and elsewhere goes to the focused control (a line break in the elements).
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  afx_msg void OnEvaluateDeterminant();

  DECLARE_MESSAGE_MAP()

 private:
  static constexpr int kLabelCount = 2;

  std::unique_ptr<CFont> m_textFont;
  math::DeterminantGrid m_grid{};  // the elements, reduced by the last evaluation
  CEdit m_valueEdit;
  CEdit m_orderEdit;
  CEdit m_textEdit;
  CTransparentStatic m_labels[kLabelCount];
  CString m_text;
  double m_value = 0;
  int m_order = 0;
};

#endif  // WORKBENCH_PAGES_DETERMINANT_PAGE_H
