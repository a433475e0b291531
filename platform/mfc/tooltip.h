// SPDX-License-Identifier: GPL-3.0-or-later
// Tooltips: tools by window or by rectangle, shown after a delay.
// Thin objects over their windows that send the controls' messages, as the
// platform's class library has them.
#ifndef PLATFORM_MFC_TOOLTIP_H
#define PLATFORM_MFC_TOOLTIP_H

#include "platform/mfc/wnd.h"

class CToolTipCtrl : public CWnd {
 public:
  BOOL Create(CWnd* owner, DWORD style = 0);
  BOOL AddTool(CWnd* window, LPCSTR text, LPCRECT rect = nullptr, UINT_PTR tool_id = 0);
  void DelTool(CWnd* window, UINT_PTR tool_id = 0);
  int GetToolCount() const { return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT)); }
  void SetDelayTime(UINT which, int milliseconds);
  int GetDelayTime(UINT which) const {
    return static_cast<int>(SendMessage(TTM_GETDELAYTIME, which));
  }
  int SetMaxTipWidth(int width) {
    return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, width));
  }
  int GetMaxTipWidth() const { return static_cast<int>(SendMessage(TTM_GETMAXTIPWIDTH)); }
  void Activate(BOOL active) { SendMessage(TTM_ACTIVATE, active); }
  void RelayEvent(LPMSG msg) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg)); }
  void Pop() { SendMessage(TTM_POP); }
  // The tool at a client point of a window; its text goes to *text.
  BOOL HitTest(CWnd* window, CPoint point, CString* text) const;
  // The tool whose tip is up now.
  BOOL GetCurrentTool(CString* text) const;
  void GetText(CString& text, CWnd* window, UINT_PTR tool_id = 0) const;
};

#endif  // PLATFORM_MFC_TOOLTIP_H
