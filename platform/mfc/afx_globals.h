// SPDX-License-Identifier: GPL-3.0-or-later
// The program's global services that windows, controls and dialogs ask for:
// the main window, the application's name, a message box over the main window
// and the string table. The running application (CWinApp) registers how it
// answers, so the layers below it neither include nor call it.
#ifndef PLATFORM_MFC_AFX_GLOBALS_H
#define PLATFORM_MFC_AFX_GLOBALS_H

#include "platform/mfc/afx_types.h"
#include "platform/mfc/cstring.h"

class CWnd;

namespace mfc {

// What the running application answers the layers below it; the application
// registers these when it is made.
struct ApplicationQueries {
  CWnd* (*mainWindow)();
  LPCSTR (*name)();  // the name it was given, empty for none
};
void SetApplicationQueries(ApplicationQueries queries);

}  // namespace mfc

CWnd* AfxGetMainWnd();
// The application's name, else the title of the string table.
LPCSTR AfxGetAppName();
int AfxMessageBox(LPCSTR text, UINT type = MB_OK, UINT help_id = 0);
int AfxMessageBox(UINT string_id, UINT type = MB_OK, UINT help_id = 0);
// A string of the program's string table; FALSE when it has none.
BOOL AfxLoadString(UINT id, CString& text);

#endif  // PLATFORM_MFC_AFX_GLOBALS_H
