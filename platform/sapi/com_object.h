// SPDX-License-Identifier: GPL-3.0-or-later
// Reference counting and QueryInterface for the layer's objects, each of
// which offers IUnknown and one interface.
#ifndef PLATFORM_SAPI_COM_OBJECT_H
#define PLATFORM_SAPI_COM_OBJECT_H

#include <atomic>

#include "platform/sapi/com.h"

namespace sapi {

template <class Interface, const IID& kInterfaceId>
class ComObject : public Interface {
 public:
  HRESULT QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (!IsEqualGUID(iid, IID_IUnknown) && !IsEqualGUID(iid, kInterfaceId)) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    *object = static_cast<Interface*>(this);
    return S_OK;
  }
  ULONG AddRef() override { return ++references_; }
  ULONG Release() override {
    ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

 protected:
  virtual ~ComObject() = default;

 private:
  std::atomic<ULONG> references_{1};
};

// Hands a newly made object (holding one reference) to a caller that asked
// for iid, or releases it when it does not offer iid.
template <class Object>
HRESULT HandOut(Object* created, REFIID iid, void** object) {
  HRESULT result = created->QueryInterface(iid, object);
  created->Release();
  return result;
}

}  // namespace sapi

#endif  // PLATFORM_SAPI_COM_OBJECT_H
