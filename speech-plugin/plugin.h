// SPDX-License-Identifier: GPL-3.0-or-later
// The plug-in's exports, which the host finds by name.
#ifndef SPEECH_PLUGIN_PLUGIN_H
#define SPEECH_PLUGIN_PLUGIN_H

#include "platform/vocabox/plugin_records.h"

// Each returns true on failure.
extern "C" bool vocabox_plugin_init(PluginRecord* record);
extern "C" bool vocabox_tts_plugin_init(TtsPluginRecord* record);
extern "C" void vocabox_plugin_exit();

#endif  // SPEECH_PLUGIN_PLUGIN_H
