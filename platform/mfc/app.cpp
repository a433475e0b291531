// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/app.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstring>

#include "platform/mfc/native/application.h"
#include "platform/mfc/native/gdi_objects.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/native/window.h"
#include "platform/mfc/native/window_operations.h"
#include "platform/mfc/seams.h"

namespace {

// Runs a single-document program on the Qt event loop. AfxWinMain starts Qt, then calls
// InitInstance and Run on the application object, which registered itself in its constructor. A
// document template builds the document and the frame; a creation context travels with the window
// creation down to the view, which uses it to attach itself to the document. Commands go from the
// view and its document to the frame and then to the application. Frames and views delete
// themselves after their windows are gone, while the template owns the document.
CWinApp* theApplication = nullptr;
HINSTANCE__ moduleInstance;

// Looks the window up at each call, so the answer follows changes of m_pMainWnd and is null when
// there is no application object.
CWnd* MainWindowOfApplication() {
  return theApplication ? theApplication->m_pMainWnd : nullptr;
}

LPCSTR NameOfApplication() {
  return theApplication ? static_cast<LPCSTR>(theApplication->m_strAppName) : "";
}

}  // namespace

// ---- document ------------------------------------------------------------------

BOOL CDocument::OnNewDocument() {
  DeleteContents();
  // Cleared after DeleteContents, so an override that marks the document modified while emptying
  // it still leaves it unmodified.
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCSTR path) {
  DeleteContents();
  SetModifiedFlag(FALSE);
  CString name(path ? path : "");
  // ReverseFind gives -1 when there is no separator, so Mid(0) keeps the whole name. For
  // "/a/b.txt" the last slash is at 2 and the title becomes "b.txt".
  int slash = std::max(name.ReverseFind('/'), name.ReverseFind('\\'));
  SetTitle(name.Mid(slash + 1));
  return TRUE;
}

// ---- view ------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) {
  if (!cs.lpszClass) cs.lpszClass = "AfxFrameOrView";
  // A bordered view gets the sunken client edge instead of a flat border.
  if (cs.style & static_cast<LONG>(WS_BORDER)) {
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    cs.style &= ~static_cast<LONG>(WS_BORDER);
  }
  return TRUE;
}

int CView::OnCreate(LPCREATESTRUCT cs) {
  // The context that CFrameWnd::CreateView passed to Create arrives here. A view created without
  // one keeps a null m_pDocument, which OnCmdMsg allows for.
  auto* context = static_cast<CCreateContext*>(cs->lpCreateParams);
  if (context && context->m_pCurrentDoc) {
    m_pDocument = context->m_pCurrentDoc;
    m_pDocument->AddView(this);
  }
  return 0;
}

BOOL CView::OnCmdMsg(UINT id, int code, void* extra, void* handler_info) {
  if (CWnd::OnCmdMsg(id, code, extra, handler_info)) return TRUE;
  return m_pDocument && m_pDocument->OnCmdMsg(id, code, extra, handler_info);
}

void CView::PostNcDestroy() {
  // Views are made with new by their run-time class, and this is the last call for the window.
  // Nothing may use the object afterwards.
  delete this;
}

// One non-zero dimension is enough for a given size to be taken whole. The default line is a tenth
// of the page in use, so m_pageDev must be set first: a total of 1000 by 500 gives a page of 100
// by 50 and a line of 10 by 5, but a given page of 200 by 80 gives a line of 20 by 8.
void CScrollView::SetScrollSizes(int map_mode, SIZE total, const SIZE& page, const SIZE& line) {
  m_nMapMode = map_mode;
  m_totalLog = CSize(total.cx, total.cy);
  // The defaults are a tenth of the total for a page and a hundredth for a line.
  m_pageDev = page.cx || page.cy ? CSize(page.cx, page.cy) : CSize(total.cx / 10, total.cy / 10);
  m_lineDev =
      line.cx || line.cy ? CSize(line.cx, line.cy) : CSize(m_pageDev.cx / 10, m_pageDev.cy / 10);
}

// ---- frame -----------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CFrameWnd::LoadFrame(UINT resource_id, DWORD style, CWnd* parent, CCreateContext* context) {
  m_nIDHelp = resource_id;
  // Found before CreateEx, because PreCreateWindow hands this menu to the new window.
  m_hMenuDefault = mfc::res::FindMenu(resource_id);
  if (!m_hMenuDefault) return FALSE;
  CString full;
  if (AfxLoadString(resource_id, full)) AfxExtractSubString(m_strTitle, full, 0);
  // Set only while the window is being created: the context can be a local variable of the caller,
  // as in OpenDocumentFile, so the pointer must not outlive the call.
  m_pCreateContext = context;
  BOOL created = CreateEx(0, nullptr, m_strTitle, style, CRect(0, 0, 640, 480), parent, 0, context);
  m_pCreateContext = nullptr;
  if (!created) return FALSE;
  if (HICON icon = mfc::gdi::ResourceIcon(resource_id)) m_hWnd->widget()->setWindowIcon(icon->icon);
  return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (!cs.lpszClass) cs.lpszClass = "AfxFrame";
  cs.hMenu = m_hMenuDefault;
  return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT cs) {
  auto* context = static_cast<CCreateContext*>(cs->lpCreateParams);
  // A result of -1 from WM_CREATE cancels the creation, so a view that cannot be made also makes
  // LoadFrame fail.
  return OnCreateClient(cs, context) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context) {
  // A frame without a view is valid; m_pViewActive then stays null, and its users here test for
  // that.
  if (!context || !context->m_pNewViewClass) return TRUE;
  return CreateView(context) != nullptr;
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT id) {
  auto* view = dynamic_cast<CView*>(context->m_pNewViewClass->CreateObject());
  if (!view) return nullptr;
  // The empty rectangle is enough, since RecalcLayout gives the view its real place.
  if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0), this,
                    id, context)) {
    return nullptr;  // a failed creation deleted the view with its window
  }
  m_pViewActive = view;
  return view;
}

void CFrameWnd::RecalcLayout() {
  if (!m_hWnd) return;
  QWidget* client = m_hWnd->container();
  int top = 0;
  for (mfc::native::Window* child : m_hWnd->childWindows()) {
    // isVisibleTo asks whether the bar would show once the client is shown. Plain visibility would
    // skip every bar here, because InitialUpdateFrame lays out before the frame is visible.
    if (child->className() != "ToolbarWindow32" || !child->widget()->isVisibleTo(client)) continue;
    int height = mfc::native::ToolbarSize(child).height();
    child->widget()->setGeometry(0, top, client->width(), height);
    // Bars stack downwards: heights of 28 and 30 put the second at 28 and the view at 58, leaving
    // it 422 of a 480 pixel client.
    top += height;
  }
  if (m_pViewActive && m_pViewActive->m_hWnd) {
    m_pViewActive->m_hWnd->widget()->setGeometry(0, top, client->width(), client->height() - top);
  }
}

void CFrameWnd::OnUpdateFrameTitle(BOOL add_to_title) {
  CDocument* document = m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
  if (add_to_title && (GetStyle() & FWS_ADDTOTITLE) && document) {
    SetWindowText(document->GetTitle() + " - " + m_strTitle);
  } else {
    SetWindowText(m_strTitle);
  }
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL make_visible) {
  // The view prepares its content first and the window is shown last, so the first paint already
  // has the final title and layout.
  if (m_pViewActive) m_pViewActive->OnInitialUpdate();
  OnUpdateFrameTitle(TRUE);
  RecalcLayout();
  if (make_visible) {
    ShowWindow(SW_SHOW);
    UpdateWindow();
  }
}

BOOL CFrameWnd::OnCmdMsg(UINT id, int code, void* extra, void* handler_info) {
  // The active view first, then the frame itself, then the application.
  if (m_pViewActive && m_pViewActive->OnCmdMsg(id, code, extra, handler_info)) return TRUE;
  if (CWnd::OnCmdMsg(id, code, extra, handler_info)) return TRUE;
  return AfxGetApp() && AfxGetApp()->OnCmdMsg(id, code, extra, handler_info);
}

void CFrameWnd::OnClose() {
  DestroyWindow();
}

void CFrameWnd::OnDestroy() {
  Default();
  // m_pMainWnd must still be set here; PostNcDestroy clears it later. Closing any other frame
  // leaves the event loop running.
  if (AfxGetApp() && AfxGetApp()->m_pMainWnd == this) QCoreApplication::quit();
}

void CFrameWnd::PostNcDestroy() {
  // Keeps Run from calling DestroyWindow on a deleted frame after the loop ends.
  if (AfxGetApp() && AfxGetApp()->m_pMainWnd == this) AfxGetApp()->m_pMainWnd = nullptr;
  delete this;
}

// ---- document template -------------------------------------------------------------

CDocTemplate::CDocTemplate(UINT resource_id, const CRuntimeClass* document_class,
                           const CRuntimeClass* frame_class, const CRuntimeClass* view_class)
    : m_nIDResource(resource_id),
      m_pDocClass(document_class),
      m_pFrameClass(frame_class),
      m_pViewClass(view_class) {
  AfxLoadString(resource_id, m_strDocStrings);
}

BOOL CDocTemplate::GetDocString(CString& text, DocStringIndex index) const {
  // The enumerator is the field number: "App\nDoc\nNew" gives "New" for fileNewName, which is 2.
  return AfxExtractSubString(text, m_strDocStrings, static_cast<int>(index));
}

CSingleDocTemplate::~CSingleDocTemplate() {
  delete m_pOnlyDoc;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCSTR path, BOOL make_visible) {
  if (m_pOnlyDoc) {
    // One document only: it is started again.
    BOOL ok = path ? m_pOnlyDoc->OnOpenDocument(path) : m_pOnlyDoc->OnNewDocument();
    return ok ? m_pOnlyDoc : nullptr;
  }
  auto* document = dynamic_cast<CDocument*>(m_pDocClass->CreateObject());
  auto* frame = dynamic_cast<CFrameWnd*>(m_pFrameClass->CreateObject());
  if (!document || !frame) {
    delete document;
    // No window exists yet, so the frame is deleted directly instead of through DestroyWindow.
    delete frame;
    return nullptr;
  }
  document->m_pDocTemplate = this;
  CCreateContext context;
  context.m_pNewViewClass = m_pViewClass;
  context.m_pCurrentDoc = document;
  context.m_pNewDocTemplate = this;
  if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) {
    delete document;  // the frame went with its window
    return nullptr;
  }
  CString untitled;
  GetDocString(untitled, fileNewName);
  // Set before opening, because OnOpenDocument replaces it with the file name while the base
  // OnNewDocument leaves it alone.
  document->SetTitle(untitled);
  BOOL ok = path ? document->OnOpenDocument(path) : document->OnNewDocument();
  if (!ok) {
    // Destroying the window also deletes the frame. The document goes last, since the view points
    // to it.
    frame->DestroyWindow();
    delete document;
    return nullptr;
  }
  // Stored only after success, so a failed attempt leaves the template ready to build everything
  // anew.
  m_pOnlyDoc = document;
  if (AfxGetApp() && !AfxGetApp()->m_pMainWnd) AfxGetApp()->m_pMainWnd = frame;
  frame->InitialUpdateFrame(document, make_visible);
  return document;
}

// ---- application ---------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCSTR app_name) : m_strAppName(app_name ? app_name : "") {
  theApplication = this;
  mfc::SetApplicationQueries({MainWindowOfApplication, NameOfApplication});
}

CWinApp::~CWinApp() {
  // The templates given to AddDocTemplate belong to the application, and a single-document
  // template deletes its document in turn.
  for (CDocTemplate* t : m_templates) delete t;
  if (theApplication == this) theApplication = nullptr;
}

BOOL CWinApp::InitInstance() {
  return TRUE;
}

int CWinApp::Run() {
  int code = QCoreApplication::exec();
  // Needed when the loop ended without the main frame being closed, as after the first-paint
  // option. A closed main frame has already set the pointer to null.
  if (m_pMainWnd) m_pMainWnd->DestroyWindow();
  int exit = ExitInstance();
  // A non-zero ExitInstance result wins: loop code 2 with exit 0 returns 2, with exit 3 returns 3.
  return exit ? exit : code;
}

int CWinApp::ExitInstance() {
  return 0;
}

void CWinApp::AddDocTemplate(CDocTemplate* doc_template) {
  m_templates.push_back(doc_template);
}

// Without a plain argument the command is FileNew. The last plain argument wins: "-x a.txt b.txt"
// opens b.txt.
void CWinApp::ParseCommandLine(CCommandLineInfo& info) {
  info.m_nShellCommand = CCommandLineInfo::FileNew;
  for (int i = 1; i < m_argc; ++i) {
    if (m_argv[i][0] == '-') continue;  // options of the framework itself
    info.m_nShellCommand = CCommandLineInfo::FileOpen;
    info.m_strFileName = m_argv[i];
  }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
  if (m_templates.empty()) return FALSE;
  if (info.m_nShellCommand == CCommandLineInfo::FileNothing) return TRUE;
  const char* path = info.m_nShellCommand == CCommandLineInfo::FileOpen
                         ? info.m_strFileName.str().c_str()
                         : nullptr;
  return m_templates.front()->OpenDocumentFile(path) != nullptr;
}

void CWinApp::SetRegistryKey(LPCSTR key) {
  m_strRegistryKey = key;
}

void CWinApp::LoadStdProfileSettings(UINT) {}

HCURSOR CWinApp::LoadCursor(UINT id) const {
  return ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(id));
}
HICON CWinApp::LoadIcon(UINT id) const {
  return ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(id));
}

void CWinApp::OnFileNew() {
  if (!m_templates.empty()) m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
  mfc::FileDialogRequest request;
  request.open = true;
  request.flags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST;
  CString path;
  // Tested first, so no dialog appears when there is no template to open the file.
  if (!m_templates.empty() &&
      mfc::FileDialogs().Choose(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr, request, &path)) {
    m_templates.front()->OpenDocumentFile(path);
  }
}

CWinApp* AfxGetApp() {
  return theApplication;
}
HINSTANCE AfxGetResourceHandle() {
  return &moduleInstance;
}

BOOL AfxSocketInit() {
  return TRUE;
}
BOOL AfxInitRichEdit() {
  return TRUE;
}

// For "a\nb", index 1 gives "b" up to the end of the string, and index 2 empties the field and
// returns FALSE. An empty field that exists returns TRUE, and a null string counts as an empty
// one.
BOOL AfxExtractSubString(CString& field, LPCSTR full_string, int index, char separator) {
  const char* start = full_string ? full_string : "";
  for (int i = 0; i < index; ++i) {
    start = std::strchr(start, separator);
    if (!start) {
      field.Empty();
      return FALSE;
    }
    ++start;
  }
  const char* end = std::strchr(start, separator);
  field = end ? CString(start, static_cast<int>(end - start)) : CString(start);
  return TRUE;
}

namespace {

void QuitAfterFirstPaint() {
  // A zero timer fires from the event loop, so the paint in progress finishes before the program
  // quits.
  QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
}

}  // namespace

int AfxWinMain(int argc, char** argv) {
  // Static because QApplication keeps a reference to the count, which must stay valid as long as
  // the application object does.
  static int qt_argc = argc;
  mfc::native::EnsureApplication(qt_argc, argv);
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--quit-after-first-paint") == 0)
      mfc::native::SetFirstPaintHook(&QuitAfterFirstPaint);
  }
  CWinApp* app = AfxGetApp();
  if (!app) return 1;
  // Must precede InitInstance, where ParseCommandLine may read both fields.
  app->m_argc = argc;
  app->m_argv = argv;
  if (!app->InitInstance()) {
    app->ExitInstance();
    return 1;
  }
  return app->Run();
}
