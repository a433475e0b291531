#include "platform/mfc/afx_globals.h"

#include "platform/mfc/resource_tables.h"
#include "platform/mfc/seams.h"
#include "platform/mfc/wnd.h"

namespace mfc {
namespace {

const RunningApplication* runningApplication = nullptr;

}  // namespace

void SetRunningApplication(const RunningApplication* application) {
  runningApplication = application;
}

const RunningApplication* CurrentApplication() {
  return runningApplication;
}

}  // namespace mfc

CWnd* AfxGetMainWnd() {
  const mfc::RunningApplication* application = mfc::CurrentApplication();
  return application ? application->RunningMainWindow() : nullptr;
}

LPCSTR AfxGetAppName() {
  const mfc::RunningApplication* application = mfc::CurrentApplication();
  if (application && *application->RunningAppName()) return application->RunningAppName();
  const char* title = mfc::res::FindString(AFX_IDS_APP_TITLE);
  return title ? title : "";
}

int AfxMessageBox(LPCSTR text, UINT type, UINT) {
  CWnd* main = AfxGetMainWnd();
  return mfc::MessageBoxes().Show(main ? main->m_hWnd : nullptr, CString(text ? text : ""),
                                  CString(AfxGetAppName()), type);
}

int AfxMessageBox(UINT stringId, UINT type, UINT helpId) {
  CString text;
  AfxLoadString(stringId, text);
  return AfxMessageBox(text, type, helpId);
}

BOOL AfxLoadString(UINT id, CString& text) {
  const char* found = mfc::res::FindString(id);
  text = found ? found : "";
  return found != nullptr;
}
