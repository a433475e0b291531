// CConstantsPage: the table of common constants.
// It follows the conventions every page shares (page_conventions.h).
#ifndef WORKBENCH_PAGES_CONSTANTS_PAGE_H
#define WORKBENCH_PAGES_CONSTANTS_PAGE_H

#include "platform/mfc/mfc.h"
#include "resource.h"

class CConstantsPage : public CDialog {
 public:
  enum { IDD = IDD_CONSTANTS_PAGE };
  CConstantsPage();

  // Escape and Enter are swallowed and do nothing.
  BOOL PreTranslateMessage(MSG* msg) override;
};

#endif  // WORKBENCH_PAGES_CONSTANTS_PAGE_H
