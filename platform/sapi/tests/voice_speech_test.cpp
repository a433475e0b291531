// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/sapi/tests/sapi_fixture.h"
#include "platform/sapi/tests/wav_reader.h"

namespace {

using Clock = std::chrono::steady_clock;
// SPF_ASYNC lets Speak return before the text is spoken, SPF_PURGEBEFORESPEAK drops what the same
// voice still has queued or is speaking, and SPF_IS_NOT_XML keeps "<" and "&" as plain text.
constexpr DWORD kPluginFlags = SPF_ASYNC | SPF_PURGEBEFORESPEAK | SPF_IS_NOT_XML;
// Milliseconds. A wait that runs out does not return S_OK, so a hung worker fails the test after
// 30 seconds instead of blocking it.
constexpr ULONG kWait = 30000;

// Gives each test a voice of its own whose speech lands in that test's fresh folder. The tests
// rely on one WAV file per text, even for a text that is empty or cut short, and judge speed,
// loudness and purging by the sound in those files.
class VoiceSpeechTest : public SapiTest {
 protected:
  void SetUp() override {
    SapiTest::SetUp();
    // Must follow the base SetUp, which initialises COM and sets SAPI_WAV_DIR: the variable is
    // read when a voice is created, so an earlier voice would miss this test's folder.
    voice_ = CreateVoice();
    ASSERT_NE(voice_, nullptr);
  }
  void TearDown() override {
    // The voice goes before COM is shut down and the folder is deleted. It is null when a test has
    // released it already.
    if (voice_ != nullptr) voice_->Release();
    SapiTest::TearDown();
  }

  // Speaks one text to its end and returns what was written for it.
  wav::Sound SpeakToEnd(const std::u16string& text, DWORD flags = kPluginFlags) {
    // Counted before speaking, so that the check below proves this text added exactly one file.
    // The last file is then taken as the new one, which relies on Files listing the newest last.
    std::size_t before = wav::Files(wavFolder_).size();
    EXPECT_EQ(voice_->Speak(text.c_str(), flags, nullptr), S_OK);
    EXPECT_EQ(voice_->WaitUntilDone(kWait), S_OK);
    std::vector<std::filesystem::path> files = wav::Files(wavFolder_);
    EXPECT_EQ(files.size(), before + 1);
    return files.empty() ? wav::Sound{} : wav::Read(files.back());
  }

  // Polls the voice every millisecond until the given stream is the one being heard. After 10
  // seconds it records a failure without ending the test, so the caller still runs on.
  void WaitUntilAudible(ULONG stream) {
    SPVOICESTATUS status{};
    for (auto end = Clock::now() + std::chrono::seconds(10); Clock::now() < end;) {
      voice_->GetStatus(&status, nullptr);
      if (status.ulCurrentStream == stream) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "stream " << stream << " never became audible";
  }

  ISpVoice* voice_ = nullptr;
};

TEST_F(VoiceSpeechTest, SpeechIsAsynchronousAndReachesTheWavFileAtSpeakingPace) {
  auto start = Clock::now();
  ULONG stream = 0;
  ASSERT_EQ(voice_->Speak(u"hello world", kPluginFlags, &stream), S_OK);
  // The text holds more than 0.3 seconds of voice, as checked below, so returning within 50 ms
  // shows that Speak did not wait for it.
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(50));
  EXPECT_EQ(stream, 1u);
  ASSERT_EQ(voice_->WaitUntilDone(kWait), S_OK);
  auto elapsed = std::chrono::duration<double>(Clock::now() - start).count();

  std::vector<std::filesystem::path> files = wav::Files(wavFolder_);
  ASSERT_EQ(files.size(), 1u);
  wav::Sound sound = wav::Read(files[0]);
  EXPECT_EQ(sound.sampleRate, 22050u);
  EXPECT_GT(sound.VoicedSeconds(), 0.3);
  EXPECT_GT(sound.Rms(), 500);
  // Writing to a file has to take as long as playing would: a sound of 1 second may not finish in
  // under 0.9 seconds. The tenth is slack for timing.
  EXPECT_GE(elapsed, sound.Seconds() * 0.9);  // heard, not merely computed
  SPVOICESTATUS status{};
  ASSERT_EQ(voice_->GetStatus(&status, nullptr), S_OK);
  EXPECT_EQ(status.dwRunningState, SPRS_DONE);
  EXPECT_EQ(status.ulLastStreamQueued, 1u);
}

// The engine speeds up by 3^(rate/10). With a normal speed of 175 words a minute, rate -10 wants
// about 58, which is spoken at 80 and stretched by 0.73; rate 10 wants 525, spoken at 450 and
// stretched by 1.17. Both ends therefore exercise the stretching as well as espeak-ng's own rate.
// The bounds lie widely around 3 because voiced time does not follow the rate exactly.
TEST_F(VoiceSpeechTest, RateChangesSpeedByAboutThreeTimesPerTenSteps) {
  const std::u16string text = u"one two three four five six";
  ASSERT_EQ(voice_->SetRate(-10), S_OK);
  double slow = SpeakToEnd(text).VoicedSeconds();
  ASSERT_EQ(voice_->SetRate(0), S_OK);
  double normal = SpeakToEnd(text).VoicedSeconds();
  ASSERT_EQ(voice_->SetRate(10), S_OK);
  double fast = SpeakToEnd(text).VoicedSeconds();
  EXPECT_GT(slow / normal, 2.0);
  EXPECT_LT(slow / normal, 4.5);
  EXPECT_GT(normal / fast, 2.0);
  EXPECT_LT(normal / fast, 4.5);
  long rate = 0;
  // Rates outside -10 to 10 are refused, not clamped, and the last good rate stays in force, as
  // GetRate shows.
  EXPECT_EQ(voice_->SetRate(11), E_INVALIDARG);
  EXPECT_EQ(voice_->SetRate(-11), E_INVALIDARG);
  voice_->GetRate(&rate);
  EXPECT_EQ(rate, 10);
}

TEST_F(VoiceSpeechTest, VolumeScalesLoudness) {
  ASSERT_EQ(voice_->SetVolume(100), S_OK);
  double loud = SpeakToEnd(u"volume").Rms();
  ASSERT_EQ(voice_->SetVolume(10), S_OK);
  double quiet = SpeakToEnd(u"volume").Rms();
  // Samples are multiplied by volume/100, so 100 against 10 gives a ratio of 10. Rounding each
  // sample to a whole number shifts the quiet one slightly, hence the tolerance.
  EXPECT_NEAR(loud / quiet, 10.0, 1.0);
  ASSERT_EQ(voice_->SetVolume(0), S_OK);
  EXPECT_EQ(SpeakToEnd(u"volume").Rms(), 0.0);
  EXPECT_EQ(voice_->SetVolume(101), E_INVALIDARG);
  EXPECT_EQ(voice_->SetVolume(65535), E_INVALIDARG);
  // Starts at 1 so that reading 0 proves GetVolume wrote it, and that the refused values changed
  // nothing.
  USHORT volume = 1;
  voice_->GetVolume(&volume);
  EXPECT_EQ(volume, 0);
}

TEST_F(VoiceSpeechTest, PurgeStopsTheTextBeingSpokenAtOnce) {
  const std::u16string long_text =
      u"This sentence is long enough to take several seconds when it is spoken from its "
      u"beginning to its very end, word after word after word.";
  ULONG first = 0;
  ASSERT_EQ(voice_->Speak(long_text.c_str(), kPluginFlags, &first), S_OK);
  WaitUntilAudible(first);
  // The purge must come when audio is already in the file; otherwise the length check below would
  // say nothing about stopping in mid-speech.
  double before_purge = wav::WaitForSeconds(wavFolder_, 0.3);
  ASSERT_GE(before_purge, 0.3) << "the long text never reached its file";
  // The purge flag makes the engine drop the owner's queued texts and set the cancel signal, which
  // Deliver checks at the next buffer.
  ASSERT_EQ(voice_->Speak(u"next", kPluginFlags, nullptr), S_OK);
  ASSERT_EQ(voice_->WaitUntilDone(kWait), S_OK);

  std::vector<std::filesystem::path> files = wav::Files(wavFolder_);
  ASSERT_EQ(files.size(), 2u);
  double cut = wav::Read(files[0]).Seconds();
  EXPECT_GE(cut, before_purge);        // what was heard stays in the file
  // If 0.3 seconds were written before the purge, the file must end before 1.0 second.
  EXPECT_LT(cut, before_purge + 0.7);  // the whole text lasts about eight seconds
  EXPECT_GT(wav::Read(files[1]).VoicedSeconds(), 0.2);
}

// Leaves out SPF_PURGEBEFORESPEAK, so the second text has to queue behind the first. Voice in both
// files shows that neither was dropped.
TEST_F(VoiceSpeechTest, WithoutPurgeTextsAreSpokenInTurn) {
  ASSERT_EQ(voice_->Speak(u"first", SPF_ASYNC | SPF_IS_NOT_XML, nullptr), S_OK);
  ASSERT_EQ(voice_->Speak(u"second", SPF_ASYNC | SPF_IS_NOT_XML, nullptr), S_OK);
  ASSERT_EQ(voice_->WaitUntilDone(kWait), S_OK);
  std::vector<std::filesystem::path> files = wav::Files(wavFolder_);
  ASSERT_EQ(files.size(), 2u);
  EXPECT_GT(wav::Read(files[0]).VoicedSeconds(), 0.2);
  EXPECT_GT(wav::Read(files[1]).VoicedSeconds(), 0.2);
}

// What the engine alone makes of a text with the default voice, in its
// phoneme notation; with markup, as SSML.
std::string EnginePhonemes(const std::string& text, bool markup = false) {
  // The single quotes keep the shell from acting on "<" and "&", so a text must not contain a
  // single quote itself. Error output is merged in, so a failed command shows its message in the
  // comparison.
  std::string command =
      std::string("espeak-ng -q -x -v en-us ") + (markup ? "-m " : "") + "'" + text + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[512];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    output.append(buffer, n);
  pclose(pipe);
  return output;
}

// A file that does not exist reads as an empty string. The phoneme log needs this, since the
// engine opens it only when it speaks the first text.
std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(VoiceSpeechTest, MarkupCharactersAreReadAsTheEngineReadsPlainText) {
  // The phonemes of everything this voice speaks, as the engine gets them.
  std::filesystem::path log = wavFolder_ / "phonemes";
  // The variable is read at voice creation, so the fixture's voice is replaced while it is set. It
  // is cleared straight afterwards to keep the voices of later tests from logging here.
  setenv("SAPI_PHONEME_LOG", log.c_str(), 1);
  voice_->Release();
  voice_ = CreateVoice();
  unsetenv("SAPI_PHONEME_LOG");
  struct Case {
    const char16_t* text;
    const char* utf8;
    DWORD flags;
  };
  // "<b>" stays text (no tag vanishes) and "&" is "and", not "ampersand".
  const Case cases[] = {{u"<b> & c", "<b> & c", kPluginFlags},
                        {u"R&D, rock & roll", "R&D, rock & roll", kPluginFlags},
                        {u"a < b", "a < b", kPluginFlags},
                        {u"<b> c", "<b> c", SPF_IS_XML}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    // The log is only appended to, so whatever lies past this length belongs to the next text. The
    // engine flushes it before it reports the text as done, so it is complete once SpeakToEnd
    // returns.
    std::size_t before = Slurp(log).size();  // the engine keeps the file open
    SpeakToEnd(c.text, c.flags);
    std::string spoken = Slurp(log).substr(before);
    EXPECT_EQ(spoken, EnginePhonemes(c.utf8, (c.flags & SPF_IS_XML) != 0));
    EXPECT_EQ(spoken.find("amp@s"), std::string::npos);
  }
  // Checks the reference itself: as plain text the letter "b" is spoken, as SSML the tag is
  // silent. Without that difference the comparisons above could not tell the two modes apart.
  EXPECT_NE(EnginePhonemes("<b> c").find("b'i:"), std::string::npos);
  EXPECT_EQ(EnginePhonemes("<b> c", true).find("b'i:"), std::string::npos);
}

TEST_F(VoiceSpeechTest, OddTextsNeitherCrashNorHang) {
  // The engine skips synthesis for an empty text but still begins and ends it on the output, which
  // gives a file without samples.
  EXPECT_EQ(SpeakToEnd(u"").samples.size(), 0u);
  EXPECT_GT(SpeakToEnd(u"bad \uFFFD\uFFFD text").VoicedSeconds(), 0.2);
  // About a million characters, with spaces at 7, 15, 23 and so on, making words of seven letters.
  std::u16string huge(1 << 20, u'a');
  for (std::size_t i = 7; i < huge.size(); i += 8) huge[i] = u' ';
  ASSERT_EQ(voice_->Speak(huge.c_str(), kPluginFlags, nullptr), S_OK);
  auto start = Clock::now();
  ASSERT_EQ(voice_->Speak(u"done", kPluginFlags, nullptr), S_OK);
  ASSERT_EQ(voice_->WaitUntilDone(kWait), S_OK);
  // Speaking the huge text would take far longer than this, so the purge has to interrupt it.
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(voice_->Speak(nullptr, SPF_ASYNC, nullptr), E_INVALIDARG);
  EXPECT_EQ(voice_->Speak(u"x", 4, nullptr), E_INVALIDARG);  // SPF_IS_FILENAME
}

TEST_F(VoiceSpeechTest, ChosenVoiceIsGivenBackAndSpeaks) {
  ISpObjectToken* token = Create<ISpObjectToken>(CLSID_SpObjectToken, IID_ISpObjectToken);
  // "DE" is in capitals on purpose: GetId must return the spelling that was set.
  const std::u16string id = std::u16string(SPCAT_VOICES) + u"\\Tokens\\eSpeak-NG-DE";
  ASSERT_EQ(token->SetId(nullptr, id.c_str(), FALSE), S_OK);
  ASSERT_EQ(voice_->SetVoice(token), S_OK);
  // Released before the voice is used, so the voice must not depend on the caller's reference.
  token->Release();
  ISpObjectToken* current = nullptr;
  ASSERT_EQ(voice_->GetVoice(&current), S_OK);
  LPWSTR current_id = nullptr;
  ASSERT_EQ(current->GetId(&current_id), S_OK);
  EXPECT_EQ(Take(current_id), id);
  current->Release();
  EXPECT_GT(SpeakToEnd(u"guten Tag").VoicedSeconds(), 0.2);

  // Null selects the default voice again.
  ASSERT_EQ(voice_->SetVoice(nullptr), S_OK);
  ASSERT_EQ(voice_->GetVoice(&current), S_OK);
  ASSERT_EQ(current->GetId(&current_id), S_OK);
  EXPECT_EQ(Take(current_id), std::u16string(SPCAT_VOICES) + u"\\Tokens\\eSpeak-NG-en-US");
  current->Release();
}

TEST_F(VoiceSpeechTest, ReleasingTheVoiceStopsItsSpeech) {
  ASSERT_EQ(voice_->Speak(u"a rather long text that would go on for a few seconds at least",
                          kPluginFlags, nullptr),
            S_OK);
  auto start = Clock::now();
  voice_->Release();
  // Keeps TearDown from releasing the voice a second time.
  voice_ = nullptr;
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
  // A wait of zero succeeds only if the speech had already ended when Release returned.
  EXPECT_TRUE(SpWaitUntilIdle(0));
}

}  // namespace
