#include "speech-plugin/settings.h"

#include <glib.h>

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
  settings.volume = ReadInteger(file, "volume", 0, 100, settings.volume);
  settings.rate = ReadInteger(file, "rate", -10, 10, settings.rate);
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
