// SPDX-License-Identifier: GPL-3.0-or-later
// How quickly voxlet's speech answers: SpeakText's return (target: 1 ms),
// the first audio sample (target: 50 ms) and the silence after a purge
// (target: 20 ms). Audio goes to WAV files at speaking pace, as it would to
// a sound device.
//
// And the whole command as a user types it, against what a user already has:
// from starting "vocabox-host speak hello" to its first sound at the speaker,
// and the same for "spd-say hello" with the speech daemon running (its best
// case: the daemon and its espeak-ng module are loaded already). Both speak
// through one private PulseAudio server with a null sink whose monitor is
// recorded, so the first sound is timed where a listener hears it; the
// recorder's own latency is in both figures alike.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "speech-plugin/module_state.h"
#include "speech-plugin/plugin.h"
#include "speech-plugin/speech.h"

namespace {

using Clock = std::chrono::steady_clock;

const char kLongText[] = "This sentence goes on for several seconds when nobody stops it.";

// The plug-in started once as a host starts it, in folders of its own.
class StartedPlugin {
 public:
  StartedPlugin() {
    char pattern[] = "/tmp/speech-bench-XXXXXX";
    folder_ = mkdtemp(pattern);
    setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
    setenv("SAPI_WAV_DIR", (folder_ / "wav").c_str(), 1);
    record_.version = kVocaboxPluginVersion;
    record_.hostData = &host_;
    ok_ = !vocabox_plugin_init(&record_) && !vocabox_tts_plugin_init(&tts_);
  }
  ~StartedPlugin() {
    vocabox_plugin_exit();
    std::filesystem::remove_all(folder_);
  }
  bool ok() const { return ok_; }

 private:
  std::filesystem::path folder_;
  HostRecord host_{};
  PluginRecord record_{};
  TtsPluginRecord tts_{};
  bool ok_ = false;
};

bool Started(benchmark::State& state) {
  static StartedPlugin plugin;
  if (!plugin.ok()) state.SkipWithError("the plug-in did not start");
  return plugin.ok();
}

SPVOICESTATUS Status() {
  SPVOICESTATUS status{};
  voxlet::theVoice->GetStatus(&status, nullptr);
  return status;
}

// Waits until the last text queued is coming out of the speaker.
void WaitUntilAudible() {
  while (Status().ulCurrentStream != Status().ulLastStreamQueued) {
  }
}

void Silence() {
  voxlet::theVoice->Speak(nullptr, SPF_PURGEBEFORESPEAK, nullptr);
  voxlet::theVoice->WaitUntilDone(10000);
}

void BM_SpeakTextReturns(benchmark::State& state) {
  if (!Started(state)) return;
  for (auto _ : state) voxlet::SpeakText("hello");
  Silence();
}
BENCHMARK(BM_SpeakTextReturns)->Iterations(300)->Unit(benchmark::kMicrosecond);

void BM_FirstSample(benchmark::State& state) {
  if (!Started(state)) return;
  for (auto _ : state) {
    auto start = Clock::now();
    voxlet::SpeakText("hello world");
    WaitUntilAudible();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    Silence();
  }
}
BENCHMARK(BM_FirstSample)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PurgeSilencesThePreviousText(benchmark::State& state) {
  if (!Started(state)) return;
  for (auto _ : state) {
    voxlet::SpeakText(kLongText);
    WaitUntilAudible();
    ULONG previous = Status().ulCurrentStream;
    auto start = Clock::now();
    voxlet::SpeakText("next");
    while (Status().ulCurrentStream == previous) {
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    Silence();
  }
}
BENCHMARK(BM_PurgeSilencesThePreviousText)
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

extern "C" char** environ;

pid_t Spawn(std::vector<std::string> arguments, int output_fd = -1) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  if (output_fd >= 0) posix_spawn_file_actions_adddup2(&files, output_fd, 1);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int failed = posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  return failed == 0 ? pid : -1;
}

void End(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

// A private sound server with a null sink, its monitor recorded: tells when
// sound last arrived.
class ListenedSink {
 public:
  ListenedSink() {
    char pattern[] = "/tmp/speech-bench-sink-XXXXXX";
    folder_ = mkdtemp(pattern);
    std::filesystem::create_directories(folder_ / "runtime");
    chmod((folder_ / "runtime").c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", (folder_ / "runtime").c_str(), 1);
    setenv("HOME", folder_.c_str(), 1);
    std::string socket = (folder_ / "native").string();
    server_ = Spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                     "--use-pid-file=false", "--disable-shm=true", "-L",
                     "module-null-sink sink_name=speech rate=22050 channels=1", "-L",
                     "module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    struct stat made {};
    for (int tries = 0; server_ > 0 && stat(socket.c_str(), &made) != 0 && tries < 1000; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
    int ends[2];
    if (pipe(ends) != 0) return;
    recorder_ = Spawn({"parec", "-d", "speech.monitor", "--format=s16le", "--rate=22050",
                       "--channels=1", "--raw", "--latency-msec=2"},
                      ends[1]);
    close(ends[1]);
    input_ = ends[0];
    reader_ = std::thread([this] { Listen(); });
    ok_ = server_ > 0 && recorder_ > 0;
  }
  ~ListenedSink() {
    End(daemon_);
    End(recorder_);
    if (reader_.joinable()) reader_.join();
    close(input_);
    End(server_);
    std::filesystem::remove_all(folder_);
  }
  bool ok() const { return ok_; }
  const std::filesystem::path& folder() const { return folder_; }
  void KeepRunning(pid_t daemon) { daemon_ = daemon; }

  // The time sound last arrived (a 5 ms frame louder than a whisper).
  Clock::time_point LastSound() const {
    return Clock::time_point(Clock::duration(lastSound_.load()));
  }
  // Waits until a sound arrives after since; false after 10 s.
  bool WaitForSound(Clock::time_point since) const {
    for (auto end = since + std::chrono::seconds(10); Clock::now() < end;) {
      if (LastSound() > since) return true;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
  }
  // Waits until nothing was heard for a quarter second.
  void WaitForSilence() const {
    while (Clock::now() - LastSound() < std::chrono::milliseconds(250)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

 private:
  void Listen() {
    constexpr std::size_t kFrame = 22050 / 200;
    std::vector<std::int16_t> frame(kFrame);
    std::size_t filled = 0;
    char byte_buffer[2 * kFrame];
    for (ssize_t got; (got = read(input_, byte_buffer, sizeof byte_buffer)) > 0;) {
      Clock::time_point now = Clock::now();
      for (ssize_t i = 0; i + 1 < got; i += 2) {
        frame[filled++] =
            static_cast<std::int16_t>(static_cast<unsigned char>(byte_buffer[i]) |
                                      (static_cast<unsigned char>(byte_buffer[i + 1]) << 8));
        if (filled < kFrame) continue;
        double sum = 0;
        for (std::int16_t sample : frame) sum += double(sample) * sample;
        if (std::sqrt(sum / kFrame) > 100) lastSound_ = now.time_since_epoch().count();
        filled = 0;
      }
    }
  }

  std::filesystem::path folder_;
  pid_t server_ = -1, recorder_ = -1, daemon_ = -1;
  int input_ = -1;
  std::thread reader_;
  std::atomic<Clock::rep> lastSound_{0};
  bool ok_ = false;
};

ListenedSink* Sink(benchmark::State& state) {
  static ListenedSink sink;
  if (!sink.ok()) state.SkipWithError("no pulseaudio or parec");
  return sink.ok() ? &sink : nullptr;
}

std::string HostProgram() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vocabox-host").string();
}

// Runs the command once per iteration and times its start to its first
// sound at the sink; each run is let finish, and the sink fall silent,
// before the next one. The figure is the mean of the runs.
void TimeToFirstSound(benchmark::State& state, ListenedSink* sink,
                      const std::vector<std::string>& command) {
  // One run untimed: the sound server's first stream after it started waits
  // for the sink to wake (about two seconds), which no user's second word
  // does.
  sink->WaitForSilence();
  pid_t warm = Spawn(command);
  if (warm > 0) waitpid(warm, nullptr, 0);
  std::vector<double> times;
  for (auto _ : state) {
    sink->WaitForSilence();
    auto start = Clock::now();
    pid_t pid = Spawn(command);
    if (pid < 0 || !sink->WaitForSound(start)) {
      state.SkipWithError("the command made no sound");
      End(pid);
      return;
    }
    times.push_back(std::chrono::duration<double>(sink->LastSound() - start).count());
    state.SetIterationTime(times.back());
    waitpid(pid, nullptr, 0);
  }
  // The machine is shared: the median says more than the mean of few runs.
  std::sort(times.begin(), times.end());
  if (!times.empty()) state.counters["median_ms"] = times[times.size() / 2] * 1000;
}

void BM_CommandToFirstSound_VocaboxHost(benchmark::State& state) {
  ListenedSink* sink = Sink(state);
  if (sink == nullptr) return;
  setenv("XDG_CONFIG_HOME", (sink->folder() / "config").c_str(), 1);
  unsetenv("SAPI_WAV_DIR");  // the sound server, as on a desktop
  TimeToFirstSound(state, sink, {HostProgram(), "speak", "hello"});
}
BENCHMARK(BM_CommandToFirstSound_VocaboxHost)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_CommandToFirstSound_SpdSay(benchmark::State& state) {
  ListenedSink* sink = Sink(state);
  if (sink == nullptr) return;
  static pid_t daemon = -1;
  if (daemon < 0) {
    // The daemon started beforehand, in the foreground so that it ends with
    // the sink, and warmed by a first text.
    daemon = Spawn({"speech-dispatcher", "--run-single", "--timeout", "0"});
    if (daemon < 0) {
      state.SkipWithError("no speech-dispatcher");
      return;
    }
    sink->KeepRunning(daemon);
    std::filesystem::path socket =
        sink->folder() / "runtime" / "speech-dispatcher" / "speechd.sock";
    for (int tries = 0; !std::filesystem::exists(socket) && tries < 1000; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_t warm = Spawn({"spd-say", "-w", "warm"});
    if (warm > 0) waitpid(warm, nullptr, 0);
  }
  TimeToFirstSound(state, sink, {"spd-say", "hello"});
}
BENCHMARK(BM_CommandToFirstSound_SpdSay)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
