// CCustomExprPage: user-defined expressions and their file.
// It follows the conventions every page shares (page_conventions.h).
#ifndef WORKBENCH_PAGES_CUSTOM_EXPR_PAGE_H
#define WORKBENCH_PAGES_CUSTOM_EXPR_PAGE_H

#include <memory>

#include "platform/mfc/mfc.h"
#include "resource.h"
#include "workbench/app/transparent_controls.h"

class CCustomExprPage : public CDialog {
 public:
  enum { IDD = IDD_CUSTOM_EXPR_PAGE };
  CCustomExprPage();

  BOOL OnInitDialog() override;
  // Escape and Enter are swallowed.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  static constexpr int kLabelCount = 3;

  CTransparentStatic m_labels[kLabelCount];
  std::unique_ptr<CFont> m_resultFont;
};

#endif  // WORKBENCH_PAGES_CUSTOM_EXPR_PAGE_H
