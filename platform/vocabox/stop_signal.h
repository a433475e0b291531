// SPDX-License-Identifier: GPL-3.0-or-later
// "vocabox-host stop": one host tells the others of the same user to stop
// speaking. The stop travels as SIGUSR1, which every host blocks from its
// start and leaves to one watching thread, so the stop runs as ordinary code
// (it takes locks) rather than inside a signal handler.
#ifndef PLATFORM_VOCABOX_STOP_SIGNAL_H
#define PLATFORM_VOCABOX_STOP_SIGNAL_H

#include <functional>
#include <thread>

namespace vocabox {

// Blocks the stop signal in the calling thread and in every thread it
// starts afterwards: call it first thing in main.
void BlockStopSignal();

// Sends the stop to every other process of this user that runs the same
// program as this one; the number of processes reached.
int StopOtherHosts();

// Runs onStop on a thread of its own whenever the stop signal arrives, until
// it is destroyed.
class StopSignalWatcher {
 public:
  explicit StopSignalWatcher(std::function<void()> on_stop);
  ~StopSignalWatcher();
  StopSignalWatcher(const StopSignalWatcher&) = delete;
  StopSignalWatcher& operator=(const StopSignalWatcher&) = delete;

 private:
  std::function<void()> onStop_;
  std::thread thread_;
};

}  // namespace vocabox

#endif  // PLATFORM_VOCABOX_STOP_SIGNAL_H
