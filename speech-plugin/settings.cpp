#include "speech-plugin/settings.h"

#include <glib.h>

namespace {

constexpr char kGroup[] = "voxlet";
constexpr char kDefaultContents[] = "[voxlet]\nvoice=\nvolume=100\nrate=0\n";

}  // namespace

char* ConfigFilePath() {
  return g_build_filename(g_get_user_config_dir(), "Vocabox", "voxlet.cfg", nullptr);
}

Settings ReadSettings() {
  gchar* path = ConfigFilePath();
  if (!g_file_test(path, G_FILE_TEST_EXISTS)) {
    g_file_set_contents(path, kDefaultContents, -1, nullptr);
  }
  Settings settings = ReadSettingsFile(path);
  g_free(path);
  return settings;
}

Settings ReadSettingsFile(const char* path) {
  GKeyFile* file = g_key_file_new();
  g_key_file_load_from_file(file, path, G_KEY_FILE_NONE, nullptr);

  Settings settings;
  if (gchar* voice = g_key_file_get_string(file, kGroup, "voice", nullptr)) {
    settings.voice = voice;
    g_free(voice);
  }
  GError* error = nullptr;
  int volume = g_key_file_get_integer(file, kGroup, "volume", &error);
  if (error != nullptr) {
    g_error_free(error);
    error = nullptr;
  } else {
    settings.volume = volume;
  }
  int rate = g_key_file_get_integer(file, kGroup, "rate", &error);
  if (error != nullptr) {
    g_error_free(error);
  } else {
    settings.rate = rate;
  }
  g_key_file_free(file);
  return settings;
}

char* FormatDialogSettings(const char* voiceUtf8, int volume, int rate) {
  // GLib's own writer escapes the text exactly as its reader unescapes it.
  GKeyFile* escaper = g_key_file_new();
  g_key_file_set_string(escaper, kGroup, "voice", voiceUtf8);
  gchar* escaped = g_key_file_get_value(escaper, kGroup, "voice", nullptr);
  g_key_file_free(escaper);
  gchar* contents =
      g_strdup_printf("[voxlet]\nvoice=%s\nvolume=%d\nrate=%d\n", escaped, volume, rate);
  g_free(escaped);
  return contents;
}
