// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sapi/speech_engine.h"

#include <espeak-ng/espeak_ng.h>
#include <stdio.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <future>
#include <vector>

namespace sapi {
namespace {

constexpr int kBufferMilliseconds = 20;
constexpr char kNoSoundDevice[] = "speech-layer-no-device";
constexpr double kNormalWordsPerMinute = espeakRATE_NORMAL;

// The engine whose worker runs on this thread, for the synthesis callback.
thread_local SpeechEngine* workerEngine = nullptr;

std::mutex& EngineMutex() {
  static std::mutex mutex;
  return mutex;
}

// Returns the slot itself so that Acquire can fill it; hold EngineMutex while reading or writing
// it.
SpeechEngine*& RunningEngine() {
  static SpeechEngine* engine = nullptr;
  return engine;
}

// A rate step multiplies the speed by the tenth root of 3, so -10 is a
// third of the normal speed and 10 three times it. espeak-ng speaks from
// 80 to 450 words a minute; beyond that the audio is stretched afterwards.
struct Speed {
  int wordsPerMinute;
  float stretch;  // 1: none
};

// With a normal speed of 175 words a minute, rate 5 wants about 303, which is spoken directly with
// stretch 1. Rate 10 wants 525, so espeak-ng speaks at 450 and the audio is sped up by about 1.17.
// Rate -10 wants about 58, giving 80 and a stretch of about 0.73.
Speed SpeedOfRate(long rate) {
  double wanted = kNormalWordsPerMinute * std::pow(3.0, static_cast<double>(rate) / 10.0);
  double spoken = std::clamp(wanted, double{espeakRATE_MINIMUM}, double{espeakRATE_MAXIMUM});
  return {static_cast<int>(std::lround(spoken)), static_cast<float>(wanted / spoken)};
}

// espeak-ng lists a voice's languages as a priority byte and a text each,
// ended by a zero byte.
std::vector<std::string> Languages(const char* list) {
  std::vector<std::string> languages;
  while (list != nullptr && *list != '\0') {
    const char* code = list + 1;
    languages.emplace_back(code);
    list = code + languages.back().size() + 1;
  }
  return languages;
}

std::vector<InstalledVoice> ListInstalledVoices() {
  std::vector<InstalledVoice> voices;
  for (const espeak_VOICE** voice = espeak_ListVoices(nullptr); *voice != nullptr; ++voice) {
    voices.push_back({(*voice)->identifier, (*voice)->name, Languages((*voice)->languages)});
  }
  return voices;
}

// Whether the voice reads Chinese characters in its own language. Where its
// data has no reading for them it switches to another language, which the
// phonemes show as "(en)": Hakka says "Chinese letter", and Mandarin with
// Latin read as English reads the Pinyin in English ("ni three hao three").
bool ProbeChineseReading() {
  const char* text = "你好";
  const void* rest = text;
  std::string phonemes;
  while (rest != nullptr) {
    const char* clause = espeak_TextToPhonemes(&rest, espeakCHARS_UTF8, 0);
    if (clause == nullptr) break;
    phonemes += clause;
  }
  return !phonemes.empty() && phonemes.find('(') == std::string::npos;
}

}  // namespace

// The first caller starts the engine while others wait on the lock. A failed start is remembered,
// so later calls return E_FAIL at once instead of trying again. A started engine is never deleted,
// which is why callers may keep the plain pointer.
HRESULT SpeechEngine::Acquire(SpeechEngine** engine) {
  std::lock_guard<std::mutex> lock(EngineMutex());
  static bool failed = false;
  if (RunningEngine() == nullptr && !failed) {
    auto* started = new SpeechEngine;
    if (started->Start()) {
      RunningEngine() = started;
    } else {
      delete started;
      failed = true;
    }
  }
  *engine = RunningEngine();
  return *engine != nullptr ? S_OK : E_FAIL;
}

bool SpeechEngine::WaitUntilAllIdle(std::chrono::milliseconds timeout) {
  SpeechEngine* running = nullptr;
  {
    // The lock covers only the pointer read; holding it during the wait would block every Acquire
    // for as long as speech lasts.
    std::lock_guard<std::mutex> lock(EngineMutex());
    running = RunningEngine();
  }
  return running == nullptr || running->WaitUntilDone(nullptr, timeout);
}

void SpeechEngine::PurgeAll() {
  SpeechEngine* running = nullptr;
  {
    std::lock_guard<std::mutex> lock(EngineMutex());
    running = RunningEngine();
  }
  if (running != nullptr) running->Purge(nullptr);
}

bool SpeechEngine::Start() {
  std::promise<bool> started;
  std::future<bool> result = started.get_future();
  worker_ = std::thread([this, &started] {
    // espeak_Initialize would print its own reason on standard error when
    // its data is missing; the layer's failure is the voice that cannot be
    // made, which its caller reports as it sees fit.
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    if (context != nullptr) espeak_ng_ClearErrorContext(&context);
    if (status == ENS_OK) {
      // espeak-ng opens a sound device of its own even when it hands its
      // audio back, a whole test stream on the sound server that costs the
      // first word tens of milliseconds. Named one that no server or card
      // has, it gives up at once.
      TrySoundDeviceQuietly([&status] {
        status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, kBufferMilliseconds,
                                            kNoSoundDevice);
      });
    }
    int sample_rate = status == ENS_OK ? espeak_ng_GetSampleRate() : 0;
    if (sample_rate <= 0) {
      started.set_value(false);
      return;
    }
    // Without a WAV folder the first text goes to the sound device: it is
    // opened meanwhile, while the voices are listed and the first voice
    // loads, so the first word need not wait for it.
    const char* wav_folder = std::getenv("SAPI_WAV_DIR");
    if (wav_folder == nullptr || *wav_folder == '\0') {
      pendingDevice_ = std::async(std::launch::async,
                                  [sample_rate] { return OpenAudioOutput("", sample_rate); });
    }
    workerEngine = this;
    espeak_SetSynthCallback(&SpeechEngine::SynthesisCallback);
    catalog_ = VoiceCatalog(ListInstalledVoices());
    sampleRate_ = sample_rate;
    stretch_ = sonicCreateStream(sample_rate, 1);
    started.set_value(true);
    Run();
  });
  if (result.get()) {
    worker_.detach();
    return true;
  }
  worker_.join();
  return false;
}

void SpeechEngine::ChooseOutput(std::string wav_folder, std::string phoneme_log) {
  std::lock_guard<std::mutex> lock(mutex_);
  chosenOutput_ = std::move(wav_folder);
  chosenPhonemeLog_ = std::move(phoneme_log);
}

void SpeechEngine::OpenChosenOutput() {
  std::string chosen, log;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    chosen = chosenOutput_;
    log = chosenPhonemeLog_;
  }
  if (log != openPhonemeLog_) {
    espeak_SetPhonemeTrace(0, nullptr);
    if (phonemeLog_ != nullptr) std::fclose(phonemeLog_);
    phonemeLog_ = log.empty() ? nullptr : std::fopen(log.c_str(), "ae");
    if (phonemeLog_ != nullptr) {
      setvbuf(phonemeLog_, nullptr, _IOLBF, 0);
      espeak_SetPhonemeTrace(espeakPHONEMES_SHOW, phonemeLog_);
    }
    openPhonemeLog_ = log;
  }
  if (openOutput_ == chosen) return;
  output_.reset();
  if (chosen.empty() && pendingDevice_.valid()) {
    output_ = pendingDevice_.get();
  } else {
    output_ = OpenAudioOutput(chosen, sampleRate_);
  }
  openOutput_ = chosen;
}

void SpeechEngine::Submit(SpeechRequest request, bool purge) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Purging and queueing share one lock, and the new request is added last, so the purge cannot
    // remove it and the worker cannot slip in between.
    if (purge) {
      std::erase_if(queue_,
                    [&](const SpeechRequest& queued) { return queued.owner == request.owner; });
      if (current_ != nullptr && current_->owner == request.owner) cancel_.Set();
    }
    queue_.push_back(std::move(request));
  }
  changed_.notify_all();
}

void SpeechEngine::Purge(const void* owner) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto owned = [owner](const SpeechRequest& request) {
      return owner == nullptr || request.owner == owner;
    };
    std::erase_if(queue_, owned);
    if (current_ != nullptr && owned(*current_)) cancel_.Set();
  }
  changed_.notify_all();
}

// The caller must hold mutex_. A null owner asks about the requests of all voices.
bool SpeechEngine::IsBusyLocked(const void* owner) const {
  if (owner == nullptr) return current_ != nullptr || !queue_.empty();
  if (current_ != nullptr && current_->owner == owner) return true;
  return std::any_of(queue_.begin(), queue_.end(),
                     [&](const SpeechRequest& queued) { return queued.owner == owner; });
}

bool SpeechEngine::IsBusy(const void* owner) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return IsBusyLocked(owner);
}

bool SpeechEngine::WaitUntilDone(const void* owner, std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(mutex_);
  // The condition is checked before any waiting, so an idle owner gives true even with a zero
  // timeout.
  return changed_.wait_for(lock, timeout, [&] { return !IsBusyLocked(owner); });
}

ULONG SpeechEngine::AudibleStream(const void* owner) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return current_ != nullptr && current_->owner == owner ? audibleStream_ : 0;
}

bool SpeechEngine::ReadsChineseCharacters(const VoiceToken& voice) {
  if (!voice.chineseFamily) return false;
  std::promise<bool> answer;
  std::future<bool> answered = answer.get_future();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto known = readsChinese_.find(voice.engineVoice);
    if (known != readsChinese_.end()) return known->second;
    tasks_.push_back([this, &voice, &answer] {
      bool reads =
          espeak_SetVoiceByName(voice.engineVoice.c_str()) == EE_OK && ProbeChineseReading();
      loadedVoice_ = voice.engineVoice;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        readsChinese_[voice.engineVoice] = reads;
      }
      answer.set_value(reads);
    });
  }
  changed_.notify_all();
  return answered.get();
}

void SpeechEngine::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return !queue_.empty() || !tasks_.empty(); });
    if (!tasks_.empty()) {
      std::function<void()> task = std::move(tasks_.front());
      tasks_.pop_front();
      lock.unlock();
      task();
      lock.lock();
      continue;
    }
    SpeechRequest request = std::move(queue_.front());
    queue_.pop_front();
    current_ = &request;
    audibleStream_ = 0;
    cancel_.Clear();
    lock.unlock();
    Speak(request);
    lock.lock();
    current_ = nullptr;
    audibleStream_ = 0;
    changed_.notify_all();
  }
}

void SpeechEngine::Speak(const SpeechRequest& request) {
  if (request.engineVoice != loadedVoice_ &&
      espeak_SetVoiceByName(request.engineVoice.c_str()) == EE_OK) {
    loadedVoice_ = request.engineVoice;
  }
  // Plain text is never parsed for markup, so "<" and "&" are read as text,
  // as the engine reads them on its own: "R&D" is "R and D", not "R
  // ampersand D". No punctuation is spelled out.
  espeak_SetParameter(espeakPUNCTUATION, espeakPUNCT_NONE, 0);
  Speed speed = SpeedOfRate(request.rate);
  espeak_SetParameter(espeakRATE, speed.wordsPerMinute, 0);
  sonicFlushStream(stretch_);
  sonicSetSpeed(stretch_, speed.stretch);
  while (sonicSamplesAvailable(stretch_) > 0) {  // left over from a purged text
    short discard[512];
    sonicReadShortFromStream(stretch_, discard, 512);
  }

  OpenChosenOutput();
  output_->BeginText();
  if (!request.text.empty()) {
    unsigned flags = espeakCHARS_UTF8 | (request.markup ? espeakSSML : 0);
    espeak_Synth(request.text.c_str(), request.text.size() + 1, 0, POS_CHARACTER, 0, flags, nullptr,
                 nullptr);
  }
  if (speed.stretch != 1.0f && !cancel_.IsSet()) {
    sonicFlushStream(stretch_);
    Deliver(nullptr, 0);
  }
  output_->EndText(cancel_);
  if (phonemeLog_ != nullptr) std::fflush(phonemeLog_);
}

int SpeechEngine::SynthesisCallback(short* samples, int count, espeak_EVENT*) {
  // espeak-ng goes on while the callback returns 0 and abandons the text on 1.
  return workerEngine->Deliver(samples, count) ? 0 : 1;
}

// Plays one buffer of synthesis (stretched when the rate asks for it) at the
// owner's current volume; false stops the synthesis.
bool SpeechEngine::Deliver(short* samples, int count) {
  if (cancel_.IsSet()) return false;
  std::vector<short> buffer;
  // The stream may hold input back, so a call can yield fewer samples than it was given, or none;
  // that is no reason to stop.
  if (sonicGetSpeed(stretch_) != 1.0f) {
    if (count > 0) sonicWriteShortToStream(stretch_, samples, count);
    buffer.resize(static_cast<std::size_t>(sonicSamplesAvailable(stretch_)));
    int read = sonicReadShortFromStream(stretch_, buffer.data(), static_cast<int>(buffer.size()));
    buffer.resize(static_cast<std::size_t>(std::max(read, 0)));
  } else {
    buffer.assign(samples, samples + std::max(count, 0));
  }
  if (buffer.empty()) return true;
  // The volume is read anew for each buffer. At 50 a sample of 1001 becomes 500.5 and rounds to
  // 501; the gain is at most 1, so results fit a short.
  float gain = static_cast<float>(current_->volume->load()) / 100.0f;
  for (short& sample : buffer) sample = static_cast<short>(std::lround(sample * gain));
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set only once there is sound to play, so GetStatus does not report the stream as speaking
    // during preparation. current_ itself is written only by this thread, so reading it here needs
    // no lock.
    audibleStream_ = current_->stream;
  }
  return output_->Play(buffer.data(), buffer.size(), cancel_);
}

}  // namespace sapi
