// SPDX-License-Identifier: GPL-3.0-or-later
// The edit controls: the single- and multi-line edit and the rich edit.
// Thin objects over their windows that send the controls' messages, as the
// platform's class library has them.
#ifndef PLATFORM_MFC_EDITS_H
#define PLATFORM_MFC_EDITS_H

#include "platform/mfc/wnd.h"

// Wraps the edit messages in typed calls: arguments are packed into WPARAM and LPARAM, and the
// answer is cast back to the type the caller expects. The control's window holds all state, so the
// window must exist before a call can have an effect. Structures and strings are passed by address
// and need to live only for the length of the call.
class CEdit : public CWnd {
 public:
  void SetSel(int start, int end, BOOL no_scroll = FALSE);
  // Takes both ends packed in one value, start in the low word and end in the high word:
  // 0x00050002 selects from 2 to 5. Each end is an unsigned 16-bit number here, so larger or
  // negative positions need the overload with two ints.
  void SetSel(DWORD selection, BOOL no_scroll = FALSE) {
    SetSel(LOWORD(selection), HIWORD(selection), no_scroll);
  }
  DWORD GetSel() const { return static_cast<DWORD>(SendMessage(EM_GETSEL)); }
  void GetSel(int& start, int& end) const;
  void ReplaceSel(LPCSTR text, BOOL can_undo = FALSE);
  void Copy() { SendMessage(WM_COPY); }
  void Cut() { SendMessage(WM_CUT); }
  void Paste() { SendMessage(WM_PASTE); }
  void Clear() { SendMessage(WM_CLEAR); }
  void LimitText(int chars = 0) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(chars)); }
  UINT GetLimitText() const { return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT)); }
  BOOL SetReadOnly(BOOL read_only = TRUE) {
    return static_cast<BOOL>(SendMessage(EM_SETREADONLY, read_only));
  }
  int GetLineCount() const { return static_cast<int>(SendMessage(EM_GETLINECOUNT)); }
  // With -1 the message asks about the line that holds the caret.
  int LineIndex(int line = -1) const {
    return static_cast<int>(SendMessage(EM_LINEINDEX, static_cast<WPARAM>(line)));
  }
};

class CRichEditCtrl : public CWnd {
 public:
  BOOL SetDefaultCharFormat(CHARFORMAT& format) {
    return static_cast<BOOL>(
        SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format)));
  }
  DWORD GetDefaultCharFormat(CHARFORMAT& format) const {
    // The structure's size tells the control which version of it to fill, so it is set here for
    // the caller. The setters pass the structure as it comes: there the caller fills in cbSize and
    // the mask.
    format.cbSize = sizeof(CHARFORMAT);
    return static_cast<DWORD>(
        SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format)));
  }
  BOOL SetSelectionCharFormat(CHARFORMAT& format) {
    return static_cast<BOOL>(
        SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format)));
  }
  DWORD GetSelectionCharFormat(CHARFORMAT& format) const {
    format.cbSize = sizeof(CHARFORMAT);
    return static_cast<DWORD>(
        SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format)));
  }
  void ReplaceSel(LPCSTR text, BOOL can_undo = FALSE) {
    SendMessage(EM_REPLACESEL, can_undo, reinterpret_cast<LPARAM>(text));
  }
  void SetSel(long start, long end) {
    CHARRANGE range{static_cast<LONG>(start), static_cast<LONG>(end)};
    SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
  }
  void GetSel(long& start, long& end) const;
};

#endif  // PLATFORM_MFC_EDITS_H
