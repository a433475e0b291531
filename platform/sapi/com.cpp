// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sapi/com.h"

#include <cstdlib>
#include <new>

#include "platform/sapi/sp_objects.h"

namespace {

// Keeps a count of COM initialisations for each thread and creates the layer's objects from a
// fixed table of class identifiers. Creation is refused on a thread whose count is zero, so
// CoInitialize or CoInitializeEx has to succeed first on that same thread. Task memory is plain
// malloc and free behind the API's names.
struct ThreadApartment {
  int initialisations = 0;
  DWORD model = COINIT_APARTMENTTHREADED;
};

thread_local ThreadApartment apartment;

struct RegisteredClass {
  const CLSID& clsid;
  HRESULT (*create)(REFIID iid, void** object);
};

const RegisteredClass kClasses[] = {
    {CLSID_SpVoice, &sapi::CreateSpVoice},
    {CLSID_SpObjectToken, &sapi::CreateSpObjectToken},
    {CLSID_SpObjectTokenCategory, &sapi::CreateSpObjectTokenCategory},
};

}  // namespace

HRESULT CoInitialize(void* reserved) {
  return CoInitializeEx(reserved, COINIT_APARTMENTTHREADED);
}

HRESULT CoInitializeEx(void*, DWORD model) {
  if (model != COINIT_APARTMENTTHREADED && model != COINIT_MULTITHREADED) return E_INVALIDARG;
  // The model binds only while the count is above zero; once CoUninitialize has brought it back to
  // zero, the thread may enter with the other model.
  if (apartment.initialisations > 0 && apartment.model != model) return RPC_E_CHANGED_MODE;
  apartment.model = model;
  return apartment.initialisations++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize() {
  // A surplus call leaves the count at zero; at -1, CoCreateInstance would take the thread for
  // initialised.
  if (apartment.initialisations > 0) --apartment.initialisations;
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid,
                         void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (apartment.initialisations == 0) return CO_E_NOTINITIALIZED;
  if (outer != nullptr) return CLASS_E_NOAGGREGATION;
  // Every class of this layer is an in-process server.
  if ((context & CLSCTX_INPROC_SERVER) == 0) return REGDB_E_CLASSNOTREG;
  for (const RegisteredClass& registered : kClasses) {
    if (!IsEqualGUID(registered.clsid, clsid)) continue;
    // A failure to allocate is an error code, as the API's callers expect.
    try {
      return registered.create(iid, object);
    } catch (const std::bad_alloc&) {
      return E_OUTOFMEMORY;
    } catch (...) {
      return E_FAIL;
    }
  }
  return REGDB_E_CLASSNOTREG;
}

void* CoTaskMemAlloc(std::size_t size) {
  return std::malloc(size);
}

void CoTaskMemFree(void* memory) {
  std::free(memory);
}
