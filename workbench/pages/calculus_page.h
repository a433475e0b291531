// SPDX-License-Identifier: GPL-3.0-or-later
// CCalculusPage: definite integrals (Romberg) and derivatives (central
// differences) of an expression in x. Both run through RunLongComputation:
// the integral may run long and the user can leave it.
// It follows the conventions every page shares (page_conventions.h).
#ifndef WORKBENCH_PAGES_CALCULUS_PAGE_H
#define WORKBENCH_PAGES_CALCULUS_PAGE_H

#include <memory>

#include "platform/mfc/mfc.h"
#include "workbench/pages/transparent_controls.h"
#include "workbench/resources/resource.h"

class CCalculusPage : public CDialog {
 public:
  enum { IDD = IDD_CALCULUS_PAGE };
  CCalculusPage();

  BOOL OnInitDialog() override;
  // Escape is swallowed; Enter in a field of a group computes that group,
  // elsewhere it goes to the focused control and never to the dialog manager.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  afx_msg void OnIntegrate();
  afx_msg void OnDifferentiate();

  DECLARE_MESSAGE_MAP()

 private:
  static constexpr int kLabelCount = 11;
  static constexpr int kFrameCount = 2;

  std::unique_ptr<CFont> m_signFont;
  std::unique_ptr<CFont> m_textFont;
  CEdit m_derivativeResultEdit;
  CEdit m_integralResultEdit;
  CEdit m_derivativeExpressionEdit;
  CEdit m_integrandEdit;
  CSpinButtonCtrl m_precisionLevelSpin;
  CTransparentStatic m_labels[kLabelCount];
  CTransparentButton m_frames[kFrameCount];
  double m_lowerLimit = 0;
  double m_upperLimit = 0;
  CString m_integrand;
  double m_integralPrecision = 0.0001;
  double m_derivativePrecision = 0.0001;
  CString m_derivativeExpression;
  double m_initialStep = 0.01;
  double m_point = 0;
  int m_integralDepth = 10;
  int m_derivativeDepth = 10;
  CString m_integralResult;
  CString m_derivativeResult;
  int m_precisionLevel = 0;
};

#endif  // WORKBENCH_PAGES_CALCULUS_PAGE_H
