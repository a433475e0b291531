// SPDX-License-Identifier: GPL-3.0-or-later
// A computation that may run for a long time, and the user's way out of it.
//
// The work runs on a worker thread while the window thread waits for it. If
// it has not returned after about half a second, a small modal progress window
// ("正在计算……", a bar of the share done, "取消") takes the user; behind it the
// main window keeps repainting. Cancel, Escape or the window's close button
// stop the work within milliseconds.
//
// The window thread runs no page code while the work runs (it waits, then
// only the modal window takes input), so the process-wide evaluation state is
// used by one thread at a time and needs no locks: the work may evaluate, but
// must touch no window.
#ifndef WORKBENCH_PAGES_LONG_COMPUTATION_H
#define WORKBENCH_PAGES_LONG_COMPUTATION_H

#include <functional>

#include "platform/mfc/mfc.h"
#include "workbench/math/progress.h"

enum class ComputationEnd {
  kCompleted,  // the work returned its result
  kCancelled,  // the user stopped it: its results are to be dropped
  kBusy,       // another computation was running: the work did not run
};

// How long the work runs before the progress window appears.
inline constexpr int kProgressWindowDelayMs = 500;

// Runs work(monitor) and answers how it ended. The work passes the monitor to
// the cores' loops (or asks it itself): monitor.Continue(share done) answers
// false once the user cancelled, and the work must then return at once.
// The progress window is centred on owner and captioned with title (GBK).
//
// The modal window keeps the keyboard and the mouse from the pages, but a
// screen reader can still press a page's button behind it; so every page
// action that evaluates runs through here (or first asks
// LongComputationRunning), and one that comes while another runs does not run.
ComputationEnd RunLongComputation(CWnd* owner, const char* title,
                                  const std::function<void(math::ProgressMonitor&)>& work,
                                  int show_after_ms = kProgressWindowDelayMs);

// Whether a computation of RunLongComputation is under way (window thread).
bool LongComputationRunning();

#endif  // WORKBENCH_PAGES_LONG_COMPUTATION_H
