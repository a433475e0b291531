// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/afx_globals.h"

#include "platform/mfc/resource_tables.h"

namespace mfc {
namespace {

// Answers global queries through two replaceable function pointers, which start with defaults
// giving no window and an empty name, so queries work before SetApplicationQueries is called. An
// empty name falls back to the string table.
CWnd* NoMainWindow() {
  return nullptr;
}
LPCSTR NoName() {
  return "";
}

ApplicationQueries application{NoMainWindow, NoName};

}  // namespace

void SetApplicationQueries(ApplicationQueries queries) {
  application = queries;
}

}  // namespace mfc

CWnd* AfxGetMainWnd() {
  return mfc::application.mainWindow();
}

LPCSTR AfxGetAppName() {
  LPCSTR name = mfc::application.name();
  if (*name) return name;
  const char* title = mfc::res::FindString(AFX_IDS_APP_TITLE);
  return title ? title : "";
}

BOOL AfxLoadString(UINT id, CString& text) {
  const char* found = mfc::res::FindString(id);
  // An unknown id empties text instead of keeping its old content.
  text = found ? found : "";
  return found != nullptr;
}
