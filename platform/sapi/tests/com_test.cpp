// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sapi/com.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/sapi/sapi.h"

namespace {

// Checks the COM entry points on their own, without SapiTest, because the tests need to decide
// themselves when a thread is initialised. Initialisation is counted per thread, so every
// successful CoInitialize or CoInitializeEx is paired with a CoUninitialize on that same thread. A
// count left over would make the next test's first CoInitialize return S_FALSE and fail.
TEST(Com, InitialisationIsCountedPerThreadAndKeepsItsModel) {
  EXPECT_EQ(CoInitialize(nullptr), S_OK);
  EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
  // A refused change of model adds nothing to the count, so this thread owes two CoUninitialize
  // calls, not three.
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);
  std::thread other([] {
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    CoUninitialize();
  });
  other.join();
  CoUninitialize();
  CoUninitialize();
}

TEST(Com, CreatingNeedsAnInitialisedThreadAndAKnownInProcessClass) {
  // Starts as a non-null value so that the check below proves that the failing call itself stores
  // null.
  void* object = reinterpret_cast<void*>(1);
  EXPECT_EQ(CoCreateInstance(CLSID_SpObjectToken, nullptr, CLSCTX_ALL, IID_ISpObjectToken, &object),
            CO_E_NOTINITIALIZED);
  EXPECT_EQ(object, nullptr);
  ASSERT_EQ(CoInitialize(nullptr), S_OK);
  EXPECT_EQ(CoCreateInstance(CLSID_SpObjectToken, nullptr, CLSCTX_LOCAL_SERVER, IID_ISpObjectToken,
                             &object),
            REGDB_E_CLASSNOTREG);
  EXPECT_EQ(CoCreateInstance(IID_ISpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice, &object),
            REGDB_E_CLASSNOTREG);  // an interface is no class
  // Not a real object: it only has to be non-null, and the call must refuse it without calling
  // through it.
  auto* outer = reinterpret_cast<IUnknown*>(&object);
  EXPECT_EQ(CoCreateInstance(CLSID_SpObjectToken, outer, CLSCTX_ALL, IID_ISpObjectToken, &object),
            CLASS_E_NOAGGREGATION);
  EXPECT_EQ(CoCreateInstance(CLSID_SpObjectToken, nullptr, CLSCTX_ALL, IID_ISpVoice, &object),
            E_NOINTERFACE);
  EXPECT_EQ(object, nullptr);
  CoUninitialize();
}

TEST(Com, ObjectsAreReferenceCountedAndAnswerForTheirInterfaces) {
  ASSERT_EQ(CoInitialize(nullptr), S_OK);
  ISpObjectToken* token = nullptr;
  ASSERT_EQ(CoCreateInstance(CLSID_SpObjectToken, nullptr, CLSCTX_ALL, IID_ISpObjectToken,
                             reinterpret_cast<void**>(&token)),
            S_OK);
  IUnknown* unknown = nullptr;
  ASSERT_EQ(token->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
  EXPECT_EQ(static_cast<void*>(unknown), static_cast<void*>(token));
  // Creation and QueryInterface each hold a reference, so AddRef makes three.
  EXPECT_EQ(token->AddRef(), 3u);
  EXPECT_EQ(token->Release(), 2u);
  EXPECT_EQ(unknown->Release(), 1u);
  EXPECT_EQ(token->Release(), 0u);
  CoUninitialize();
}

}  // namespace
