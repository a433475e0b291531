// SPDX-License-Identifier: GPL-3.0-or-later
// CSeriesPage: sums and products of a term in x over x = start, start + step,
// ... up to the end value. A series may run long; it runs through
// RunLongComputation, so the user can leave it.
// It follows the conventions every page shares (page_conventions.h).
#ifndef WORKBENCH_PAGES_SERIES_PAGE_H
#define WORKBENCH_PAGES_SERIES_PAGE_H

#include <memory>

#include "platform/mfc/mfc.h"
#include "workbench/pages/transparent_controls.h"
#include "workbench/resources/resource.h"

class CSeriesPage : public CDialog {
 public:
  enum { IDD = IDD_SERIES_PAGE };
  CSeriesPage();

  BOOL OnInitDialog() override;
  // Escape is swallowed; Enter in a control of a group (its result box
  // included) computes that group, elsewhere it goes to the focused control
  // and never to the dialog manager.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  afx_msg void OnSum();
  afx_msg void OnProduct();

  DECLARE_MESSAGE_MAP()

 private:
  // Accumulates the term ('+' or '*') of a group just read into its result
  // and writes the fields back; a cancelled series leaves the page as it was.
  void Accumulate(const CString& term, double start, double end, double step, char operation,
                  const char* title, CString& result);

  static constexpr int kLabelCount = 4;
  static constexpr int kFrameCount = 2;

  std::unique_ptr<CFont> m_signFont;
  std::unique_ptr<CFont> m_textFont;
  CEdit m_sumResultEdit;
  CEdit m_productResultEdit;
  CEdit m_sumTermEdit;
  CEdit m_productTermEdit;
  CTransparentButton m_frames[kFrameCount];
  CTransparentStatic m_labels[kLabelCount];
  double m_productStart = 0;
  double m_productEnd = 0;
  CString m_productTerm;
  double m_sumStart = 0;
  double m_sumEnd = 0;
  CString m_sumTerm;
  double m_productStep = 1;
  double m_sumStep = 1;
  CString m_productResult;
  CString m_sumResult;
};

#endif  // WORKBENCH_PAGES_SERIES_PAGE_H
