// The plug-in's voice: speech start-up with the saved settings, speaking,
// the voice tokens and their descriptions in the user's language, and the
// settings file.
#ifndef SPEECH_PLUGIN_SPEECH_H
#define SPEECH_PLUGIN_SPEECH_H

#include <optional>
#include <string>

#include "platform/sapi/sapi.h"
#include "platform/vocabox/plugin_records.h"

struct Settings {
  std::optional<std::string> voice;  // UTF-8 token identifier; empty: SAPI's default voice
  int volume = 100;
  int rate = 0;
};

// The body of vocabox_tts_plugin_init: true on failure.
bool StartSpeech(TtsPluginRecord* record);

// <user configuration directory>/Vocabox/voxlet.cfg, to be freed with g_free.
char* ConfigFilePath();
// Creates the file with the default contents when there is none, then
// reads it; whatever cannot be read falls back to its default.
Settings ReadSettings();
// The file's contents as the dialog writes them; the identifier in key-file
// string syntax, so that reading gives it back unchanged. Freed with g_free.
char* FormatDialogSettings(const char* voiceUtf8, int volume, int rate);

void SpeakText(const char* utf8Text);

HRESULT OpenVoiceToken(LPCWSTR id, ISpObjectToken** token);
HRESULT OpenVoiceCategory(ISpObjectTokenCategory** category);
HRESULT EnumerateVoices(IEnumSpObjectTokens** enumerator);

LANGID UserUiLanguage();
// "804" for 0x804; the caller frees it with g_free.
WCHAR* LangIdToHex(LANGID language);
// The token's description in the user's language, or its default one; null
// when neither can be read. Freed with CoTaskMemFree.
LPWSTR VoiceDescription(ISpObjectToken* token);

#endif  // SPEECH_PLUGIN_SPEECH_H
