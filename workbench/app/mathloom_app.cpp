// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/app/mathloom_app.h"

#include "workbench/app/main_frame.h"
#include "workbench/app/mathloom_doc.h"
#include "workbench/app/mathloom_view.h"
#include "workbench/pages/about_dlg.h"
#include "workbench/resources/resource.h"

// Brings the application up and answers its own menu commands. InitInstance prepares sockets and
// rich edit support, registers the single document template and lets the shell command open the
// first document, then hands the frame and view to the session before the window is shown. A
// failed step returns FALSE, which ends the program. OnFileNew and OnFileOpen are CWinApp's own
// handlers.
BEGIN_MESSAGE_MAP(CMathloomApp, CWinApp)
ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
ON_COMMAND(ID_FILE_NEW, OnFileNew)
ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
END_MESSAGE_MAP()

CMathloomApp::CMathloomApp() = default;

BOOL CMathloomApp::InitInstance() {
  if (!AfxSocketInit()) {
    AfxMessageBox(IDP_SOCKETS_INIT_FAILED);
    return FALSE;
  }
  AfxInitRichEdit();
  Enable3dControls();
  SetRegistryKey("Local AppWizard-Generated Applications");
  LoadStdProfileSettings(0);

  AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CMathloomDoc),
                                        RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CMathloomView)));
  CCommandLineInfo command_line;
  ParseCommandLine(command_line);
  if (!ProcessShellCommand(command_line)) return FALSE;
  // ProcessShellCommand builds frame, document and view from the template, so m_pMainWnd and the
  // active view can be used only from here on.
  auto* frame = static_cast<CMainFrame*>(m_pMainWnd);
  if (auto* view = static_cast<CMathloomView*>(frame->GetActiveView()))
    frame->Session().Start(*frame, *view, m_fresh);

  m_pMainWnd->ShowWindow(SW_SHOW);
  m_pMainWnd->UpdateWindow();
  return TRUE;
}

void CMathloomApp::OnAppAbout() {
  CAboutDlg about;
  about.DoModal();
}
