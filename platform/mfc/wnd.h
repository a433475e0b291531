// SPDX-License-Identifier: GPL-3.0-or-later
// CWnd: a C++ object bound to one window. Messages sent to the window reach
// WindowProc, which looks them up in the class's message map and otherwise
// leaves them to the window's own default processing.
#ifndef PLATFORM_MFC_WND_H
#define PLATFORM_MFC_WND_H

#include "platform/mfc/cmd_target.h"
#include "platform/mfc/cstring.h"
#include "platform/mfc/gdi.h"
#include "platform/mfc/native/window_events.h"

class CDataExchange;
struct CCreateContext;

// CWnd is what a window of the native layer knows of its object: the
// WindowEvents it delivers messages, input and colour and paint requests to.
class CWnd : public CCmdTarget, public mfc::native::WindowEvents {
 public:
  CWnd();
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = nullptr;

  // The object bound to a window; FromHandle makes a plain CWnd for a window
  // that has none (it lives as long as the window).
  static CWnd* FromHandle(HWND hwnd);
  static CWnd* FromHandlePermanent(HWND hwnd);
  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }

  BOOL Attach(HWND hwnd);
  HWND Detach();
  BOOL SubclassWindow(HWND hwnd);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);

  // Creates a window of a registered class ("Static", "Button", "Edit", ...).
  virtual BOOL Create(LPCSTR class_name, LPCSTR window_name, DWORD style, const RECT& rect,
                      CWnd* parent, UINT id, CCreateContext* context = nullptr);
  BOOL CreateEx(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style,
                const RECT& rect, CWnd* parent, UINT id, LPVOID param = nullptr);
  virtual BOOL DestroyWindow();

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

  CWnd* GetDlgItem(int id) const;
  int GetDlgCtrlID() const;
  CWnd* GetParent() const;
  BOOL IsChild(const CWnd* window) const;

  void SetWindowText(LPCSTR text);
  int GetWindowText(LPSTR buffer, int size) const;
  void GetWindowText(CString& text) const;
  int GetWindowTextLength() const;
  void SetDlgItemText(int id, LPCSTR text);
  int GetDlgItemText(int id, CString& text) const;

  void SetFont(CFont* font, BOOL redraw = TRUE);

  BOOL ShowWindow(int command);
  BOOL IsWindowVisible() const;
  BOOL EnableWindow(BOOL enable = TRUE);
  void UpdateWindow();
  void Invalidate(BOOL erase = TRUE);

  CWnd* SetFocus();
  static CWnd* GetFocus();
  // Makes the window's top-level window the active one.
  BOOL SetForegroundWindow();
  // The window that takes the capture receives every mouse message until it
  // releases it; the window that loses it is sent WM_CAPTURECHANGED.
  CWnd* SetCapture();
  static CWnd* GetCapture();

  void GetClientRect(LPRECT rect) const;
  void GetWindowRect(LPRECT rect) const;
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
  void ScreenToClient(LPPOINT point) const;
  void ScreenToClient(LPRECT rect) const;
  void CenterWindow(CWnd* alternate_owner = nullptr);

  // The window's menu bar; the framework draws none, so frames are made without.
  HMENU GetMenu() const;
  DWORD GetStyle() const;
  BOOL ModifyStyle(DWORD remove, DWORD add);

  // A message box owned by this window; with no caption the application's
  // title is used.
  int MessageBox(LPCSTR text, LPCSTR caption = nullptr, UINT type = MB_OK);

  // Dialog data exchange: TRUE reads the controls into the members, FALSE
  // writes the members into the controls. FALSE when a field does not parse.
  // While it runs, the window's controls notify it of nothing: the texts an
  // exchange writes, and a prompt it shows, never reach the handlers.
  BOOL UpdateData(BOOL save_and_validate = TRUE);
  virtual void DoDataExchange(CDataExchange* dx);

  UINT IsDlgButtonChecked(int id) const;
  void CheckRadioButton(int first_id, int last_id, int check_id);
  CWnd* GetNextDlgTabItem(CWnd* control, BOOL previous = FALSE) const;
  // The next (or previous) visible, enabled control of control's group: the
  // controls from the last WS_GROUP one up to the next, in turn around.
  CWnd* GetNextDlgGroupItem(CWnd* control, BOOL previous = FALSE) const;

  // The key and mouse messages of the loop pass every window from the one
  // they are for up to its top-level window; TRUE consumes the message.
  virtual BOOL PreTranslateMessage(MSG* msg);

  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // The window's own processing of the message being handled.
  LRESULT Default();

  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
  // A message the parent reflected back: colours, owner drawing.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual void DrawItem(LPDRAWITEMSTRUCT draw_item);

  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  virtual void PreSubclassWindow();
  virtual void PostNcDestroy();

  // Handlers that message map entries name; each does the default processing.
  afx_msg int OnCreate(LPCREATESTRUCT cs);
  afx_msg void OnDestroy();
  // The window was given a new client size (frames that can be resized).
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg BOOL OnSetCursor(CWnd* window, UINT hit_test, UINT message);
  // The mouse capture went from this window to the one given (nullptr: to none).
  afx_msg void OnCaptureChanged(CWnd* window);
  afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT ctl_color);
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);

  DECLARE_MESSAGE_MAP()

 public:
  // The framework creates a window only through these.
  void BindCreatedWindow(HWND hwnd);

 private:
  // mfc::native::WindowEvents
  LRESULT ReceiveMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool OfferInput(MSG& msg) override;
  void ForgetWindow() override;
  void WindowDestroyed() override;
  mfc::native::ColorAnswer AnswerColors(UINT ctl_color_message, HWND control) override;
  void PaintOwnerDrawnItem(QPainter& painter, DRAWITEMSTRUCT& item) override;

 protected:
  bool m_bDestroyOnDelete = false;  // the object created its window

 private:
  bool m_notificationsLockedOut = false;  // UpdateData is running
};

// The window of a message box, the focus, a dialog control.
HWND GetFocus();
BOOL ReleaseCapture();
int GetDlgCtrlID(HWND hwnd);
HWND GetParent(HWND hwnd);
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// The name of the window's class ("Edit", "#32770", ...); its length.
int GetClassName(HWND hwnd, LPSTR buffer, int size);
short GetKeyState(int virtual_key);

#endif  // PLATFORM_MFC_WND_H
