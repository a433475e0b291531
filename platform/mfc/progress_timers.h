// SPDX-License-Identifier: GPL-3.0-or-later
// The progress bar control and window timers, for windows that show how far
// a long piece of work has come.
#ifndef PLATFORM_MFC_PROGRESS_TIMERS_H
#define PLATFORM_MFC_PROGRESS_TIMERS_H

#include "platform/mfc/wnd.h"

class CProgressCtrl : public CWnd {
 public:
  void SetRange32(int lower, int upper) {
    SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(lower), upper);
  }
  int SetPos(int position) {
    return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(position)));
  }
  int GetPos() const { return static_cast<int>(SendMessage(PBM_GETPOS)); }
};

// WM_TIMER with the identifier, every elapse milliseconds, until the window's
// end. No timer procedures: the window's message map takes it.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, void* timer_proc = nullptr);

#endif  // PLATFORM_MFC_PROGRESS_TIMERS_H
