// SPDX-License-Identifier: GPL-3.0-or-later
// CMathloomApp: the application object and its start-up.
#ifndef WORKBENCH_APP_MATHLOOM_APP_H
#define WORKBENCH_APP_MATHLOOM_APP_H

#include "platform/mfc/mfc.h"

class CMathloomApp : public CWinApp {
 public:
  CMathloomApp();
  BOOL InitInstance() override;

  // --fresh: the session kept on request is neither read nor written.
  bool m_fresh = false;

  afx_msg void OnAppAbout();

  DECLARE_MESSAGE_MAP()
};

#endif  // WORKBENCH_APP_MATHLOOM_APP_H
