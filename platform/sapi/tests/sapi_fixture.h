// SPDX-License-Identifier: GPL-3.0-or-later
// A thread with COM initialised and the layer's audio going to WAV files in
// a fresh folder, which the tests listen to.
#ifndef PLATFORM_SAPI_TESTS_SAPI_FIXTURE_H
#define PLATFORM_SAPI_TESTS_SAPI_FIXTURE_H

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/sapi/sapi.h"

class SapiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "sapi-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    wavFolder_ = pattern;
    setenv("SAPI_WAV_DIR", pattern.c_str(), 1);
    ASSERT_EQ(CoInitialize(nullptr), S_OK);
  }
  void TearDown() override {
    CoUninitialize();
    std::filesystem::remove_all(wavFolder_);
  }

  template <class Interface>
  Interface* Create(const CLSID& clsid, const IID& iid) {
    Interface* object = nullptr;
    EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_ALL, iid, reinterpret_cast<void**>(&object)),
              S_OK);
    return object;
  }

  ISpVoice* CreateVoice() { return Create<ISpVoice>(CLSID_SpVoice, IID_ISpVoice); }

  // A wide text from task memory, which it frees.
  static std::u16string Take(LPWSTR text) {
    std::u16string copy = text != nullptr ? text : u"";
    CoTaskMemFree(text);
    return copy;
  }

  std::filesystem::path wavFolder_;
};

#endif  // PLATFORM_SAPI_TESTS_SAPI_FIXTURE_H
