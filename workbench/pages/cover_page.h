// CCoverPage: the cover with the version line and the links.
// The module page made from its dialog template; its own behaviour hangs on the
// framework's operations (OnInitDialog, DoDataExchange, PreTranslateMessage).
#ifndef WORKBENCH_PAGES_COVER_PAGE_H
#define WORKBENCH_PAGES_COVER_PAGE_H

#include "platform/mfc/mfc.h"
#include "resource.h"

class CCoverPage : public CDialog {
 public:
  enum { IDD = IDD_COVER_PAGE };
  CCoverPage();
};

#endif  // WORKBENCH_PAGES_COVER_PAGE_H
