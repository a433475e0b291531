// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech-plugin/module_state.h"

namespace voxlet {

ISpVoice* theVoice = nullptr;
void* hostData = nullptr;
unsigned char settingsChanged = 0;

}  // namespace voxlet
