// SPDX-License-Identifier: GPL-3.0-or-later
// The one espeak-ng synthesiser of the process. espeak-ng keeps global state
// and is not thread-safe, so a single worker thread owns it: it takes the
// queued texts one by one, synthesises each in buffers of 20 ms and plays
// them. A purge makes the synthesis callback stop at the next buffer, which
// is much quicker than espeak-ng's own cancel. Once started, the engine runs
// until the process ends: espeak-ng 1.51 cannot be shut down reliably (its
// espeak_Terminate waits for a thread that never ends) nor started twice.
#ifndef PLATFORM_SAPI_SPEECH_ENGINE_H
#define PLATFORM_SAPI_SPEECH_ENGINE_H

#include <espeak-ng/speak_lib.h>
#include <sonic.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/sapi/audio_output.h"
#include "platform/sapi/voice_catalog.h"
#include "platform/win32/types.h"

namespace sapi {

// One text to speak, for one voice.
struct SpeechRequest {
  const void* owner = nullptr;  // the voice that asked
  ULONG stream = 0;
  std::string text;  // UTF-8
  bool markup = false;
  std::string engineVoice;
  long rate = 0;
  // The owner's volume, read at every buffer so that changes are heard at once.
  std::shared_ptr<const std::atomic<std::uint16_t>> volume;
};

class SpeechEngine {
 public:
  // The engine, started on first use; E_FAIL when espeak-ng cannot start
  // (its data missing, for instance).
  static HRESULT Acquire(SpeechEngine** engine);
  // Waits until nothing is queued or being spoken by any voice.
  static bool WaitUntilAllIdle(std::chrono::milliseconds timeout);
  // Drops what every voice has queued and stops what is being spoken.
  static void PurgeAll();

  SpeechEngine(const SpeechEngine&) = delete;
  SpeechEngine& operator=(const SpeechEngine&) = delete;

  const VoiceCatalog& catalog() const { return catalog_; }

  // Where the texts from now on go: the folder of WAV files that
  // SAPI_WAV_DIR names, or (when it is empty) the sound device; and the file
  // that SAPI_PHONEME_LOG names, to which the phonemes of everything spoken
  // are appended in the engine's notation (as "espeak-ng -x" prints them),
  // so that a test hears what the engine was given to say. Read from the
  // environment whenever a voice is created.
  void ChooseOutput(std::string wav_folder, std::string phoneme_log);

  // Whether the voice reads Chinese characters as Chinese; asked of the
  // engine once per voice (on its thread, after the text being spoken) and
  // only for voices named for a Chinese language.
  bool ReadsChineseCharacters(const VoiceToken& voice);

  // Queues a request; with purge, first drops what its owner queued before
  // and stops what the owner is speaking.
  void Submit(SpeechRequest request, bool purge);
  // Owner null: every owner's.
  void Purge(const void* owner);
  bool WaitUntilDone(const void* owner, std::chrono::milliseconds timeout);
  bool IsBusy(const void* owner) const;
  // The owner's stream whose audio is coming out, 0 when none.
  ULONG AudibleStream(const void* owner) const;

 private:
  SpeechEngine() = default;
  bool Start();
  void Run();
  void OpenChosenOutput();
  void Speak(const SpeechRequest& request);
  bool Deliver(short* samples, int count);
  static int SynthesisCallback(short* samples, int count, espeak_EVENT* events);
  bool IsBusyLocked(const void* owner) const;

  VoiceCatalog catalog_;
  int sampleRate_ = 0;
  std::thread worker_;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<SpeechRequest> queue_;
  std::deque<std::function<void()>> tasks_;  // run by the worker between texts
  std::map<std::string, bool> readsChinese_;
  std::string chosenOutput_;
  std::string chosenPhonemeLog_;
  const SpeechRequest* current_ = nullptr;  // set by the worker while it speaks
  ULONG audibleStream_ = 0;
  CancelSignal cancel_;

  // Worker-only state.
  std::unique_ptr<AudioOutput> output_;
  std::future<std::unique_ptr<AudioOutput>> pendingDevice_;  // opened ahead, see Start
  std::optional<std::string> openOutput_;
  std::string openPhonemeLog_;
  FILE* phonemeLog_ = nullptr;
  sonicStream stretch_ = nullptr;
  std::string loadedVoice_;
};

}  // namespace sapi

#endif  // PLATFORM_SAPI_SPEECH_ENGINE_H
