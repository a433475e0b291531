// CLogicPage: propositional logic.
// It follows the conventions every page shares (page_conventions.h).
#ifndef WORKBENCH_PAGES_LOGIC_PAGE_H
#define WORKBENCH_PAGES_LOGIC_PAGE_H

#include <memory>

#include "platform/mfc/mfc.h"
#include "resource.h"
#include "workbench/app/transparent_controls.h"

class CLogicPage : public CDialog {
 public:
  enum { IDD = IDD_LOGIC_PAGE };
  CLogicPage();

  BOOL OnInitDialog() override;
  // Escape is swallowed; Enter never reaches the dialog manager.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  static constexpr int kLabelCount = 4;

  CTransparentStatic m_labels[kLabelCount];
  std::unique_ptr<CFont> m_textFont;
};

#endif  // WORKBENCH_PAGES_LOGIC_PAGE_H
