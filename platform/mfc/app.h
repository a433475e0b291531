// SPDX-License-Identifier: GPL-3.0-or-later
// The application, the single-document framework (document template,
// document, frame, view) and the framework's global services.
#ifndef PLATFORM_MFC_APP_H
#define PLATFORM_MFC_APP_H

#include <vector>

#include "platform/mfc/afx_globals.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/wnd.h"

class CDocument;
class CView;
class CFrameWnd;
class CDocTemplate;

struct CCreateContext {
  const CRuntimeClass* m_pNewViewClass = nullptr;
  CDocument* m_pCurrentDoc = nullptr;
  CDocTemplate* m_pNewDocTemplate = nullptr;
};

class CDocument : public CCmdTarget {
 public:
  virtual BOOL OnNewDocument();
  // The program keeps nothing in its documents: opening one starts it empty.
  virtual BOOL OnOpenDocument(LPCSTR path);
  virtual void DeleteContents() {}
  void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }
  const CString& GetTitle() const { return m_strTitle; }
  void SetTitle(LPCSTR title) { m_strTitle = title; }
  void AddView(CView* view) { m_pView = view; }

  CDocTemplate* m_pDocTemplate = nullptr;

 private:
  BOOL m_bModified = FALSE;
  CString m_strTitle;
  CView* m_pView = nullptr;
};

class CView : public CWnd {
 public:
  CDocument* GetDocument() const { return m_pDocument; }
  virtual void OnInitialUpdate() {}
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  BOOL OnCmdMsg(UINT id, int code, void* extra = nullptr, void* handler_info = nullptr) override;
  void PostNcDestroy() override;
  afx_msg int OnCreate(LPCREATESTRUCT cs);

  CDocument* m_pDocument = nullptr;

  DECLARE_MESSAGE_MAP()
};

inline constexpr int MM_TEXT = 1;

class CScrollView : public CView {
 public:
  // The logical size of what the view shows; the view is never smaller
  // than the pages it hosts, so it keeps the sizes without scrolling.
  void SetScrollSizes(int map_mode, SIZE total, const SIZE& page = CSize(0, 0),
                      const SIZE& line = CSize(0, 0));

 protected:
  int m_nMapMode = MM_TEXT;
  CSize m_totalLog;
  CSize m_pageDev;
  CSize m_lineDev;
};

inline constexpr DWORD FWS_ADDTOTITLE = 0x00008000;

class CFrameWnd : public CWnd {
 public:
  // Loads the frame's resources (menu and icon of the identifier; the menu
  // must exist) and creates its window, whose WM_CREATE makes the view.
  virtual BOOL LoadFrame(UINT resource_id, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                         CWnd* parent = nullptr, CCreateContext* context = nullptr);
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  BOOL OnCmdMsg(UINT id, int code, void* extra = nullptr, void* handler_info = nullptr) override;
  void PostNcDestroy() override;
  void InitialUpdateFrame(CDocument* document, BOOL make_visible);
  CView* GetActiveView() const { return m_pViewActive; }
  // Places the control bars at the top and gives the view the rest.
  virtual void RecalcLayout();
  virtual void OnUpdateFrameTitle(BOOL add_to_title);
  void SetTitle(LPCSTR title) { m_strTitle = title; }
  const CString& GetTitle() const { return m_strTitle; }

  afx_msg int OnCreate(LPCREATESTRUCT cs);
  afx_msg void OnClose();
  afx_msg void OnDestroy();

  HMENU m_hMenuDefault = nullptr;

  DECLARE_MESSAGE_MAP()

 protected:
  virtual BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context);
  CWnd* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);

  CView* m_pViewActive = nullptr;
  CString m_strTitle;
  UINT m_nIDHelp = 0;
  CCreateContext* m_pCreateContext = nullptr;
};

class CDocTemplate : public CCmdTarget {
 public:
  enum DocStringIndex {
    windowTitle,
    docName,
    fileNewName,
    filterName,
    filterExt,
    regFileTypeId,
    regFileTypeName
  };
  CDocTemplate(UINT resource_id, const CRuntimeClass* document_class,
               const CRuntimeClass* frame_class, const CRuntimeClass* view_class);
  // The field of document string of the template's identifier.
  BOOL GetDocString(CString& text, DocStringIndex index) const;
  virtual CDocument* OpenDocumentFile(LPCSTR path, BOOL make_visible = TRUE) = 0;

  UINT m_nIDResource;
  const CRuntimeClass* m_pDocClass;
  const CRuntimeClass* m_pFrameClass;
  const CRuntimeClass* m_pViewClass;
  CString m_strDocStrings;
};

class CSingleDocTemplate : public CDocTemplate {
 public:
  using CDocTemplate::CDocTemplate;
  ~CSingleDocTemplate() override;
  CDocument* OpenDocumentFile(LPCSTR path, BOOL make_visible = TRUE) override;

 private:
  CDocument* m_pOnlyDoc = nullptr;
};

class CCommandLineInfo {
 public:
  enum { FileNew, FileOpen, FileNothing } m_nShellCommand = FileNew;
  CString m_strFileName;
};

class CWinApp : public CCmdTarget {
 public:
  explicit CWinApp(LPCSTR app_name = nullptr);
  ~CWinApp() override;

  virtual BOOL InitInstance();
  virtual int Run();
  virtual int ExitInstance();

  void AddDocTemplate(CDocTemplate* doc_template);
  void ParseCommandLine(CCommandLineInfo& info);
  BOOL ProcessShellCommand(CCommandLineInfo& info);
  void SetRegistryKey(LPCSTR key);
  void LoadStdProfileSettings(UINT max_mru = 4);
  void Enable3dControls() {}
  HCURSOR LoadCursor(UINT id) const;
  HICON LoadIcon(UINT id) const;

  afx_msg void OnFileNew();
  afx_msg void OnFileOpen();

  CWnd* m_pMainWnd = nullptr;
  CString m_strAppName;
  CString m_strRegistryKey;
  int m_argc = 0;
  char** m_argv = nullptr;

  DECLARE_MESSAGE_MAP()

 private:
  std::vector<CDocTemplate*> m_templates;
};

CWinApp* AfxGetApp();
HINSTANCE AfxGetResourceHandle();
// The start-up services of the platform: sockets and the rich-edit library are
// part of this framework and always there.
BOOL AfxSocketInit();
BOOL AfxInitRichEdit();
BOOL AfxExtractSubString(CString& field, LPCSTR full_string, int index, char separator = '\n');

// The program's entry: creates the Qt application and runs the application
// object's InitInstance and Run. "--quit-after-first-paint" ends the program
// as soon as the main window has been painted once (start-up measurement).
int AfxWinMain(int argc, char** argv);

#endif  // PLATFORM_MFC_APP_H
