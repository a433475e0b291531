// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/vocabox/stop_signal.h"

#include <dirent.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <system_error>

namespace vocabox {
namespace {

// Carries a stop request between processes: one side scans /proc and sends a signal, the other
// keeps it blocked and takes it with sigwait on a thread of its own. BlockStopSignal has to run
// before other threads start, because they inherit its mask and an unblocked SIGUSR1 ends the
// process by default.
constexpr int kStopSignal = SIGUSR1;

sigset_t StopSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, kStopSignal);
  return set;
}

std::string ProgramOf(const std::string& proc_entry) {
  char target[4096];
  ssize_t length = readlink((proc_entry + "/exe").c_str(), target, sizeof target - 1);
  return length > 0 ? std::string(target, static_cast<std::size_t>(length)) : std::string();
}

// Set while the watcher is being destroyed, so its own wake-up ends it.
std::atomic<bool> watcherEnding{false};

}  // namespace

void BlockStopSignal() {
  sigset_t set = StopSignalSet();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

int StopOtherHosts() {
  std::string self = ProgramOf("/proc/self");
  if (self.empty()) return 0;
  DIR* processes = opendir("/proc");
  if (processes == nullptr) return 0;
  int reached = 0;
  pid_t own = getpid();
  while (dirent* entry = readdir(processes)) {
    char* end = nullptr;
    long pid = std::strtol(entry->d_name, &end, 10);
    // Only names that are a number throughout are processes: "1234" goes on, "self" and "12a" do
    // not.
    if (end == entry->d_name || *end != '\0' || pid == own) continue;
    std::string folder = std::string("/proc/") + entry->d_name;
    struct stat owner {};
    if (stat(folder.c_str(), &owner) != 0 || owner.st_uid != getuid()) continue;
    // An unreadable link gives an empty string, which never matches because self is not empty
    // here.
    if (ProgramOf(folder) != self) continue;
    if (kill(static_cast<pid_t>(pid), kStopSignal) == 0) ++reached;
  }
  closedir(processes);
  return reached;
}

StopSignalWatcher::StopSignalWatcher(std::function<void()> on_stop) : onStop_(std::move(on_stop)) {
  watcherEnding = false;
  thread_ = std::thread([this] {
    sigset_t set = StopSignalSet();
    for (;;) {
      int received = 0;
      if (sigwait(&set, &received) != 0) continue;
      // The destructor sets the flag before it sends the signal, so its own wake-up ends the loop
      // without calling onStop_.
      if (watcherEnding) return;
      onStop_();
    }
  });
}

StopSignalWatcher::~StopSignalWatcher() {
  watcherEnding = true;
  pthread_kill(thread_.native_handle(), kStopSignal);
  thread_.join();
}

}  // namespace vocabox
