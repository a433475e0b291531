// CCalculusPage: definite integrals and derivatives.
// It follows the conventions every page shares (page_conventions.h).
#ifndef WORKBENCH_PAGES_CALCULUS_PAGE_H
#define WORKBENCH_PAGES_CALCULUS_PAGE_H

#include <memory>

#include "platform/mfc/mfc.h"
#include "resource.h"
#include "workbench/app/transparent_controls.h"

class CCalculusPage : public CDialog {
 public:
  enum { IDD = IDD_CALCULUS_PAGE };
  CCalculusPage();

  BOOL OnInitDialog() override;
  // Escape is swallowed; Enter never reaches the dialog manager.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  static constexpr int kLabelCount = 11;
  static constexpr int kFrameCount = 2;

  CTransparentStatic m_labels[kLabelCount];
  CTransparentButton m_frames[kFrameCount];
  std::unique_ptr<CFont> m_signFont;
  std::unique_ptr<CFont> m_textFont;
};

#endif  // WORKBENCH_PAGES_CALCULUS_PAGE_H
