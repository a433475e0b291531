// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech-plugin/settings.h"

#include <errno.h>
#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace voxlet {

namespace {

constexpr char kGroup[] = "voxlet";
constexpr char kDefaultContents[] = "[voxlet]\nvoice=\nvolume=100\nrate=0\n";

// The integer of key, or fallback when it is missing, no integer or outside
// lowest..highest. The voice refuses such a value anyway, but the volume
// goes to it as a 16-bit number, so 65546 would turn into 10.
int ReadInteger(GKeyFile* file, const char* key, int lowest, int highest, int fallback) {
  GError* error = nullptr;
  int value = g_key_file_get_integer(file, kGroup, key, &error);
  if (error != nullptr) {
    g_error_free(error);
    return fallback;
  }
  return value >= lowest && value <= highest ? value : fallback;
}

// The whole of a regular file of at most kLargestSettingsFile bytes, or
// nothing for anything else. Opening does not wait for a FIFO's writer, and
// the type is taken from the opened file itself, so nothing can be swapped
// in between the check and the read. The size is checked while reading too,
// since the file may grow meanwhile.
std::optional<std::string> ReadRegularFile(const char* path) {
  int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::optional<std::string> contents;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kLargestSettingsFile) {
    contents.emplace();
    char buffer[8192];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) != 0;) {
      if (got < 0 && errno == EINTR) continue;
      if (got < 0 || contents->size() + static_cast<std::size_t>(got) > kLargestSettingsFile) {
        contents.reset();
        break;
      }
      contents->append(buffer, static_cast<std::size_t>(got));
    }
  }
  close(fd);
  return contents;
}

// The file a path finally names when its last part is a symbolic link,
// followed hop by hop so that a link to a file not yet made still names it;
// nothing when the links go round in a loop (or on for more hops than the
// system itself follows), since replacing any of them would break the loop
// the user made rather than keep the settings. Folders along the way need no
// resolving: the rename goes through them.
std::optional<std::string> FollowLinks(const char* path) {
  constexpr int kMostHops = 40;
  std::string target = path;
  for (int hop = 0;; ++hop) {
    gchar* link = g_file_read_link(target.c_str(), nullptr);
    if (link == nullptr) break;
    if (hop == kMostHops) {
      g_free(link);
      return std::nullopt;
    }
    if (g_path_is_absolute(link)) {
      target = link;
    } else {
      gchar* folder = g_path_get_dirname(target.c_str());
      gchar* joined = g_build_filename(folder, link, nullptr);
      target = joined;
      g_free(joined);
      g_free(folder);
    }
    g_free(link);
  }
  return target;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t wrote = write(fd, data, size);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    data += wrote;
    size -= static_cast<std::size_t>(wrote);
  }
  return true;
}

}  // namespace

char* ConfigFilePath() {
  return g_build_filename(g_get_user_config_dir(), "Vocabox", "voxlet.cfg", nullptr);
}

Settings ReadSettings() {
  gchar* path = ConfigFilePath();
  if (!g_file_test(path, G_FILE_TEST_EXISTS)) WriteSettingsFile(path, kDefaultContents);
  Settings settings = ReadSettingsFile(path);
  g_free(path);
  return settings;
}

Settings ReadSettingsFile(const char* path) {
  GKeyFile* file = g_key_file_new();
  if (std::optional<std::string> contents = ReadRegularFile(path)) {
    g_key_file_load_from_data(file, contents->data(), contents->size(), G_KEY_FILE_NONE, nullptr);
  }

  Settings settings;
  if (gchar* voice = g_key_file_get_string(file, kGroup, "voice", nullptr)) {
    settings.voice = voice;
    g_free(voice);
  }
  settings.volume = ReadInteger(file, "volume", 0, 100, settings.volume);
  settings.rate = ReadInteger(file, "rate", -10, 10, settings.rate);
  g_key_file_free(file);
  return settings;
}

char* FormatDialogSettings(const char* voice_utf8, int volume, int rate) {
  // GLib's own writer escapes the text exactly as its reader unescapes it.
  GKeyFile* escaper = g_key_file_new();
  g_key_file_set_string(escaper, kGroup, "voice", voice_utf8);
  gchar* escaped = g_key_file_get_value(escaper, kGroup, "voice", nullptr);
  g_key_file_free(escaper);
  gchar* contents =
      g_strdup_printf("[voxlet]\nvoice=%s\nvolume=%d\nrate=%d\n", escaped, volume, rate);
  g_free(escaped);
  return contents;
}

bool WriteSettingsFile(const char* path, const char* contents) {
  std::optional<std::string> followed = FollowLinks(path);
  if (!followed) {
    errno = ELOOP;
    return false;
  }
  const std::string& target = *followed;
  // A new file gets what open(..., 0666) gives under the umask; a file that
  // is there keeps its own permissions.
  std::optional<mode_t> kept;
  struct stat existing {};
  if (stat(target.c_str(), &existing) == 0) {
    if (!S_ISREG(existing.st_mode)) {
      errno = EISDIR;  // the nearest reason the system has for "not a file"
      return false;
    }
    kept = existing.st_mode & 07777;
  }
  std::string temporary = target + ".XXXXXX";
  int fd = g_mkstemp_full(temporary.data(), O_WRONLY | O_CLOEXEC, kept ? 0600 : 0666);
  if (fd < 0) return false;
  bool written = WriteAll(fd, contents, std::char_traits<char>::length(contents)) &&
                 (!kept || fchmod(fd, *kept) == 0) && fsync(fd) == 0;
  written = close(fd) == 0 && written;
  if (written && rename(temporary.c_str(), target.c_str()) == 0) return true;
  int reason = errno;
  unlink(temporary.c_str());
  errno = reason;
  return false;
}

}  // namespace voxlet
