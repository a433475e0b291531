// SPDX-License-Identifier: GPL-3.0-or-later
// CStatisticsPage: one of ten statistics of a list of numbers typed in any
// layout.
// It follows the conventions every page shares (page_conventions.h).
#ifndef WORKBENCH_PAGES_STATISTICS_PAGE_H
#define WORKBENCH_PAGES_STATISTICS_PAGE_H

#include <memory>

#include "platform/mfc/mfc.h"
#include "workbench/pages/transparent_controls.h"
#include "workbench/resources/resource.h"

class CStatisticsPage : public CDialog {
 public:
  enum { IDD = IDD_STATISTICS_PAGE };
  CStatisticsPage();

  BOOL OnInitDialog() override;
  // Escape is swallowed; Enter on the button or in the statistic list
  // computes, and elsewhere goes to the focused control (a line break in the
  // numbers).
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  afx_msg void OnStatistics();

  DECLARE_MESSAGE_MAP()

 private:
  static constexpr int kLabelCount = 3;

  std::unique_ptr<CFont> m_textFont;
  CEdit m_resultEdit;
  CEdit m_dataEdit;
  CTransparentStatic m_labels[kLabelCount];
  int m_kind = -1;  // the chosen statistic, -1 for none
  CString m_data;
  double m_result = 0;
  CString m_note;  // never set: the label bound to it shows nothing
};

#endif  // WORKBENCH_PAGES_STATISTICS_PAGE_H
