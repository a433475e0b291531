// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "speech-plugin/tests/plugin_fixture.h"

namespace voxlet {

namespace {

// Exercises how the plug-in finds, reads, creates and saves its settings file. Most tests put
// something at configFile_, call Start() and then ask theVoice and CurrentVoiceId() what took
// effect; others call ReadSettingsFile, ReadSettings, WriteSettingsFile or FormatDialogSettings
// directly. The tests share the fixture's configuration folder, so a test that starts the plug-in
// several times calls vocabox_plugin_exit() and clears started_ before the next round. Besides the
// values, they check that files, links and folders on disk are left as expected.
const std::string kDefaults = "[voxlet]\nvoice=\nvolume=100\nrate=0\n";

class SettingsTest : public PluginTest {
 protected:
  // Volume and rate start at values that differ from the defaults, so a getter that fails and
  // writes nothing makes the expectations fail instead of passing by chance.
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
  // The returned string belongs to the caller and is released with g_free, not free or delete.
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
  // Backslashes are escaped in the file: each pair there stands for one in the identifier, which
  // is why the expected identifier below has single ones. It keeps the letter case of the file.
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
  // The rows past 16 bits catch a range check made after narrowing: 65546 is 65536 + 10 and would
  // pass as volume 10, and -65486 is -65536 + 50 and would pass as 50. The last row carries an 8
  // MiB voice value.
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
      {"volume past 16 bits", "[voxlet]\nvolume=65546\nrate=0\n"},
      {"negative volume past 16 bits", "[voxlet]\nvolume=-65486\nrate=0\n"},
      {"huge", "[voxlet]\nvoice=" + std::string(8 << 20, 'x') + "\nvolume=100\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(configFile_, c.contents);
    Start();
    ExpectDefaultsApplied();
    EXPECT_EQ(ReadFile(configFile_), c.contents);  // reading never rewrites it
    // Each row needs a fresh start, because the file is applied by Start(). The plug-in is shut
    // down by hand here, so started_ has to be cleared along with it.
    vocabox_plugin_exit();
    started_ = false;
  }
}

// Calls the reader directly, without starting the plug-in. A value outside its range is replaced
// by the default, not moved to the nearest limit: volume -1 gives 100 rather than 0, and rate 11
// gives 0 rather than 10.
TEST_F(SettingsTest, VolumeAndRateAreReadWithinTheirRanges) {
  struct Case {
    const char* volume;
    const char* rate;
    int expectedVolume;
    int expectedRate;
  };
  // 4294967297 is 2^32 + 1, which would turn into an acceptable rate of 1 if it were cut to 32
  // bits before the range check.
  const Case cases[] = {
      {"0", "-10", 0, -10},
      {"100", "10", 100, 10},
      {"37", "-2", 37, -2},
      {"abc", "x1", 100, 0},
      {"", "", 100, 0},
      {"101", "11", 100, 0},
      {"-1", "-11", 100, 0},
      {"65546", "65536", 100, 0},
      {"-65486", "-2147483648", 100, 0},
      {"99999999999", "4294967297", 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.volume) + " " + c.rate);
    WriteFile(configFile_, std::string("[voxlet]\nvolume=") + c.volume + "\nrate=" + c.rate + "\n");
    Settings settings = ReadSettingsFile(configFile_.c_str());
    EXPECT_EQ(settings.volume, c.expectedVolume);
    EXPECT_EQ(settings.rate, c.expectedRate);
  }
}

// An empty voice must not discard the rest of the file: the volume of 30 still applies while the
// default voice stays.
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

  // Now a regular file sits at the folder's own path, so no settings file can be opened or created
  // beneath it. Its contents must survive the start.
  WriteFile(configFolder_, "a file where the folder belongs");
  Start();
  ExpectDefaultsApplied();
  EXPECT_EQ(ReadFile(configFolder_), "a file where the folder belongs");
}

// Kills the test program if a step it guards blocks.
class Watchdog {
 public:
  // SIGALRM ends the process by default, so a blocked call cannot hang the run. A process has just
  // one alarm, so a second Watchdog inside the first would replace its deadline, and the
  // destructor of either cancels it.
  explicit Watchdog(unsigned seconds) { alarm(seconds); }
  ~Watchdog() { alarm(0); }
};

// Reports a link as a link, whereas fs::status reports what the link leads to. The tests below use
// both to check the two ends separately.
fs::file_type TypeAt(const fs::path& path) {
  return fs::symlink_status(path).type();
}

// Opening a FIFO for reading normally waits for a writer, and /dev/zero never reaches an end, so a
// reader that trusted the path would hang on such rows.
TEST_F(SettingsTest, AnythingButARegularFileCountsAsNoFileAndIsLeftAlone) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    fs::file_type left;
  };
  const Case cases[] = {
      {"FIFO without a writer", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
       fs::file_type::fifo},
      {"folder", [](const fs::path& p) { fs::create_directory(p); }, fs::file_type::directory},
      {"link to a FIFO",
       [](const fs::path& p) {
         // The FIFO lies beside the link and the link names it without a folder, since a relative
         // target is resolved from the folder that holds the link.
         ASSERT_EQ(mkfifo((p.string() + ".fifo").c_str(), 0600), 0);
         fs::create_symlink(p.filename().string() + ".fifo", p);
       },
       fs::file_type::symlink},
      {"link to an endless device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       fs::file_type::symlink},
      {"link to a terminal", [](const fs::path& p) { fs::create_symlink("/dev/tty", p); },
       fs::file_type::symlink},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears whatever the previous row made, including a FIFO next to the link, so that make finds
    // the path free.
    fs::remove_all(configFolder_);
    fs::create_directories(configFolder_);
    c.make(configFile_);
    // Taken before the start, so that the check at the end can tell whether the thing behind a
    // link was replaced.
    fs::file_type behind = fs::status(configFile_).type();
    {
      // The inner block ends the watchdog as soon as Start() returns.
      Watchdog watchdog(20);
      Start();
    }
    ExpectDefaultsApplied();
    // The dialog's save leaves it alone as well.
    EXPECT_FALSE(WriteSettingsFile(configFile_.c_str(), "[voxlet]\nvolume=5\n"));
    EXPECT_EQ(TypeAt(configFile_), c.left);
    EXPECT_EQ(fs::status(configFile_).type(), behind);
    vocabox_plugin_exit();
    started_ = false;
  }
}

TEST_F(SettingsTest, SavingFollowsLinksAndKeepsPermissions) {
  fs::path elsewhere = ConfigHome() / "dotfiles";
  fs::create_directories(elsewhere);
  fs::path target = elsewhere / "voxlet.cfg";
  WriteFile(target, kDefaults);
  // 0640 differs from the 0644 that a new file gets under the common umask 022, so permissions
  // that were not carried over would show.
  ASSERT_EQ(chmod(target.c_str(), 0640), 0);
  // A relative link to a second, absolute link to the file.
  fs::create_symlink(target, elsewhere / "current");
  // The save has to resolve two hops, voxlet.cfg to current to the target, with the first one
  // relative to the settings folder.
  fs::create_symlink("../dotfiles/current", configFile_);
  struct stat before {};
  ASSERT_EQ(stat(target.c_str(), &before), 0);

  ASSERT_TRUE(WriteSettingsFile(configFile_.c_str(), "[voxlet]\nvolume=5\n"));
  EXPECT_EQ(TypeAt(configFile_), fs::file_type::symlink);
  EXPECT_EQ(TypeAt(elsewhere / "current"), fs::file_type::symlink);
  EXPECT_EQ(ReadFile(target), "[voxlet]\nvolume=5\n");
  struct stat after {};
  ASSERT_EQ(stat(target.c_str(), &after), 0);
  // The mask drops the file type bits of st_mode and keeps the permission bits.
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_NE(after.st_ino, before.st_ino);  // replaced by a rename, never rewritten in place
  // No temporary file is left beside the target.
  EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 2);
  EXPECT_EQ(ReadSettings().volume, 5);
  // This folder lies beside the settings folder, not in it, so the test removes it itself.
  fs::remove_all(elsewhere);
}

TEST_F(SettingsTest, ALinkToAFileNotYetMadeGetsTheDefaultsAtItsTarget) {
  fs::path target = configFolder_ / "real.cfg";
  fs::create_symlink("real.cfg", configFile_);
  // The umask belongs to the whole process and decides the mode of new files, so it is fixed for
  // the start and put back right after.
  mode_t mask = umask(022);
  Start();
  umask(mask);
  EXPECT_EQ(TypeAt(configFile_), fs::file_type::symlink);
  EXPECT_EQ(ReadFile(target), kDefaults);
  struct stat made {};
  ASSERT_EQ(stat(target.c_str(), &made), 0);
  // 0666 without the bits of umask 022 is 0644: the new file gets ordinary permissions, not the
  // 0600 typical of a temporary file.
  EXPECT_EQ(made.st_mode & 07777, 0644u);
}

TEST_F(SettingsTest, LinksThatGoRoundInALoopAreLeftAsTheyAre) {
  // A link to itself, and a pair that point at each other.
  fs::create_symlink("voxlet.cfg", configFile_);
  fs::path other = configFolder_ / "other.cfg";
  // Round 0 has the link to itself, round 1 the pair. The folder must then hold round + 1 entries,
  // which also shows that no temporary file was left behind.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Start();
    ExpectDefaultsApplied();
    // Cleared first so that ELOOP can only come from the save, not from an earlier call.
    errno = 0;
    EXPECT_FALSE(WriteSettingsFile(configFile_.c_str(), "[voxlet]\nvolume=5\n"));
    EXPECT_EQ(errno, ELOOP);
    EXPECT_EQ(TypeAt(configFile_), fs::file_type::symlink);
    EXPECT_EQ(std::distance(fs::directory_iterator(configFolder_), fs::directory_iterator()),
              round + 1);
    vocabox_plugin_exit();
    started_ = false;
    if (round == 0) {
      fs::remove(configFile_);
      fs::create_symlink("other.cfg", configFile_);
      fs::create_symlink("voxlet.cfg", other);
    }
  }
  EXPECT_EQ(fs::read_symlink(other), "voxlet.cfg");
}

TEST_F(SettingsTest, AFileLargerThanAnySettingsFileReadsAsTheDefaults) {
  const std::string settings = "[voxlet]\nvolume=40\n";
  // The limit is inclusive: a file of exactly kLargestSettingsFile bytes still yields volume 40,
  // and one byte more yields the default 100.
  for (long size : {kLargestSettingsFile, kLargestSettingsFile + 1}) {
    SCOPED_TRACE(size);
    // The settings padded with a comment up to the size.
    std::string contents = settings + "#" +
                           std::string(static_cast<std::size_t>(size) - settings.size() - 2, 'x') +
                           "\n";
    ASSERT_EQ(contents.size(), static_cast<std::size_t>(size));
    WriteFile(configFile_, contents);
    EXPECT_EQ(ReadSettings().volume, size <= kLargestSettingsFile ? 40 : 100);
    EXPECT_EQ(ReadFile(configFile_), contents);  // read, never replaced
  }
}

// Covers what a plain key=value line would lose or misread: backslashes, a leading space, a tab
// and a line break. An empty voice must come back as present but empty, not as absent.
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
  // Pins the exact text as well, since a round trip alone would also succeed if writer and reader
  // shared a different escaping.
  char* contents = FormatDialogSettings(kGermanVoice.c_str(), 55, -7);
  EXPECT_EQ(std::string(contents),
            "[voxlet]\nvoice=HKEY_LOCAL_MACHINE\\\\SOFTWARE\\\\Microsoft"
            "\\\\Speech\\\\Voices\\\\Tokens\\\\eSpeak-NG-de\nvolume=55\n"
            "rate=-7\n");
  g_free(contents);
}

}  // namespace

}  // namespace voxlet
