// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/tooltip.h"

#include <QPainter>
#include <QPixmap>
#include <cstring>

#include "platform/mfc/afx_globals.h"
#include "platform/mfc/native/accessibility.h"
#include "platform/mfc/native/gdi_objects.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/native/window.h"
#include "platform/mfc/native/window_operations.h"
#include "platform/mfc/seams.h"

// Wraps each tooltip operation in a message to the control's window. A tool is named in one of two
// ways, and adding, deleting and reading its text must use the same one: by its window's handle,
// or by a window and a nonzero identifier for a rectangle inside it. Queries lend the control a
// local buffer and copy the answer into a CString before returning.
BOOL CToolTipCtrl::Create(CWnd* owner, DWORD style) {
  return CreateEx(0, "tooltips_class32", nullptr, WS_POPUP | style, CRect(0, 0, 0, 0), owner, 0);
}

BOOL CToolTipCtrl::AddTool(CWnd* window, LPCSTR text, LPCRECT rect, UINT_PTR tool_id) {
  TOOLINFO info{};
  info.cbSize = sizeof info;
  info.lpszText = const_cast<LPSTR>(text);
  // Both a rectangle and a nonzero tool_id are needed for a rectangle tool; with either missing,
  // the whole window becomes the tool and rect is ignored.
  if (rect && tool_id) {
    info.hwnd = window->m_hWnd;
    info.uId = tool_id;
    info.rect = *rect;
  } else {
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    // A window tool is registered under its parent, or under itself when it has none; GetText
    // makes the same choice to find it again.
    info.hwnd = window->GetParent() ? window->GetParent()->m_hWnd : window->m_hWnd;
    info.uId = reinterpret_cast<UINT_PTR>(window->m_hWnd);
  }
  return static_cast<BOOL>(SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&info)));
}

void CToolTipCtrl::DelTool(CWnd* window, UINT_PTR tool_id) {
  TOOLINFO info{};
  info.cbSize = sizeof info;
  if (tool_id) {
    info.hwnd = window->m_hWnd;
    info.uId = tool_id;
  } else {
    info.uFlags = TTF_IDISHWND;
    info.uId = reinterpret_cast<UINT_PTR>(window->m_hWnd);
  }
  SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::SetDelayTime(UINT which, int milliseconds) {
  // The time travels in the low word with a zero high word, so it has to fit 16 bits.
  SendMessage(TTM_SETDELAYTIME, which, MAKELPARAM(static_cast<WORD>(milliseconds), 0));
}

BOOL CToolTipCtrl::HitTest(CWnd* window, CPoint point, CString* text) const {
  TTHITTESTINFO hit{};
  char buffer[1024] = {};
  hit.hwnd = window->m_hWnd;
  hit.pt = point;
  hit.ti.lpszText = buffer;
  BOOL found = static_cast<BOOL>(SendMessage(TTM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  // On a miss the caller's text is emptied, so no text of an earlier query stays behind.
  if (text) *text = found ? CString(buffer) : CString();
  return found;
}

BOOL CToolTipCtrl::GetCurrentTool(CString* text) const {
  TOOLINFO info{};
  char buffer[1024] = {};
  info.lpszText = buffer;
  BOOL shown =
      static_cast<BOOL>(SendMessage(TTM_GETCURRENTTOOL, 0, reinterpret_cast<LPARAM>(&info)));
  if (text) *text = shown ? CString(buffer) : CString();
  return shown;
}

void CToolTipCtrl::GetText(CString& text, CWnd* window, UINT_PTR tool_id) const {
  TOOLINFO info{};
  char buffer[1024] = {};
  info.lpszText = buffer;
  info.hwnd = window->m_hWnd;
  info.uId = tool_id ? tool_id : reinterpret_cast<UINT_PTR>(window->m_hWnd);
  if (!tool_id) info.hwnd = window->GetParent() ? window->GetParent()->m_hWnd : window->m_hWnd;
  text = SendMessage(TTM_GETTEXT, 0, reinterpret_cast<LPARAM>(&info)) ? CString(buffer) : CString();
}
