// SPDX-License-Identifier: GPL-3.0-or-later
// Where spoken audio goes. The sound device by default; WAV files when the
// environment variable SAPI_WAV_DIR names a folder, and also when no sound
// device can be opened (then into $XDG_CACHE_HOME/sapi-speech, by default
// ~/.cache/sapi-speech). One file per spoken text,
// "speech-<process id>-<number>.wav", 16-bit mono PCM. A file is always made
// new: a name that is taken (by a file, a link, a FIFO) is skipped for the
// next number. In the fallback folder only the newest files are kept (see
// WavRetention); a folder the user named keeps everything.
//
// WAV files fill at the pace a device would play them, so speech takes as
// long as it would be heard, and a text cut short by a purge stops where
// the listener would have stopped hearing it.
#ifndef PLATFORM_SAPI_AUDIO_OUTPUT_H
#define PLATFORM_SAPI_AUDIO_OUTPUT_H

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace sapi {

// Set when the text being spoken is to stop; waits for the audio to play
// out end early once it is set.
class CancelSignal {
 public:
  void Set();
  void Clear();
  bool IsSet() const;
  // False when the signal was set before the deadline.
  bool WaitUntil(std::chrono::steady_clock::time_point deadline) const;

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool set_ = false;
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void BeginText() = 0;
  // Plays samples; returns false when cancel was set meanwhile.
  virtual bool Play(const short* samples, std::size_t count, const CancelSignal& cancel) = 0;
  // Waits until the text has played out (unless cancel is set), or drops
  // what has not been played yet when it is.
  virtual void EndText(const CancelSignal& cancel) = 0;
};

// How many WAV files a folder nobody chose keeps: the newest ones, at most
// mostFiles of them and at most mostBytes together; the oldest go first.
struct WavRetention {
  std::size_t mostFiles = 20;
  std::uintmax_t mostBytes = 50u * 1024 * 1024;
  // Removes the oldest "speech-*.wav" files of folder beyond the bounds;
  // newest, the file just written, stays whatever its size.
  void Prune(const std::filesystem::path& folder, const std::string& newest) const;
};

// How many texts' WAV files could not be created or written completely since
// the process started; each was reported on standard error.
unsigned WavFailures();

// Without a runtime folder (XDG_RUNTIME_DIR unset, as under su or cron) the
// sound server's client library makes one of its own, /tmp/pulse-XXXXXX with
// a link to it in ~/.config/pulse, and leaves both behind; no server of the
// user can be found there anyway. While one of these is alive, the library
// is given an empty private folder instead, removed with it. The variable is
// changed only for that moment, and only when neither it nor
// XDG_RUNTIME_DIR says where the folder is. Whatever tries the sound device
// (espeak-ng's start-up does too) runs under one.
class PrivateSoundRuntime {
 public:
  PrivateSoundRuntime();
  ~PrivateSoundRuntime();
  PrivateSoundRuntime(const PrivateSoundRuntime&) = delete;
  PrivateSoundRuntime& operator=(const PrivateSoundRuntime&) = delete;

 private:
  std::string folder_;
};

// Runs a step that tries the sound device (espeak-ng's start-up does) without
// the sound library's messages and under a PrivateSoundRuntime.
void TrySoundDeviceQuietly(const std::function<void()>& step);

// WAV files in wavFolder; with an empty folder the sound device, or WAV
// files in the fallback folder when no device can be opened.
std::unique_ptr<AudioOutput> OpenAudioOutput(const std::string& wav_folder, int sample_rate);

}  // namespace sapi

#endif  // PLATFORM_SAPI_AUDIO_OUTPUT_H
