// CCoverPage: the cover with the version line and the links.
// It follows the conventions every page shares (page_conventions.h).
#ifndef WORKBENCH_PAGES_COVER_PAGE_H
#define WORKBENCH_PAGES_COVER_PAGE_H

#include "platform/mfc/mfc.h"
#include "resource.h"
#include "workbench/app/transparent_controls.h"

class CCoverPage : public CDialog {
 public:
  enum { IDD = IDD_COVER_PAGE };
  CCoverPage();

  // Escape and Enter are swallowed and do nothing.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  static constexpr int kLabelCount = 2;

  CTransparentStatic m_labels[kLabelCount];
};

#endif  // WORKBENCH_PAGES_COVER_PAGE_H
