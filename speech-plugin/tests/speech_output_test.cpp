// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>
#include <cstdio>

#include "speech-plugin/tests/plugin_fixture.h"

namespace voxlet {

namespace {

class SpeechOutputTest : public PluginTest {
 protected:
  // Starts the plug-in with the given volume and rate in its file and
  // returns what speaking text sounded like.
  wav::Sound SpeakWith(int volume, int rate, const char* text) {
    WriteFile(configFile_, "[voxlet]\nvoice=\nvolume=" + std::to_string(volume) +
                               "\nrate=" + std::to_string(rate) + "\n");
    Start();
    std::size_t before = wav::Files(wavFolder_).size();
    tts_.speak(text);
    std::vector<wav::Sound> heard = Heard();
    vocabox_plugin_exit();
    started_ = false;
    EXPECT_EQ(heard.size(), before + 1);
    return heard.empty() ? wav::Sound{} : heard.back();
  }
};

TEST_F(SpeechOutputTest, SavedRateAndVolumeAreHeard) {
  const char* text = "seven eight nine ten";
  wav::Sound normal = SpeakWith(100, 0, text);
  EXPECT_GT(normal.VoicedSeconds(), 0.5);
  double slow = SpeakWith(100, -10, text).VoicedSeconds();
  double fast = SpeakWith(100, 10, text).VoicedSeconds();
  EXPECT_GT(slow, fast * 4);
  EXPECT_GT(normal.Rms(), SpeakWith(10, 0, text).Rms() * 5);
}

TEST_F(SpeechOutputTest, ANewWordCutsThePreviousOneShort) {
  Start();
  tts_.speak("a sentence that would take a good few seconds to say in full, if left alone");
  double before_cut = wav::WaitForSeconds(wavFolder_, 0.3);
  ASSERT_GE(before_cut, 0.3) << "the sentence never began to be heard";
  tts_.speak("stop");
  std::vector<wav::Sound> heard = Heard();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_GE(heard[0].Seconds(), before_cut);
  // In full it takes over four seconds; slack for a busy machine.
  EXPECT_LT(heard[0].Seconds(), before_cut + 1.6);
  EXPECT_GT(heard[1].VoicedSeconds(), 0.2);
}

TEST_F(SpeechOutputTest, MarkupCharactersAreSpokenAsTheEngineReadsThem) {
  // Read as markup, "<b>" would vanish and "&" would break the text; spelt
  // out, "&" would be "ampersand". The engine on its own reads "R&D" as "R
  // and D", and so must the plug-in: the phonemes it had spoken are compared.
  fs::path log = wavFolder_.string() + "-phonemes";
  setenv("SAPI_PHONEME_LOG", log.c_str(), 1);
  Start();
  unsetenv("SAPI_PHONEME_LOG");
  for (const char* text : {"R&D", "rock & roll", "<b> & c"}) {
    SCOPED_TRACE(text);
    std::size_t before = ReadFile(log).size();  // the engine keeps the file open
    tts_.speak(text);
    Heard();
    std::string engine_alone;
    FILE* pipe = popen(("espeak-ng -q -x -v en-us '" + std::string(text) + "'").c_str(), "r");
    char buffer[512];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      engine_alone.append(buffer, n);
    pclose(pipe);
    EXPECT_EQ(ReadFile(log).substr(before), engine_alone);
    EXPECT_NE(engine_alone.find("_and"), std::string::npos);
  }
  fs::remove(log);
}

TEST_F(SpeechOutputTest, OddTextsAreSpokenOrIgnoredWithoutHarm) {
  Start();
  tts_.speak("");
  tts_.speak("caf\xC3\xA9 \xFF\xFE broken \xE6\x95");  // not valid UTF-8
  std::vector<wav::Sound> heard = Heard();
  // The empty text may be purged by the next one before it even starts; if it
  // started, it said nothing.
  ASSERT_GE(heard.size(), 1u);
  ASSERT_LE(heard.size(), 2u);
  if (heard.size() == 2) {
    EXPECT_EQ(heard[0].samples.size(), 0u);
  }
  EXPECT_GT(heard.back().VoicedSeconds(), 0.3);

  std::string megabyte(1 << 20, 'w');
  for (std::size_t i = 5; i < megabyte.size(); i += 6) megabyte[i] = ' ';
  auto start = std::chrono::steady_clock::now();
  tts_.speak(megabyte.c_str());
  tts_.speak("end");
  heard = Heard();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_GT(heard.back().VoicedSeconds(), 0.1);
}

}  // namespace

}  // namespace voxlet
