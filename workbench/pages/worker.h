// SPDX-License-Identifier: GPL-3.0-or-later
// Long work off the window thread, one way for every page: a Worker is the
// work, the ProgressMonitor its loops ask, and the report, shared by the
// window thread that starts it and the thread that runs it.
//
// The window thread may Stop it at any time; the work's loops then hear
// "stop" at their next report and return at once. Whichever comes first wins:
// the worker claiming its report (Run answers true), or the window thread
// stopping it (Stop answers true). A stopped worker never claims its report;
// one that has claimed it can no longer be stopped, only have its report
// ignored. Nothing is ever killed: a thread that may hold a lock can only be
// asked to return.
//
// RunLongComputation starts one with Start and waits for its thread; the
// polynomial page starts its own thread with CreateThread (a large stack) and
// reports with WM_POLY_RESULT once Run has claimed the report.
#ifndef WORKBENCH_PAGES_WORKER_H
#define WORKBENCH_PAGES_WORKER_H

#include <atomic>
#include <functional>
#include <memory>

#include "platform/mfc/threads.h"
#include "workbench/math/progress.h"

class Worker : public math::ProgressMonitor {
 public:
  using Work = std::function<void(math::ProgressMonitor& monitor)>;

  explicit Worker(Work work) : work_(std::move(work)) {}
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  // Runs Run on a new thread with the default stack, which keeps the worker
  // alive until it returns: the thread's handle, or nullptr when none could
  // be made.
  static HANDLE Start(const std::shared_ptr<Worker>& worker);

  // On the worker's thread: runs the work; true when its report is to be
  // given, false when it was stopped first.
  bool Run();

  // The work's loops: the share done, and whether to go on.
  bool Continue(double done) override;

  // On the window thread: asks the work to stop; true when it stopped before
  // it claimed its report.
  bool Stop();
  // The work has claimed its report: what it left may be read.
  bool Reported() const { return state_.load(std::memory_order_acquire) == kReported; }
  // The share of the work done, as the loops last said.
  double Done() const { return done_.load(std::memory_order_relaxed); }
  // The work's loops heard "stop" and returned early: its results are to be
  // dropped. Read after the worker's thread has ended.
  bool Cancelled() const { return cancelled_.load(std::memory_order_acquire); }

 private:
  enum State { kRunning, kStopped, kReported };

  const Work work_;
  std::atomic<int> state_{kRunning};
  std::atomic<double> done_{0};
  std::atomic<bool> cancelled_{false};
};

#endif  // WORKBENCH_PAGES_WORKER_H
