// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/app/main_frame.h"

#include "workbench/app/mathloom_view.h"
#include "workbench/resources/resource.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_COMMAND(ID_TOOLBAR_NEXT, OnToolbarNext)
ON_COMMAND(ID_TOOLBAR_PREV, OnToolbarPrev)
END_MESSAGE_MAP()

namespace {

constexpr int kButtonImageSize = 48;
// RegisterToolbarTips numbers its tips from 1, and RemoveToolbarTips deletes the ids up to this
// bound. A tool bar half with more items than this would leave old tips behind after a switch.
constexpr int kMostToolbarButtons = 10;

struct CommandTip {
  UINT command;
  const char* text;
};

const CommandTip kFrameTips[] = {
    {ID_SHOW_COVER, "其实就是封面：）"},
    {ID_SHOW_CALCULATOR, "可直接输入表达式进行计算的计算器，提供了丰富的函数"},
    {ID_SHOW_MATRIX, "与矩阵有关的一系列计算"},
    {ID_SHOW_DETERMINANT, "解行列式，可解2至100阶行列式"},
    {ID_SHOW_CALCULUS, "求定积分与微分"},
    {ID_SHOW_SERIES, "数列求和与求积，可指定步长"},
    {ID_SHOW_LINEAR_SYSTEM, "解2到100元线性方程组"},
    {ID_SHOW_STATISTICS, "常用的统计计算"},
    {ID_SHOW_CUSTOM_EXPR, "自定义表达式计算"},
    {ID_TOOLBAR_NEXT, "下一页"},
    {ID_TOOLBAR_PREV, "上一页"},
    {ID_SHOW_GRAPH, "与图论有关的计算"},
    {ID_SHOW_CONSTANTS, "常用的常数"},
    {ID_SHOW_POLYNOMIAL, "多项式相乘"},
    {ID_SHOW_LOGIC, "与命题逻辑有关的计算"},
};

// The page commands in the tool bar's order: its first half, then its second.
constexpr UINT kToolbarPageOrder[] = {
    ID_SHOW_COVER,       ID_SHOW_CALCULATOR, ID_SHOW_MATRIX,        ID_SHOW_DETERMINANT,
    ID_SHOW_CALCULUS,    ID_SHOW_SERIES,     ID_SHOW_LINEAR_SYSTEM, ID_SHOW_STATISTICS,
    ID_SHOW_CUSTOM_EXPR, ID_SHOW_GRAPH,      ID_SHOW_CONSTANTS,     ID_SHOW_POLYNOMIAL,
    ID_SHOW_LOGIC};
// Splits kToolbarPageOrder: indices 0 to 8 belong to the first half, the rest to the second. It
// must change together with the table when a page is added or moved.
constexpr int kFirstHalfPages = 9;

}  // namespace

const char* FrameTooltipText(UINT command) {
  for (const CommandTip& tip : kFrameTips) {
    if (tip.command == command) return tip.text;
  }
  return nullptr;
}

// The base class fills in cs first, so the values set afterwards win. The style has neither a
// sizing border nor a maximize box, which keeps the window at 600 x 464.
BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
  cs.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  cs.cx = 600;
  cs.cy = 464;
  cs.hMenu = nullptr;
  return TRUE;
}

// The view is asked before anything is closed, so a refusal leaves the session untouched. The
// session closes before the base class handler, which goes on to destroy the window.
void CMainFrame::OnClose() {
  auto* view = static_cast<CMathloomView*>(GetActiveView());
  if (view && !view->CanCloseProgram()) return;
  m_session.Close();
  CFrameWnd::OnClose();
}

// Returning -1 makes the window creation fail. The tool bar has to be loaded before the tips are
// registered, because they take their rectangles and commands from its items.
int CMainFrame::OnCreate(LPCREATESTRUCT cs) {
  if (CFrameWnd::OnCreate(cs) == -1) return -1;
  if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP,
                             CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR) ||
      !m_wndToolBar.LoadToolBar(IDR_TOOLBAR_PAGE1)) {
    return -1;
  }
  m_toolbarPage = IDR_TOOLBAR_PAGE1;
  LoadToolbarImages(IDR_TOOLBAR_PAGE1);
  m_toolTip.Create(this);
  m_toolTip.SetDelayTime(TTDT_AUTOPOP, 6000);
  m_toolTip.SetMaxTipWidth(300);
  m_toolTip.Activate(TRUE);
  RegisterToolbarTips();
  CheckShownPageButton();
  CenterWindow();
  CreatePictureWindow();
  return 0;
}

void CMainFrame::CreatePictureWindow() {
  m_pictureWindow = std::make_unique<CPictureWindow>();
  // Looked up at each call rather than stored, since the visible page changes while the picture
  // window lives. Pages not made yet are skipped.
  auto shown_page = [this]() -> CDialog* {
    auto* view = static_cast<CMathloomView*>(GetActiveView());
    if (!view) return nullptr;
    for (int i = 0; i < view->PageCount(); ++i)
      if (view->MadePage(i) && view->MadePage(i)->IsWindowVisible()) return view->MadePage(i);
    return nullptr;
  };
  if (!m_pictureWindow->CreateOwned(this, shown_page)) return;
  m_pageMenu.Add({"显示图形(F2)", [this] { m_pictureWindow->Toggle(); }, {}});
}

void CMainFrame::LoadToolbarImages(UINT resource_id) {
  CBitmap strip;
  strip.Attach(static_cast<HBITMAP>(::LoadImage(AfxGetResourceHandle(),
                                                MAKEINTRESOURCE(resource_id), IMAGE_BITMAP, 0, 0,
                                                LR_CREATEDIBSECTION | LR_LOADMAP3DCOLORS)));
  // One image list object serves both halves, so the old list is freed before Create makes a new
  // one in it.
  m_imageList.DeleteImageList();
  m_imageList.Create(kButtonImageSize, kButtonImageSize, ILC_COLOR8, 1, 10);
  // Add cuts the strip into images 48 pixels wide, so a strip of 480 pixels would give ten.
  m_imageList.Add(&strip, static_cast<CBitmap*>(nullptr));
  m_wndToolBar.SetImageList(&m_imageList);
  strip.DeleteObject();  // the image list keeps its own copy
}

void CMainFrame::RegisterToolbarTips() {
  for (int i = 0; i < m_wndToolBar.GetCount(); ++i) {
    CRect rect;
    m_wndToolBar.GetItemRect(i, &rect);
    const char* text = FrameTooltipText(m_wndToolBar.GetItemID(i));
    // The ids start at 1 because MFC wants a nonzero id for a tool that has a rectangle.
    m_toolTip.AddTool(&m_wndToolBar, text ? text : "", &rect, static_cast<UINT_PTR>(i + 1));
  }
}

void CMainFrame::RemoveToolbarTips() {
  for (int id = 1; id <= kMostToolbarButtons; ++id)
    m_toolTip.DelTool(&m_wndToolBar, static_cast<UINT_PTR>(id));
}

// The new half is loaded first because the tips and the pressed state are read from its items. The
// old tips go before the new ones are added, as both use the same ids.
void CMainFrame::SwitchToolbarPage(UINT resource_id) {
  m_toolbarPage = resource_id;
  m_wndToolBar.LoadToolBar(resource_id);
  LoadToolbarImages(resource_id);
  RemoveToolbarTips();
  RegisterToolbarTips();
  CheckShownPageButton();
}

void CMainFrame::CheckShownPageButton() {
  auto* view = static_cast<CMathloomView*>(GetActiveView());
  // There may be no view or tool bar window yet, because commands can arrive while the frame is
  // still being set up.
  if (!view || !m_wndToolBar.m_hWnd) return;
  const UINT shown = CMathloomView::PageCommand(view->ShownPage());
  for (int i = 0; i < m_wndToolBar.GetCount(); ++i) {
    const UINT command = m_wndToolBar.GetItemID(i);
    // Buttons that do not stand for a page, such as the arrows, keep their style.
    if (CMathloomView::PageOfCommand(command) < 0) continue;
    const UINT style = TBBS_CHECKGROUP | (command == shown ? TBBS_CHECKED : 0);
    // This runs after every command, so unchanged buttons are left alone to spare them a redraw.
    if (m_wndToolBar.GetButtonStyle(i) != style) m_wndToolBar.SetButtonStyle(i, style);
  }
}

BOOL CMainFrame::OnCommand(WPARAM wParam, LPARAM lParam) {
  const BOOL handled = CFrameWnd::OnCommand(wParam, lParam);
  // The command may have destroyed the window, in which case there is no button left to update.
  if (m_hWnd) CheckShownPageButton();
  return handled;
}

void CMainFrame::ShowNeighbourPage(int steps) {
  auto* view = static_cast<CMathloomView*>(GetActiveView());
  if (!view) return;
  constexpr int kCount = static_cast<int>(sizeof kToolbarPageOrder / sizeof kToolbarPageOrder[0]);
  const UINT shown = CMathloomView::PageCommand(view->ShownPage());
  int at = 0;
  while (at < kCount && kToolbarPageOrder[at] != shown) ++at;
  // The remainder of a negative number is negative in C++, so the count is added before the second
  // remainder. With 13 pages, a step of -1 from index 0 gives -1, then 12, the last page; a step
  // of 1 from 12 gives 0.
  const int next = ((at + steps) % kCount + kCount) % kCount;
  ShowPageOfCommand(kToolbarPageOrder[next]);
}

void CMainFrame::ShowPageOfCommand(UINT command) {
  constexpr int kCount = static_cast<int>(sizeof kToolbarPageOrder / sizeof kToolbarPageOrder[0]);
  int at = 0;
  while (at < kCount && kToolbarPageOrder[at] != command) ++at;
  // Commands outside the table are ignored, and neither the tool bar nor the page changes.
  if (at == kCount) return;
  // The tool bar turns to the half that holds the page, as its arrow does.
  const UINT half = at < kFirstHalfPages ? IDR_TOOLBAR_PAGE1 : IDR_TOOLBAR_PAGE2;
  // SendMessage returns only after the tool bar has turned, so the page command that follows finds
  // the right half in place and its button can be pressed.
  if (half != m_toolbarPage)
    SendMessage(WM_COMMAND, half == IDR_TOOLBAR_PAGE2 ? ID_TOOLBAR_NEXT : ID_TOOLBAR_PREV);
  SendMessage(WM_COMMAND, command);
}

void CMainFrame::OnToolbarNext() {
  SwitchToolbarPage(IDR_TOOLBAR_PAGE2);
}

void CMainFrame::OnToolbarPrev() {
  SwitchToolbarPage(IDR_TOOLBAR_PAGE1);
}

bool CMainFrame::IsOwnKey(const MSG* msg) const {
  // Only keys of this window: an owned window such as the About box itself
  // passes its keys here too.
  return msg->message == WM_KEYDOWN &&
         (msg->hwnd == m_hWnd || IsChild(CWnd::FromHandle(msg->hwnd)));
}

bool CMainFrame::IsHelpKey(const MSG* msg) const {
  return msg->wParam == VK_F1 && IsOwnKey(msg);
}

// Reaches further than IsOwnKey: the picture window and its children count as well, so F2 can
// close that window while it has the focus.
bool CMainFrame::IsPictureKey(const MSG* msg) const {
  if (msg->message != WM_KEYDOWN || msg->wParam != VK_F2 || !m_pictureWindow) return false;
  CWnd* target = CWnd::FromHandle(msg->hwnd);
  return msg->hwnd == m_hWnd || IsChild(target) || target == m_pictureWindow.get() ||
         m_pictureWindow->IsChild(target);
}

BOOL CMainFrame::PreTranslateMessage(MSG* msg) {
  m_toolTip.RelayEvent(msg);
  if (IsHelpKey(msg)) {
    SendMessage(WM_COMMAND, ID_APP_ABOUT);
    return TRUE;
  }
  // Alt must be up, which also keeps out AltGr, since Windows reports that key as Ctrl+Alt.
  if (IsOwnKey(msg) && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0) {
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    switch (msg->wParam) {
      case VK_NEXT:
        ShowNeighbourPage(1);
        return TRUE;
      case VK_PRIOR:
        ShowNeighbourPage(-1);
        return TRUE;
      case VK_TAB:
        ShowNeighbourPage(shift ? -1 : 1);
        return TRUE;
      case 'Q':
        // Ctrl+Shift+Q is not a quit key; it goes on to the checks below like any other key.
        if (shift) break;
        // Posted rather than sent, so the window closes after this message has been dealt with and
        // not in the middle of it.
        PostMessage(WM_CLOSE);
        return TRUE;
      default:
        break;
    }
  }
  if (IsPictureKey(msg)) {
    m_pictureWindow->Toggle();
    return TRUE;
  }
  // The page menu gets its turn before the base class, which could otherwise consume the message
  // first.
  if (m_pageMenu.Offer(*msg, *this)) return TRUE;
  return CFrameWnd::PreTranslateMessage(msg);
}
