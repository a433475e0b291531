#include "speech-plugin/module_state.h"

ISpVoice* theVoice = nullptr;
void* hostData = nullptr;
unsigned char settingsChanged = 0;
