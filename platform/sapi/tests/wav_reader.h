// SPDX-License-Identifier: GPL-3.0-or-later
// Reading back the speech layer's WAV files in tests: 16-bit mono PCM.
#ifndef PLATFORM_SAPI_TESTS_WAV_READER_H
#define PLATFORM_SAPI_TESTS_WAV_READER_H

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace wav {

// Turns a WAV file back into samples and measures them, so that tests can check what was spoken by
// its length and loudness. Files lists a folder, Read parses one file into a Sound, and the Sound
// computes its figures afresh at each call. A file that cannot be read gives a Sound without
// samples, whose figures are all zero.
struct Sound {
  std::uint32_t sampleRate = 0;
  std::vector<std::int16_t> samples;

  double Seconds() const { return sampleRate == 0 ? 0 : double(samples.size()) / sampleRate; }
  double Rms() const {
    double sum = 0;
    for (std::int16_t s : samples) sum += double(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / samples.size());
  }
  // Seconds of audio louder than a whisper, counted in 10 ms frames.
  double VoicedSeconds() const {
    // At 22050 Hz a frame has 220 samples, the half being dropped. A rest shorter than a frame is
    // not counted, and a rate below 100 gives no frames at all.
    std::size_t frame = sampleRate / 100, voiced = 0;
    for (std::size_t start = 0; frame > 0 && start + frame <= samples.size(); start += frame) {
      double sum = 0;
      for (std::size_t i = start; i < start + frame; ++i) sum += double(samples[i]) * samples[i];
      if (std::sqrt(sum / frame) > 100) ++voiced;
    }
    return voiced / 100.0;
  }
};

// Starts at the last byte, the highest one: 22 56 in hexadecimal becomes 0x5622, or 22050. The
// count may be at most 4.
inline std::uint32_t Little(const unsigned char* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

// Reads the RIFF chunks; an empty Sound when the file is no 16-bit mono WAV.
inline Sound Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  Sound sound;
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return sound;
  }
  bool mono16 = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    std::uint32_t size = Little(&bytes[at + 4], 4);
    const unsigned char* body = &bytes[at + 8];
    // A chunk may claim more bytes than the file has, so only those present are read.
    std::size_t available = std::min<std::size_t>(size, bytes.size() - at - 8);
    if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && available >= 16) {
      // Format 1 is plain PCM. The data chunk is read only after this has held, so the format must
      // come first in the file.
      mono16 = Little(body, 2) == 1 && Little(body + 2, 2) == 1 && Little(body + 14, 2) == 16;
      sound.sampleRate = Little(body + 4, 4);
    } else if (std::memcmp(&bytes[at], "data", 4) == 0 && mono16) {
      // An odd last byte is no whole sample and is left out.
      for (std::size_t i = 0; i + 1 < available; i += 2) {
        sound.samples.push_back(static_cast<std::int16_t>(Little(body + i, 2)));
      }
    }
    // RIFF pads chunks to an even length: a chunk of 5 bytes moves on by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  return sound;
}

// The WAV files of a folder in the order they were written.
inline std::vector<std::filesystem::path> Files(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  // Iterating over a missing folder would throw.
  if (!std::filesystem::exists(folder)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".wav") files.push_back(entry.path());
  }
  // A directory is listed in no fixed order, so this relies on file names that sort in the order
  // of writing.
  std::sort(files.begin(), files.end());
  return files;
}

// Waits until the first WAV file of a folder holds at least the given
// seconds of sound, and returns how much it holds then; less than asked
// when the timeout ran out first. The writer keeps the header up to date
// as the file fills, so a file being written reads whole.
inline double WaitForSeconds(const std::filesystem::path& folder, double seconds,
                             std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
  double held = 0;
  for (auto end = std::chrono::steady_clock::now() + timeout;;) {
    std::vector<std::filesystem::path> files = Files(folder);
    if (!files.empty()) held = Read(files.front()).Seconds();
    if (held >= seconds || std::chrono::steady_clock::now() >= end) return held;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace wav

#endif  // PLATFORM_SAPI_TESTS_WAV_READER_H
