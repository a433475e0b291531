// CStatisticsPage: statistics of a list of numbers.
// It follows the conventions every page shares (page_conventions.h).
#ifndef WORKBENCH_PAGES_STATISTICS_PAGE_H
#define WORKBENCH_PAGES_STATISTICS_PAGE_H

#include <memory>

#include "platform/mfc/mfc.h"
#include "resource.h"
#include "workbench/app/transparent_controls.h"

class CStatisticsPage : public CDialog {
 public:
  enum { IDD = IDD_STATISTICS_PAGE };
  CStatisticsPage();

  BOOL OnInitDialog() override;
  // Escape is swallowed; Enter never reaches the dialog manager.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  static constexpr int kLabelCount = 3;

  CTransparentStatic m_labels[kLabelCount];
  std::unique_ptr<CFont> m_textFont;
};

#endif  // WORKBENCH_PAGES_STATISTICS_PAGE_H
