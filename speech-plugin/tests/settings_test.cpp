#include "speech-plugin/tests/plugin_fixture.h"

namespace {

const std::string kDefaults = "[voxlet]\nvoice=\nvolume=100\nrate=0\n";

class SettingsTest : public PluginTest {
 protected:
  void ExpectDefaultsApplied() {
    EXPECT_EQ(CurrentVoiceId(), kEnglishVoice);
    USHORT volume = 0;
    long rate = 99;
    theVoice->GetVolume(&volume);
    theVoice->GetRate(&rate);
    EXPECT_EQ(volume, 100);
    EXPECT_EQ(rate, 0);
  }
};

TEST_F(SettingsTest, TheFileLivesInTheVocaboxFolderOfTheConfigurationDirectory) {
  char* path = ConfigFilePath();
  EXPECT_EQ(fs::path(path), ConfigHome() / "Vocabox" / "voxlet.cfg");
  g_free(path);
}

TEST_F(SettingsTest, AMissingFileIsCreatedWithTheDefaults) {
  Start();
  EXPECT_EQ(ReadFile(configFile_), kDefaults);
  ExpectDefaultsApplied();
}

TEST_F(SettingsTest, SavedVoiceVolumeAndRateAreApplied) {
  // Written in other letter case than the voice's own identifier.
  std::string voice =
      "hkey_local_machine\\\\software\\\\microsoft\\\\speech\\\\voices\\\\tokens"
      "\\\\espeak-ng-DE";
  WriteFile(configFile_, "[voxlet]\nvoice=" + voice + "\nvolume=40\nrate=-3\n");
  Start();
  EXPECT_EQ(CurrentVoiceId(),
            "hkey_local_machine\\software\\microsoft\\speech\\voices\\tokens\\espeak-ng-DE");
  USHORT volume = 0;
  long rate = 0;
  theVoice->GetVolume(&volume);
  theVoice->GetRate(&rate);
  EXPECT_EQ(volume, 40);
  EXPECT_EQ(rate, -3);
}

TEST_F(SettingsTest, UnreadableValuesFallBackToTheirDefaults) {
  struct Case {
    const char* name;
    std::string contents;
  };
  const Case cases[] = {
      {"volume abc", "[voxlet]\nvoice=\nvolume=abc\nrate=0\n"},
      {"empty file", ""},
      {"no group", "voice=x\nvolume=5\n"},
      {"other group", "[other]\nvoice=" + kGermanVoice + "\nvolume=5\nrate=5\n"},
      {"binary", std::string("\x00\xff\xfe[voxlet]\x01\nvolume=\x80\x81", 16)},
      {"uninstalled voice", "[voxlet]\nvoice=" + kVoices + "\\\\Tokens\\\\Gone\nvolume=100\n"},
      {"malformed voice", "[voxlet]\nvoice=\\\\\\\\\\\\\nrate=0\n"},
      {"out of range", "[voxlet]\nvolume=500\nrate=-11\n"},
      {"negative volume", "[voxlet]\nvolume=-1\nrate=11\n"},
      {"huge", "[voxlet]\nvoice=" + std::string(8 << 20, 'x') + "\nvolume=100\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(configFile_, c.contents);
    Start();
    ExpectDefaultsApplied();
    EXPECT_EQ(ReadFile(configFile_), c.contents);  // reading never rewrites it
    vocabox_plugin_exit();
    started_ = false;
  }
}

TEST_F(SettingsTest, AnEmptyVoiceKeepsTheDefaultVoice) {
  WriteFile(configFile_, "[voxlet]\nvoice=\nvolume=30\nrate=2\n");
  Start();
  EXPECT_EQ(CurrentVoiceId(), kEnglishVoice);
  USHORT volume = 0;
  theVoice->GetVolume(&volume);
  EXPECT_EQ(volume, 30);
}

TEST_F(SettingsTest, AMissingOrBlockedFolderLeavesTheDefaults) {
  fs::remove_all(configFolder_);
  Start();
  ExpectDefaultsApplied();
  EXPECT_FALSE(fs::exists(configFolder_));  // the plug-in creates no folder
  vocabox_plugin_exit();
  started_ = false;

  WriteFile(configFolder_, "a file where the folder belongs");
  Start();
  ExpectDefaultsApplied();
  EXPECT_EQ(ReadFile(configFolder_), "a file where the folder belongs");
}

TEST_F(SettingsTest, WrittenIdentifiersReadBackExactly) {
  for (const std::string& voice :
       {kGermanVoice, std::string("a\\\\b\\"), std::string(" leading space"),
        std::string("tab\there"), std::string("line\nbreak"), std::string("")}) {
    char* contents = FormatDialogSettings(voice.c_str(), 55, -7);
    WriteFile(configFile_, contents);
    g_free(contents);
    Settings settings = ReadSettings();
    ASSERT_TRUE(settings.voice.has_value());
    EXPECT_EQ(*settings.voice, voice);
    EXPECT_EQ(settings.volume, 55);
    EXPECT_EQ(settings.rate, -7);
  }
  char* contents = FormatDialogSettings(kGermanVoice.c_str(), 55, -7);
  EXPECT_EQ(std::string(contents),
            "[voxlet]\nvoice=HKEY_LOCAL_MACHINE\\\\SOFTWARE\\\\Microsoft"
            "\\\\Speech\\\\Voices\\\\Tokens\\\\eSpeak-NG-de\nvolume=55\n"
            "rate=-7\n");
  g_free(contents);
}

}  // namespace
