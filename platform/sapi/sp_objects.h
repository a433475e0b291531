// SPDX-License-Identifier: GPL-3.0-or-later
// Creation of the layer's three classes, for CoCreateInstance.
#ifndef PLATFORM_SAPI_SP_OBJECTS_H
#define PLATFORM_SAPI_SP_OBJECTS_H

#include "platform/sapi/sapi.h"

namespace sapi {

HRESULT CreateSpVoice(REFIID iid, void** object);
HRESULT CreateSpObjectToken(REFIID iid, void** object);
HRESULT CreateSpObjectTokenCategory(REFIID iid, void** object);

}  // namespace sapi

#endif  // PLATFORM_SAPI_SP_OBJECTS_H
