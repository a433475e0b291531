// The program's global services that windows, controls and dialogs ask for:
// the main window, the application's name, a message box over the main window
// and the string table. The running application (CWinApp) registers itself
// here, so the layers below it neither include nor call it.
#ifndef PLATFORM_MFC_AFX_GLOBALS_H
#define PLATFORM_MFC_AFX_GLOBALS_H

#include "platform/mfc/afx_types.h"
#include "platform/mfc/cstring.h"

class CWnd;

namespace mfc {

// What the running application tells the layers below it.
class RunningApplication {
 public:
  virtual CWnd* RunningMainWindow() const = 0;
  // The name the application was given, empty for none.
  virtual LPCSTR RunningAppName() const = 0;

 protected:
  ~RunningApplication() = default;
};

// The application registers itself while it lives (nullptr: none runs).
void SetRunningApplication(const RunningApplication* application);
const RunningApplication* CurrentApplication();

}  // namespace mfc

CWnd* AfxGetMainWnd();
// The application's name, else the title of the string table.
LPCSTR AfxGetAppName();
int AfxMessageBox(LPCSTR text, UINT type = MB_OK, UINT helpId = 0);
int AfxMessageBox(UINT stringId, UINT type = MB_OK, UINT helpId = 0);
// A string of the program's string table; FALSE when it has none.
BOOL AfxLoadString(UINT id, CString& text);

#endif  // PLATFORM_MFC_AFX_GLOBALS_H
