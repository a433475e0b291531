// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/app/mathloom_doc.h"

// Gives the document template a document that adds no data.
IMPLEMENT_DYNCREATE(CMathloomDoc, CDocument)

BOOL CMathloomDoc::OnNewDocument() {
  return CDocument::OnNewDocument();
}
