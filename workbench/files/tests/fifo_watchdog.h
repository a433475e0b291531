// SPDX-License-Identifier: GPL-3.0-or-later
// For tests of readers that must not block on a FIFO: a FIFO to hand them,
// and a watchdog that, if a reader still waits in open after the patience
// given, opens the writing end so that the reader goes on (and the test
// fails instead of hanging). Fired() tells whether it had to. It leaves out
// <chrono>, whose text the GBK units of the page tests cannot compile; the
// durations come with <condition_variable>.
#ifndef WORKBENCH_FILES_TESTS_FIFO_WATCHDOG_H
#define WORKBENCH_FILES_TESTS_FIFO_WATCHDOG_H

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class FifoWatchdog {
 public:
  // Makes the FIFO at path (which must not exist yet) and watches it.
  explicit FifoWatchdog(std::string path, int patience_ms = 10000)
      : path_(std::move(path)), made_(mkfifo(path_.c_str(), 0644) == 0) {
    watcher_ = std::thread([this, patience_ms] { Watch(std::chrono::milliseconds(patience_ms)); });
  }
  ~FifoWatchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopped_ = true;
    }
    wake_.notify_all();
    watcher_.join();
  }
  FifoWatchdog(const FifoWatchdog&) = delete;
  FifoWatchdog& operator=(const FifoWatchdog&) = delete;

  bool Made() const { return made_; }
  bool Fired() const { return fired_; }
  const std::string& path() const { return path_; }

 private:
  void Watch(std::chrono::milliseconds patience) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (wake_.wait_for(lock, patience, [this] { return stopped_; })) return;
    // From now on every reader that waits is let go: opening the writing end
    // without blocking succeeds only while a reader has the FIFO open.
    while (!wake_.wait_for(lock, std::chrono::milliseconds(20), [this] { return stopped_; })) {
      int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) {
        fired_ = true;
        close(fd);
      }
    }
  }

  std::string path_;
  bool made_;
  std::atomic<bool> fired_{false};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopped_ = false;
  std::thread watcher_;
};

#endif  // WORKBENCH_FILES_TESTS_FIFO_WATCHDOG_H
