// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: <user configuration directory>/Vocabox/voxlet.cfg, a
// key file with the group "voxlet" and the keys "voice", "volume" and
// "rate". Plain GLib, free of the voice and of GTK+.
#ifndef SPEECH_PLUGIN_SETTINGS_H
#define SPEECH_PLUGIN_SETTINGS_H

#include <optional>
#include <string>

namespace voxlet {

struct Settings {
  std::optional<std::string> voice;  // UTF-8 token identifier; empty: SAPI's default voice
  int volume = 100;                  // 0 to 100
  int rate = 0;                      // -10 to 10
};

// <user configuration directory>/Vocabox/voxlet.cfg, to be freed with g_free.
char* ConfigFilePath();
// Creates the file with the default contents when there is none, then
// reads it; whatever cannot be read falls back to its default.
Settings ReadSettings();
// Settings files are a few dozen bytes; a larger one than this is no
// settings file of ours and reads as the defaults, so a huge file costs
// neither time nor memory.
inline constexpr long kLargestSettingsFile = 64 * 1024;

// Reads the settings file at path; whatever cannot be read, and a volume or
// rate outside 0..100 or -10..10, falls back to its default, and a file that
// cannot be read at all gives the defaults. Anything but a regular file (a
// FIFO, a folder, a device) counts as no file and is never read, so it
// cannot block or flood the reader.
Settings ReadSettingsFile(const char* path);
// Replaces the file's contents at once: a temporary file beside it, then a
// rename, so a reader sees the old contents or the new ones, never a part.
// A symbolic link at path is followed and its target replaced, keeping the
// target's permissions; a new file gets the usual ones (0666 less the
// umask). Anything but a regular file at the target, and links that go round
// in a loop, are left alone. False when nothing was written, with errno
// saying why (ELOOP for a loop of links).
bool WriteSettingsFile(const char* path, const char* contents);
// The file's contents as the dialog writes them; the identifier in key-file
// string syntax, so that reading gives it back unchanged. Freed with g_free.
char* FormatDialogSettings(const char* voice_utf8, int volume, int rate);

}  // namespace voxlet

#endif  // SPEECH_PLUGIN_SETTINGS_H
