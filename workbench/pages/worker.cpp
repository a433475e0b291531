// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/worker.h"

namespace {

// Start gives the new thread a heap-held shared_ptr, which RunStarted takes over and frees. state_
// leaves kRunning through a single compare-exchange, so Run and Stop cannot both win.
DWORD RunStarted(LPVOID parameter) {
  std::unique_ptr<std::shared_ptr<Worker>> worker(static_cast<std::shared_ptr<Worker>*>(parameter));
  return (*worker)->Run() ? 0 : 1;
}

}  // namespace

HANDLE Worker::Start(const std::shared_ptr<Worker>& worker) {
  auto* parameter = new std::shared_ptr<Worker>(worker);
  HANDLE thread = CreateThread(nullptr, 0, RunStarted, parameter, 0, nullptr);
  if (thread == nullptr) delete parameter;
  return thread;
}

bool Worker::Run() {
  work_(*this);
  int running = kRunning;
  return state_.compare_exchange_strong(running, kReported, std::memory_order_acq_rel);
}

bool Worker::Continue(double done) {
  done_.store(done, std::memory_order_relaxed);
  if (state_.load(std::memory_order_acquire) != kStopped) return true;
  cancelled_.store(true, std::memory_order_release);
  return false;
}

bool Worker::Stop() {
  int running = kRunning;
  // A failed exchange loads the current state into running, so a repeated Stop still answers true
  // and one after kReported answers false.
  return state_.compare_exchange_strong(running, kStopped, std::memory_order_acq_rel) ||
         running == kStopped;
}
