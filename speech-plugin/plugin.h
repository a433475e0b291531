// The plug-in's exports, which the host finds by name, and its module
// state. There is no other global state.
#ifndef SPEECH_PLUGIN_PLUGIN_H
#define SPEECH_PLUGIN_PLUGIN_H

#include "platform/sapi/sapi.h"
#include "platform/vocabox/plugin_records.h"

// Each returns true on failure.
extern "C" bool vocabox_plugin_init(PluginRecord* record);
extern "C" bool vocabox_tts_plugin_init(TtsPluginRecord* record);
extern "C" void vocabox_plugin_exit();

extern ISpVoice* theVoice;             // from speech start-up to vocabox_plugin_exit
extern void* hostData;                 // the host's HostRecord
extern unsigned char settingsChanged;  // some dialog handler ran

#endif  // SPEECH_PLUGIN_PLUGIN_H
