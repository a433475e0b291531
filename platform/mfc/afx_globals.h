// The program's global services that windows, controls and dialogs ask for:
// the main window, the application's name and a message box over the main
// window. The application (app.cpp) answers them; declaring them here keeps
// the layers below the application from including it.
#ifndef PLATFORM_MFC_AFX_GLOBALS_H
#define PLATFORM_MFC_AFX_GLOBALS_H

#include "platform/mfc/afx_types.h"

class CWnd;

CWnd* AfxGetMainWnd();
LPCSTR AfxGetAppName();
int AfxMessageBox(LPCSTR text, UINT type = MB_OK, UINT helpId = 0);
int AfxMessageBox(UINT stringId, UINT type = MB_OK, UINT helpId = 0);

#endif  // PLATFORM_MFC_AFX_GLOBALS_H
