// SPDX-License-Identifier: GPL-3.0-or-later
// How quickly voxlet's speech answers: SpeakText's return (target: 1 ms),
// the first audio sample (target: 50 ms) and the silence after a purge
// (target: 20 ms). Audio goes to WAV files at speaking pace, as it would to
// a sound device.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>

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

}  // namespace
