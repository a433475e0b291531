// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the plug-in inside the test as the host would: a configuration
// directory of its own (set before GLib first reads it), a fresh folder for
// the speech layer's WAV files per test, and the host records.
#ifndef SPEECH_PLUGIN_TESTS_PLUGIN_FIXTURE_H
#define SPEECH_PLUGIN_TESTS_PLUGIN_FIXTURE_H

// The platform's constants before GLib's TRUE and FALSE macros.
// clang-format off
#include "speech-plugin/module_state.h"
#include "speech-plugin/plugin.h"
#include "speech-plugin/settings.h"
#include "speech-plugin/speech.h"
// clang-format on

#include <glib.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/sapi/tests/wav_reader.h"

namespace voxlet {

namespace fs = std::filesystem;

// Made on first use, removed with everything in it when the test program ends.
inline const fs::path& ConfigHome() {
  struct TemporaryHome {
    fs::path path;
    TemporaryHome() {
      std::string pattern = (fs::temp_directory_path() / "voxlet-config-XXXXXX").string();
      path = mkdtemp(pattern.data());
      setenv("XDG_CONFIG_HOME", path.c_str(), 1);
    }
    ~TemporaryHome() {
      std::error_code ignored;
      fs::remove_all(path, ignored);
    }
  };
  static const TemporaryHome home;
  return home.path;
}

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteFile(const fs::path& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary) << contents;
}

// What the plug-in prints with g_print.
inline std::string& Printed() {
  static std::string printed;
  return printed;
}

class PluginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    configFolder_ = ConfigHome() / "Vocabox";
    fs::remove_all(configFolder_);
    fs::create_directories(configFolder_);
    configFile_ = configFolder_ / "voxlet.cfg";
    wavFolder_ = ConfigHome() / ("wav-" + std::to_string(++testCount_));
    setenv("SAPI_WAV_DIR", wavFolder_.c_str(), 1);
    Printed().clear();
    g_set_print_handler([](const gchar* text) { Printed() += text; });
  }

  void TearDown() override {
    if (started_) vocabox_plugin_exit();
    EXPECT_EQ(theVoice, nullptr);
    g_set_print_handler(nullptr);
  }

  // vocabox_plugin_init and vocabox_tts_plugin_init as the host calls them.
  void Start() {
    plugin_.version = kVocaboxPluginVersion;
    plugin_.hostData = &host_;
    ASSERT_FALSE(vocabox_plugin_init(&plugin_));
    ASSERT_FALSE(vocabox_tts_plugin_init(&tts_));
    started_ = true;
    ASSERT_NE(theVoice, nullptr);
  }

  std::string CurrentVoiceId() {
    ISpObjectToken* token = nullptr;
    EXPECT_EQ(theVoice->GetVoice(&token), S_OK);
    LPWSTR id = nullptr;
    EXPECT_EQ(token->GetId(&id), S_OK);
    token->Release();
    std::string text;
    for (LPWSTR c = id; *c != u'\0'; ++c) text += static_cast<char>(*c);  // identifiers are ASCII
    CoTaskMemFree(id);
    return text;
  }

  // Waits until the plug-in's speech has finished and returns what was heard.
  std::vector<wav::Sound> Heard() {
    EXPECT_TRUE(SpWaitUntilIdle(30000));
    std::vector<wav::Sound> sounds;
    for (const fs::path& file : wav::Files(wavFolder_)) sounds.push_back(wav::Read(file));
    return sounds;
  }

  inline static int testCount_ = 0;
  fs::path configFolder_, configFile_, wavFolder_;
  HostRecord host_{};
  PluginRecord plugin_{};
  TtsPluginRecord tts_{};
  bool started_ = false;
};

inline const std::string kVoices = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Voices";
inline const std::string kEnglishVoice = kVoices + "\\Tokens\\eSpeak-NG-en-US";
inline const std::string kGermanVoice = kVoices + "\\Tokens\\eSpeak-NG-de";

}  // namespace voxlet

#endif  // SPEECH_PLUGIN_TESTS_PLUGIN_FIXTURE_H
