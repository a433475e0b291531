// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's constants before GLib's TRUE and FALSE macros.
// clang-format off
#include "speech-plugin/plugin.h"
#include "speech-plugin/module_state.h"
// clang-format on

#include <glib.h>
#include <libintl.h>

#include <cstring>

#include "speech-plugin/configure_dialog.h"
#include "speech-plugin/guard.h"
#include "speech-plugin/speech.h"

namespace {

constexpr std::intptr_t kSpeechPluginType = 4;

constexpr char kInfoTemplate[] =
    "<plugin_info><name>%s</name><version>1.0</version><short_desc>%s</short_desc>"
    "<long_desc>%s</long_desc><author>The voxlet developers (voxlet@example.org)</author>"
    "<website>https://example.org/voxlet</website></plugin_info>";

// The host's text ends at its zero byte; comparing beyond it would read
// memory the host never gave us (a host of version "3.0.1" hands six bytes).
bool HostSpeaksOurVersion(const char* version) {
  return version != nullptr && std::strcmp(version, kVocaboxPluginVersion) == 0;
}

}  // namespace

extern "C" bool vocabox_plugin_init(PluginRecord* record) {
  if (record == nullptr || !HostSpeaksOurVersion(record->version)) {
    g_print("Error: SAPI tts plugin version doesn't match!\n");
    return true;
  }
  // Nothing here throws (GLib aborts rather than fail to allocate); the guard
  // keeps it so should that ever change.
  return voxlet::Guarded(true, [record] {
    record->type = kSpeechPluginType;
    record->info = g_strdup_printf(kInfoTemplate, gettext("SAPI TTS"), gettext("SAPI TTS."),
                                   gettext("Pronounce words by SAPI TTS engine."));
    record->configure = &voxlet::ShowConfigureDialog;
    voxlet::hostData = record->hostData;
    return false;
  });
}

extern "C" bool vocabox_tts_plugin_init(TtsPluginRecord* record) {
  return voxlet::Guarded(true, [record] { return voxlet::StartSpeech(record); });
}

extern "C" void vocabox_plugin_exit() {
  voxlet::Guarded([] {
    // Only a successful start-up leaves a voice, and with it an initialised COM.
    if (voxlet::theVoice == nullptr) return;
    ISpVoice* voice = voxlet::theVoice;
    voxlet::theVoice = nullptr;
    voice->Release();
    CoUninitialize();
  });
}
