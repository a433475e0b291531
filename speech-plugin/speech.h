// SPDX-License-Identifier: GPL-3.0-or-later
// The plug-in's voice: speech start-up with the saved settings, speaking,
// the voice tokens and their descriptions in the user's language.
#ifndef SPEECH_PLUGIN_SPEECH_H
#define SPEECH_PLUGIN_SPEECH_H

#include "platform/sapi/sapi.h"
#include "platform/vocabox/plugin_records.h"

namespace voxlet {

// The body of vocabox_tts_plugin_init: true on failure.
bool StartSpeech(TtsPluginRecord* record);

void SpeakText(const char* utf8_text);

HRESULT OpenVoiceToken(LPCWSTR id, ISpObjectToken** token);
HRESULT OpenVoiceCategory(ISpObjectTokenCategory** category);
HRESULT EnumerateVoices(IEnumSpObjectTokens** enumerator);

LANGID UserUiLanguage();
// "804" for 0x804; the caller frees it with g_free.
WCHAR* LangIdToHex(LANGID language);
// The token's description in the user's language, or its default one; null
// when neither can be read. Freed with CoTaskMemFree.
LPWSTR VoiceDescription(ISpObjectToken* token);

}  // namespace voxlet

#endif  // SPEECH_PLUGIN_SPEECH_H
