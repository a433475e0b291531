// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sapi/audio_output.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <pcaudiolib/audio.h>
#include <sys/stat.h>
#include <unistd.h>

// The sound library declares its per-thread error handler outside the
// header's C linkage block.
extern "C" {
#include <alsa/error.h>
}

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

namespace sapi {

void CancelSignal::Set() {
  std::lock_guard<std::mutex> lock(mutex_);
  set_ = true;
  changed_.notify_all();
}

void CancelSignal::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  set_ = false;
}

bool CancelSignal::IsSet() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return set_;
}

bool CancelSignal::WaitUntil(std::chrono::steady_clock::time_point deadline) const {
  std::unique_lock<std::mutex> lock(mutex_);
  return !changed_.wait_until(lock, deadline, [this] { return set_; });
}

namespace {

using Clock = std::chrono::steady_clock;

// How far a device's buffer runs ahead of what is heard; WAV files keep the
// same lead.
constexpr std::chrono::milliseconds kDeviceLead{60};
// Samples handed to the device at a time, so a purge is noticed between them.
constexpr std::size_t kDeviceChunk = 441;

class DeviceOutput : public AudioOutput {
 public:
  explicit DeviceOutput(audio_object* device) : device_(device) {}
  ~DeviceOutput() override {
    audio_object_close(device_);
    audio_object_destroy(device_);
  }

  void BeginText() override {}

  bool Play(const short* samples, std::size_t count, const CancelSignal& cancel) override {
    for (std::size_t done = 0; done < count; done += kDeviceChunk) {
      if (cancel.IsSet()) return false;
      std::size_t chunk = std::min(kDeviceChunk, count - done);
      audio_object_write(device_, samples + done, chunk * sizeof(short));
    }
    return !cancel.IsSet();
  }

  void EndText(const CancelSignal& cancel) override {
    if (cancel.IsSet()) {
      audio_object_flush(device_);
    } else {
      audio_object_drain(device_);
    }
  }

 private:
  audio_object* device_;
};

// A 16-bit mono PCM header for dataBytes of samples.
std::array<unsigned char, 44> WavHeader(std::uint32_t sample_rate, std::uint32_t data_bytes) {
  std::array<unsigned char, 44> header{};
  auto put = [&header](std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) header[at + i] = static_cast<unsigned char>(value >> (8 * i));
  };
  std::memcpy(&header[0], "RIFF", 4);
  put(4, 36 + data_bytes, 4);
  std::memcpy(&header[8], "WAVEfmt ", 8);
  put(16, 16, 4);
  put(20, 1, 2);  // PCM
  put(22, 1, 2);  // mono
  put(24, sample_rate, 4);
  put(28, sample_rate * 2, 4);
  put(32, 2, 2);
  put(34, 16, 2);
  std::memcpy(&header[36], "data", 4);
  put(40, data_bytes, 4);
  return header;
}

bool WriteAt(int fd, const void* data, std::size_t size, off_t offset) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t wrote = pwrite(fd, bytes, size, offset);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    bytes += wrote;
    size -= static_cast<std::size_t>(wrote);
    offset += wrote;
  }
  return true;
}

std::atomic<unsigned>& WavFailureCount() {
  static std::atomic<unsigned> count{0};
  return count;
}

// The header is rewritten after every block of samples, once the samples are
// in the file, so the file is a complete WAV at every moment: a process
// killed mid-word leaves what it had spoken so far, playable.
class WavOutput : public AudioOutput {
 public:
  WavOutput(std::filesystem::path folder, int sample_rate)
      : folder_(std::move(folder)), sampleRate_(sample_rate) {}
  ~WavOutput() override { CloseFile(); }

  void BeginText() override {
    CloseFile();
    OpenNextFile();
    samplesWritten_ = 0;
    if (fd_ >= 0 && !WriteHeader()) Failed("written");
    started_ = Clock::now();
  }

  bool Play(const short* samples, std::size_t count, const CancelSignal& cancel) override {
    if (cancel.IsSet()) return false;
    static_assert(std::endian::native == std::endian::little, "WAV samples are little-endian");
    if (fd_ >= 0) {
      if (WriteAt(fd_, samples, count * sizeof(short), DataEnd())) {
        samplesWritten_ += count;
        if (!WriteHeader()) Failed("written");
      } else {
        Failed("written");
      }
    }
    // Even when nothing could be written, speech takes as long as it would
    // be heard, so a purge and the wait for the end behave the same.
    samplesPlayed_ += count;
    return cancel.WaitUntil(PlayedAt(samplesPlayed_) - kDeviceLead);
  }

  void EndText(const CancelSignal& cancel) override {
    cancel.WaitUntil(PlayedAt(samplesPlayed_));
    CloseFile();
    if (keep_) keep_->Prune(folder_, name_);
  }

  void KeepAtMost(WavRetention retention) { keep_ = retention; }

 private:
  static constexpr off_t kHeaderBytes = 44;

  Clock::time_point PlayedAt(std::uint64_t samples) const {
    return started_ + std::chrono::microseconds(samples * 1000000 / sampleRate_);
  }

  off_t DataEnd() const { return kHeaderBytes + static_cast<off_t>(samplesWritten_ * 2); }

  bool WriteHeader() {
    auto header = WavHeader(static_cast<std::uint32_t>(sampleRate_),
                            static_cast<std::uint32_t>(samplesWritten_ * 2));
    return WriteAt(fd_, header.data(), header.size(), 0);
  }

  // A new file of the next free number. Whatever is already at a name (a
  // file of an earlier run, a planted link, a FIFO) is never opened, let alone
  // followed or truncated: the name is taken as used and the next one tried.
  void OpenNextFile() {
    constexpr int kMostTries = 1000;
    samplesPlayed_ = 0;
    for (int tries = 0; tries < kMostTries; ++tries) {
      char name[64];
      std::snprintf(name, sizeof name, "speech-%ld-%06u.wav", static_cast<long>(getpid()),
                    ++textCount_);
      name_ = name;
      fd_ = open((folder_ / name_).c_str(),
                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
      if (fd_ >= 0 || errno != EEXIST) break;
    }
    if (fd_ < 0) Failed("created");
  }

  // Says once per text, on standard error, that this text's file is missing
  // or incomplete; the host learns of it through WavFailures.
  void Failed(const char* what) {
    int reason = errno;
    if (failedText_ != textCount_) {
      failedText_ = textCount_;
      WavFailureCount().fetch_add(1);
      std::fprintf(stderr, "speech: the WAV file %s could not be %s: %s\n",
                   (folder_ / name_).c_str(), what, std::strerror(reason));
    }
    CloseFile();
  }

  void CloseFile() {
    if (fd_ < 0) return;
    if (close(fd_) != 0 && failedText_ != textCount_) {
      fd_ = -1;
      Failed("written");
    }
    fd_ = -1;
  }

  std::filesystem::path folder_;
  int sampleRate_;
  unsigned textCount_ = 0;
  unsigned failedText_ = 0;
  std::string name_;
  int fd_ = -1;
  std::uint64_t samplesWritten_ = 0;
  std::uint64_t samplesPlayed_ = 0;
  Clock::time_point started_;
  std::optional<WavRetention> keep_;
};

std::filesystem::path FallbackFolder() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  if (cache != nullptr && *cache == '/') return std::filesystem::path(cache) / "sapi-speech";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : "/tmp") / ".cache" / "sapi-speech";
}

std::unique_ptr<WavOutput> WavFiles(const std::filesystem::path& folder, int sample_rate) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return std::make_unique<WavOutput>(folder, sample_rate);
}

// The sound library explains on standard error, in several lines of its own,
// why no device opened; the layer's one line says what it means for the
// listener. Its messages are dropped on this thread while a device is tried.
class QuietSoundLibrary {
 public:
  QuietSoundLibrary() : previous_(snd_lib_error_set_local(&Drop)) {}
  ~QuietSoundLibrary() { snd_lib_error_set_local(previous_); }
  QuietSoundLibrary(const QuietSoundLibrary&) = delete;
  QuietSoundLibrary& operator=(const QuietSoundLibrary&) = delete;

 private:
  static void Drop(const char*, int, const char*, int, const char*, va_list) {}
  snd_local_error_handler_t previous_;
};

audio_object* OpenDevice(int sample_rate) {
  QuietSoundLibrary quiet;
  PrivateSoundRuntime runtime;
  audio_object* device = create_audio_device_object(nullptr, "speech", "Text to speech");
  if (device != nullptr && audio_object_open(device, AUDIO_OBJECT_FORMAT_S16LE,
                                             static_cast<std::uint32_t>(sample_rate), 1) == 0) {
    return device;
  }
  if (device != nullptr) audio_object_destroy(device);
  return nullptr;
}

}  // namespace

std::unique_ptr<AudioOutput> OpenAudioOutput(const std::string& wav_folder, int sample_rate) {
  if (!wav_folder.empty()) return WavFiles(wav_folder, sample_rate);
  if (audio_object* device = OpenDevice(sample_rate)) return std::make_unique<DeviceOutput>(device);
  std::filesystem::path folder = FallbackFolder();
  std::fprintf(stderr, "speech: no sound device could be opened; speech goes to WAV files in %s\n",
               folder.c_str());
  // Nobody asked for these files: they must not fill the disk over the runs.
  std::unique_ptr<WavOutput> files = WavFiles(folder, sample_rate);
  files->KeepAtMost(WavRetention{});
  return files;
}

PrivateSoundRuntime::PrivateSoundRuntime() {
  auto is_set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  if (is_set("XDG_RUNTIME_DIR") || is_set("PULSE_RUNTIME_PATH")) return;
  std::string pattern = (std::filesystem::temp_directory_path() / "speech-sound-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return;
  folder_ = pattern;
  setenv("PULSE_RUNTIME_PATH", folder_.c_str(), 1);
}

PrivateSoundRuntime::~PrivateSoundRuntime() {
  if (folder_.empty()) return;
  unsetenv("PULSE_RUNTIME_PATH");
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void TrySoundDeviceQuietly(const std::function<void()>& step) {
  QuietSoundLibrary quiet;
  PrivateSoundRuntime runtime;
  step();
}

unsigned WavFailures() {
  return WavFailureCount().load();
}

void WavRetention::Prune(const std::filesystem::path& folder, const std::string& newest) const {
  struct Kept {
    std::string name;
    std::uintmax_t bytes;
    struct timespec modified;
  };
  std::vector<Kept> files;
  DIR* listing = opendir(folder.c_str());
  if (listing == nullptr) return;
  while (dirent* entry = readdir(listing)) {
    std::string_view name = entry->d_name;
    if (!name.starts_with("speech-") || !name.ends_with(".wav")) continue;
    struct stat info {};
    // Links and anything but a plain file are none of ours.
    if (fstatat(dirfd(listing), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(info.st_mode)) {
      continue;
    }
    files.push_back({std::string(name), static_cast<std::uintmax_t>(info.st_size), info.st_mtim});
  }
  // Newest first; the names number the files of one run in their order.
  std::sort(files.begin(), files.end(), [](const Kept& a, const Kept& b) {
    if (a.modified.tv_sec != b.modified.tv_sec) return a.modified.tv_sec > b.modified.tv_sec;
    if (a.modified.tv_nsec != b.modified.tv_nsec) return a.modified.tv_nsec > b.modified.tv_nsec;
    return a.name > b.name;
  });
  std::stable_partition(files.begin(), files.end(),
                        [&newest](const Kept& file) { return file.name == newest; });
  std::size_t count = 0;
  std::uintmax_t bytes = 0;
  for (const Kept& file : files) {
    ++count;
    bytes += file.bytes;
    bool keep = file.name == newest || (count <= mostFiles && bytes <= mostBytes);
    if (!keep) unlinkat(dirfd(listing), file.name.c_str(), 0);
  }
  closedir(listing);
}

}  // namespace sapi
