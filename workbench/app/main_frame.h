// SPDX-License-Identifier: GPL-3.0-or-later
// CMainFrame: the fixed main window with its two-page tool bar and the
// tooltips of its buttons. F1 anywhere in it opens the About box: the frame
// shows no menu bar, so this key is the user's way to it. Ctrl+PgDn and
// Ctrl+Tab show the next page in the tool bar's order, Ctrl+PgUp and
// Ctrl+Shift+Tab the previous one, turning the tool bar to the page's half;
// Ctrl+Q closes the window as its close box does. The button of the page
// shown stays pressed.
#ifndef WORKBENCH_APP_MAIN_FRAME_H
#define WORKBENCH_APP_MAIN_FRAME_H

#include <memory>

#include "platform/mfc/mfc.h"
#include "workbench/app/session_keeper.h"
#include "workbench/pages/page_menu.h"
#include "workbench/pages/picture_window.h"

class CMainFrame : public CFrameWnd {
  DECLARE_DYNCREATE(CMainFrame)

 public:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  // Tooltips see every message; F1 opens the About box; the page keys.
  BOOL PreTranslateMessage(MSG* msg) override;
  // Commands reach the view and the frame; the shown page's button is
  // pressed afterwards.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  // What the tests and the screenshots look at.
  CToolBar& ToolBar() { return m_wndToolBar; }
  CToolTipCtrl& ToolTips() { return m_toolTip; }
  // The menu a right click on a page's background (or the Menu key, or
  // Shift+F10) opens; features add their items to it.
  PageMenu& PageContextMenu() { return m_pageMenu; }
  // The session kept on the user's request.
  SessionKeeper& Session() { return m_session; }
  // Shows the page of a page command, turning the tool bar to its half.
  void ShowPageOfCommand(UINT command);
  // The picture window (图形), made hidden with the frame; F2 opens and closes it.
  CPictureWindow& PictureWindow() { return *m_pictureWindow; }

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT cs);
  // Closes unless the view keeps the program open.
  afx_msg void OnClose();
  afx_msg void OnToolbarNext();
  afx_msg void OnToolbarPrev();

  DECLARE_MESSAGE_MAP()

 private:
  // The image list of the tool bar page from its 48 x 48 strip.
  void LoadToolbarImages(UINT resource_id);
  // One tool per shown button: its rectangle and the button's tooltip text.
  void RegisterToolbarTips();
  void RemoveToolbarTips();
  void SwitchToolbarPage(UINT resource_id);
  void CreatePictureWindow();
  // F1 pressed in this window or one of its child windows.
  bool IsHelpKey(const MSG* msg) const;
  // A key of this window or of one of its child windows.
  bool IsOwnKey(const MSG* msg) const;
  // Shows the page steps away in the tool bar's order, around the ends.
  void ShowNeighbourPage(int steps);
  // Presses the shown page's button and releases the others.
  void CheckShownPageButton();
  // F2 pressed in this window or one it owns.
  bool IsPictureKey(const MSG* msg) const;

  CImageList m_imageList;
  CToolBar m_wndToolBar;
  CToolTipCtrl m_toolTip;
  UINT m_toolbarPage = 0;  // the resource of the tool bar half shown
  PageMenu m_pageMenu;
  SessionKeeper m_session;
  std::unique_ptr<CPictureWindow> m_pictureWindow;
};

// The frame tooltip of a tool bar command (GBK), or nullptr.
const char* FrameTooltipText(UINT command);

#endif  // WORKBENCH_APP_MAIN_FRAME_H
