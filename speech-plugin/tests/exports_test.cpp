// SPDX-License-Identifier: GPL-3.0-or-later
#include <dlfcn.h>

#include "platform/sapi/com.h"
#include "speech-plugin/tests/plugin_fixture.h"

namespace voxlet {

namespace {

// These tests call the plug-in's exported functions as a host would and check what lands in the
// host's records, what gets printed and which symbols the built library shows. The fixture
// redirects g_print into Printed() and, after each test, checks that no voice is left. Most tests
// call the functions linked into the test program; the last one loads the shared library itself.
class ExportsTest : public PluginTest {};

TEST_F(ExportsTest, HostsOfAnotherVersionAreRefusedWithTheMessage) {
  for (const char* version : {"3.0.1.20", "3.0.1", "3.0.1.3", "", "3.0.1.2 "}) {
    // The print handler appends, so without this the second pass would compare against two
    // messages.
    Printed().clear();
    PluginRecord record{};
    record.version = version;
    // A value other than zero, so that the check below can tell an untouched field from a cleared
    // one.
    record.type = -1;
    record.hostData = &host_;
    EXPECT_TRUE(vocabox_plugin_init(&record)) << version;
    EXPECT_EQ(Printed(), "Error: SAPI tts plugin version doesn't match!\n");
    EXPECT_EQ(record.type, -1);
    EXPECT_EQ(record.info, nullptr);
    EXPECT_EQ(record.configure, nullptr);
  }
}

TEST_F(ExportsTest, AcceptedHostGetsTypeInformationAndConfigureCallback) {
  PluginRecord record{};
  // A version text that ends exactly where the host's memory ends.
  char* version = static_cast<char*>(malloc(sizeof kVocaboxPluginVersion));
  memcpy(version, kVocaboxPluginVersion, sizeof kVocaboxPluginVersion);
  record.version = version;
  record.hostData = &host_;
  ASSERT_FALSE(vocabox_plugin_init(&record));
  // Nothing below reads record.version, which dangles from here on.
  free(version);
  EXPECT_EQ(record.type, 4);
  EXPECT_NE(record.configure, nullptr);
  EXPECT_EQ(hostData, &host_);
  std::string info = record.info;
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(info.rfind("<plugin_info><name>SAPI TTS</name><version>1.0</version>"
                       "<short_desc>SAPI TTS.</short_desc>"
                       "<long_desc>Pronounce words by SAPI TTS engine.</long_desc><author>",
                       0),
            0u);
  EXPECT_NE(info.find("</author><website>"), std::string::npos);
  // The closing tags are 10 and 14 characters long, hence 24.
  EXPECT_EQ(info.substr(info.size() - 24), "</website></plugin_info>");
  EXPECT_EQ(Printed(), "");
  g_free(record.info);
}

TEST_F(ExportsTest, SpeechStartUpFillsTheRecordAndSaysSo) {
  Start();
  EXPECT_EQ(tts_.speak, &SpeakText);
  EXPECT_STREQ(tts_.name, "SAPI TTS");
  EXPECT_EQ(Printed(), "SAPI tts plug-in loaded.\n");
  g_free(plugin_.info);
}

TEST_F(ExportsTest, FailedStartUpWritesNothingAndExitIsHarmless) {
  // A thread already in the multithreaded apartment cannot enter the
  // single-threaded one.
  ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
  // Start() is bypassed, so started_ stays false and TearDown will not call vocabox_plugin_exit;
  // the test does so itself.
  TtsPluginRecord record{};
  EXPECT_TRUE(vocabox_tts_plugin_init(&record));
  EXPECT_EQ(record.speak, nullptr);
  EXPECT_EQ(record.name, nullptr);
  EXPECT_EQ(theVoice, nullptr);
  EXPECT_EQ(Printed(), "");
  vocabox_plugin_exit();
  // Balances the test's own CoInitializeEx. An initialization left over from the failed start-up
  // would make the next CoInitialize return RPC_E_CHANGED_MODE.
  CoUninitialize();
  // The thread's apartment is left as the plug-in found it: entering the
  // single-threaded one works now.
  EXPECT_EQ(CoInitialize(nullptr), S_OK);
  CoUninitialize();
}

TEST_F(ExportsTest, TheLibraryShowsTheHostItsEntryPointsOnly) {
  fs::path library = fs::read_symlink("/proc/self/exe").parent_path() / ".." /
                     VOCABOX_PLUGIN_FOLDER / "libvoxlet.so";
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  for (const char* name : {"vocabox_plugin_init", "vocabox_tts_plugin_init", "vocabox_plugin_exit",
                           "SpWaitUntilIdle", "SpPurgeAll", "SpWavFailures"}) {
    EXPECT_NE(dlsym(handle, name), nullptr) << name;
  }
  // A lookup through the handle searches the library and its dependencies, not the test program's
  // own copies of these names.
  for (const char* name : {"theVoice", "hostData", "settingsChanged", "CoInitialize"}) {
    EXPECT_EQ(dlsym(handle, name), nullptr) << name;
  }
  auto init = reinterpret_cast<PluginInitFunction>(dlsym(handle, "vocabox_plugin_init"));
  PluginRecord record{};
  // A refused version is enough to show that the looked-up function runs, with no start-up to undo
  // before dlclose.
  record.version = "3.0.1";
  EXPECT_TRUE(init(&record));
  dlclose(handle);
}

}  // namespace

}  // namespace voxlet
