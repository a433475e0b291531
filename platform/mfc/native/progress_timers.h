// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt side of the progress bar window class and of window timers.
#ifndef PLATFORM_MFC_NATIVE_PROGRESS_TIMERS_H
#define PLATFORM_MFC_NATIVE_PROGRESS_TIMERS_H

#include "platform/mfc/native/window.h"

namespace mfc::native {

// A progress bar ("msctls_progress32"): a position within a range, 0 to 100
// until PBM_SETRANGE32 sets another.
Window* NewProgressBar(QWidget* parent);

// WM_TIMER with id every ms milliseconds, sent to the window on its thread
// until the timer is stopped or the window is destroyed. Starting a running
// timer again restarts it with the new period.
void StartTimer(HWND hwnd, UINT_PTR id, UINT ms);
bool StopTimer(HWND hwnd, UINT_PTR id);

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_PROGRESS_TIMERS_H
