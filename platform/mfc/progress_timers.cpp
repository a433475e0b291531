// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/progress_timers.h"

#include "platform/mfc/native/progress_timers.h"

// Starts a window's timer through the native layer; a null window or any timer procedure gets 0
// and starts nothing.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, void* timer_proc) {
  if (!hwnd || timer_proc) return 0;
  mfc::native::StartTimer(hwnd, id, elapse);
  return id;
}
