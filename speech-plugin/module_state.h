// SPDX-License-Identifier: GPL-3.0-or-later
// The plug-in's module state, shared by its entry points, the voice and the
// configuration dialog. There is no other global state.
#ifndef SPEECH_PLUGIN_MODULE_STATE_H
#define SPEECH_PLUGIN_MODULE_STATE_H

#include "platform/sapi/sapi.h"

namespace voxlet {

extern ISpVoice* theVoice;             // from speech start-up to vocabox_plugin_exit
extern void* hostData;                 // the host's HostRecord
extern unsigned char settingsChanged;  // some dialog handler ran

}  // namespace voxlet

#endif  // SPEECH_PLUGIN_MODULE_STATE_H
