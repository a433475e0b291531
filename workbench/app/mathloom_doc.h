// SPDX-License-Identifier: GPL-3.0-or-later
// CMathloomDoc: the empty document of the single-document frame.
#ifndef WORKBENCH_APP_MATHLOOM_DOC_H
#define WORKBENCH_APP_MATHLOOM_DOC_H

#include "platform/mfc/mfc.h"

class CMathloomDoc : public CDocument {
  DECLARE_DYNCREATE(CMathloomDoc)

 public:
  BOOL OnNewDocument() override;
};

#endif  // WORKBENCH_APP_MATHLOOM_DOC_H
