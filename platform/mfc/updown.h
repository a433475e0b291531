// SPDX-License-Identifier: GPL-3.0-or-later
// The up-down control (spin button) beside its buddy edit.
// Thin objects over their windows that send the controls' messages, as the
// platform's class library has them.
#ifndef PLATFORM_MFC_UPDOWN_H
#define PLATFORM_MFC_UPDOWN_H

#include "platform/mfc/wnd.h"

class CSpinButtonCtrl : public CWnd {
 public:
  CWnd* SetBuddy(CWnd* buddy);
  CWnd* GetBuddy() const;
  void SetRange(short lower, short upper) {
    SendMessage(UDM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(upper), static_cast<WORD>(lower)));
  }
  void SetRange32(int lower, int upper) {
    SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), upper);
  }
  void GetRange(int& lower, int& upper) const;
  int SetPos(int position) {
    return static_cast<int>(SendMessage(UDM_SETPOS, 0, MAKELPARAM(static_cast<WORD>(position), 0)));
  }
  int GetPos() const { return static_cast<int>(SendMessage(UDM_GETPOS)); }
};

#endif  // PLATFORM_MFC_UPDOWN_H
