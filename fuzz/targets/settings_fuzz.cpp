// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the speech plug-in's settings file, read the way speech
// start-up reads it: reading never fails, the volume and the rate are always
// ones the voice accepts, the voice is UTF-8, and what the dialog would
// write for those settings reads back exactly, also with the bytes
// themselves as the voice identifier.
#include <glib.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "speech-plugin/settings.h"

namespace {

// The file lives in memory; the reader opens it by its /proc path, as it
// would open the real one.
struct MemoryFile {
  int fd = memfd_create("voxlet.cfg", 0);
  std::string path = "/proc/self/fd/" + std::to_string(fd);
};

const MemoryFile& SettingsFile() {
  static const MemoryFile file;
  if (file.fd < 0) __builtin_trap();
  return file;
}

void Replace(const char* data, std::size_t size) {
  int fd = SettingsFile().fd;
  if (ftruncate(fd, 0) != 0) __builtin_trap();
  for (std::size_t done = 0; done < size;) {
    ssize_t wrote = pwrite(fd, data + done, size - done, static_cast<off_t>(done));
    if (wrote <= 0) __builtin_trap();
    done += static_cast<std::size_t>(wrote);
  }
}

void CheckWithinRange(const voxlet::Settings& settings) {
  if (settings.volume < 0 || settings.volume > 100) __builtin_trap();
  if (settings.rate < -10 || settings.rate > 10) __builtin_trap();
  if (settings.voice && !g_utf8_validate(settings.voice->data(), -1, nullptr)) __builtin_trap();
}

// What the dialog writes for settings reads back as exactly those settings.
void CheckWrittenReadsBack(const std::string& voice, int volume, int rate) {
  char* written = voxlet::FormatDialogSettings(voice.c_str(), volume, rate);
  Replace(written, std::char_traits<char>::length(written));
  g_free(written);
  voxlet::Settings read = voxlet::ReadSettingsFile(SettingsFile().path.c_str());
  if (read.voice != voice || read.volume != volume || read.rate != rate) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char* bytes = reinterpret_cast<const char*>(data);
  Replace(bytes, size);
  voxlet::Settings read = voxlet::ReadSettingsFile(SettingsFile().path.c_str());
  CheckWithinRange(read);
  CheckWrittenReadsBack(read.voice.value_or(""), read.volume, read.rate);

  // The same bytes as a voice identifier, which may be any UTF-8 text but
  // one that begins with a form feed or vertical tab: the key-file reader
  // drops white space before a value, and its syntax has escapes for the
  // other white space only. No installed voice's identifier begins so.
  std::string voice(bytes, size);
  if (voice.find('\0') == std::string::npos && g_utf8_validate(voice.data(), -1, nullptr) &&
      voice.rfind('\f', 0) != 0 && voice.rfind('\v', 0) != 0) {
    CheckWrittenReadsBack(voice, read.volume, read.rate);
  }
  return 0;
}
