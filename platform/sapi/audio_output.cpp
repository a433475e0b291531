#include "platform/sapi/audio_output.h"

#include <pcaudiolib/audio.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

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

void PutLittleEndian(std::FILE* file, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) std::fputc(static_cast<int>((value >> (8 * i)) & 0xFF), file);
}

class WavOutput : public AudioOutput {
 public:
  WavOutput(std::filesystem::path folder, int sampleRate)
      : folder_(std::move(folder)), sampleRate_(sampleRate) {}
  ~WavOutput() override { CloseFile(); }

  void BeginText() override {
    CloseFile();
    char name[64];
    std::snprintf(name, sizeof name, "speech-%ld-%06u.wav", static_cast<long>(getpid()),
                  ++textCount_);
    file_ = std::fopen((folder_ / name).c_str(), "wb");
    samplesWritten_ = 0;
    if (file_ != nullptr) WriteHeader();
    started_ = Clock::now();
  }

  bool Play(const short* samples, std::size_t count, const CancelSignal& cancel) override {
    if (cancel.IsSet()) return false;
    if (file_ != nullptr) {
      static_assert(std::endian::native == std::endian::little, "WAV samples are little-endian");
      std::fwrite(samples, sizeof(short), count, file_);
      std::fflush(file_);
    }
    samplesWritten_ += count;
    return cancel.WaitUntil(PlayedAt(samplesWritten_) - kDeviceLead);
  }

  void EndText(const CancelSignal& cancel) override {
    cancel.WaitUntil(PlayedAt(samplesWritten_));
    CloseFile();
  }

 private:
  Clock::time_point PlayedAt(std::uint64_t samples) const {
    return started_ + std::chrono::microseconds(samples * 1000000 / sampleRate_);
  }

  void WriteHeader() {
    std::uint32_t dataBytes = static_cast<std::uint32_t>(samplesWritten_ * 2);
    std::fseek(file_, 0, SEEK_SET);
    std::fputs("RIFF", file_);
    PutLittleEndian(file_, 36 + dataBytes, 4);
    std::fputs("WAVEfmt ", file_);
    PutLittleEndian(file_, 16, 4);
    PutLittleEndian(file_, 1, 2);  // PCM
    PutLittleEndian(file_, 1, 2);  // mono
    PutLittleEndian(file_, static_cast<std::uint32_t>(sampleRate_), 4);
    PutLittleEndian(file_, static_cast<std::uint32_t>(sampleRate_) * 2, 4);
    PutLittleEndian(file_, 2, 2);
    PutLittleEndian(file_, 16, 2);
    std::fputs("data", file_);
    PutLittleEndian(file_, dataBytes, 4);
  }

  void CloseFile() {
    if (file_ == nullptr) return;
    WriteHeader();
    std::fclose(file_);
    file_ = nullptr;
  }

  std::filesystem::path folder_;
  int sampleRate_;
  unsigned textCount_ = 0;
  std::FILE* file_ = nullptr;
  std::uint64_t samplesWritten_ = 0;
  Clock::time_point started_;
};

std::filesystem::path FallbackFolder() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  if (cache != nullptr && *cache == '/') return std::filesystem::path(cache) / "sapi-speech";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : "/tmp") / ".cache" / "sapi-speech";
}

std::unique_ptr<AudioOutput> WavFiles(const std::filesystem::path& folder, int sampleRate) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return std::make_unique<WavOutput>(folder, sampleRate);
}

}  // namespace

std::unique_ptr<AudioOutput> OpenAudioOutput(const std::string& wavFolder, int sampleRate) {
  if (!wavFolder.empty()) return WavFiles(wavFolder, sampleRate);
  audio_object* device = create_audio_device_object(nullptr, "speech", "Text to speech");
  if (device != nullptr && audio_object_open(device, AUDIO_OBJECT_FORMAT_S16LE,
                                             static_cast<std::uint32_t>(sampleRate), 1) == 0) {
    return std::make_unique<DeviceOutput>(device);
  }
  if (device != nullptr) audio_object_destroy(device);
  std::filesystem::path folder = FallbackFolder();
  std::fprintf(stderr, "speech: no sound device could be opened; speech goes to WAV files in %s\n",
               folder.c_str());
  return WavFiles(folder, sampleRate);
}

}  // namespace sapi
