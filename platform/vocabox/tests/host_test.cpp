// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cmake/project_version.h"
#include "platform/sapi/tests/wav_reader.h"

namespace fs = std::filesystem;

namespace {

// Tests the built vocabox-host program from outside: every test starts it as a process of its own
// and judges the exit status, the output and the files left behind. The fixture gives each test a
// fresh temporary folder that serves as configuration home and also holds the cache and the WAV
// files. Host runs a single command line, HostShell a script for cases that need redirections or
// limits, and two tests spawn the program directly because they need its process number while it
// speaks. Speech is judged by the number, size and loudness of WAV files.
extern "C" char** environ;

// Host puts standard output first in output and appends standard error; HostShell leaves standard
// error out of output. exitCode is -1 when the shell did not exit normally.
struct HostRun {
  int exitCode;
  std::string output;  // standard output and standard error, as a terminal shows them
  std::string errors;  // standard error alone
};

// Binary mode keeps the bytes unchanged, which the WAV header check needs. A file that cannot be
// opened reads as an empty string.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Finds the program beside the running test binary, so the folder the tests are started from does
// not matter.
fs::path HostProgram() {
  return fs::read_symlink("/proc/self/exe").parent_path() / "vocabox-host";
}

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vocabox-host-XXXXXX").string();
    // mkdtemp replaces the X's inside pattern itself, so pattern holds the real folder name only
    // after this call. A failure here keeps the test body from running.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    home_ = pattern;
    fs::create_directories(home_ / "Vocabox");
  }
  void TearDown() override { fs::remove_all(home_); }

  // Runs the built host with a configuration of the test's own, and with the
  // speech in WAV files there unless wav is false.
  HostRun Host(const std::string& arguments, const std::string& input = "",
               const std::string& language = "en", bool wav = true) {
    fs::path stdin_file = home_ / "stdin";
    fs::path stderr_file = home_ / "stderr";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the shell opens the file. Without input the file is empty and the host reads end of file at
    // once.
    std::ofstream(stdin_file, std::ios::binary) << input;
    // The assignments stand before the program and so apply to it alone. Paths are quoted, but
    // arguments is not: the shell splits "speak hello wonderful world" into four arguments.
    std::string command = "XDG_CONFIG_HOME='" + home_.string() + "' XDG_CACHE_HOME='" +
                          (home_ / "cache").string() + "' LC_ALL=C.UTF-8 LANGUAGE=" + language +
                          (wav ? " SAPI_WAV_DIR='" + (home_ / "wav").string() + "'" : "") + " '" +
                          HostProgram().string() + "' " + arguments + " <'" + stdin_file.string() +
                          "' 2>'" + stderr_file.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      output.append(buffer, n);
    int status = pclose(pipe);
    std::string errors = Slurp(stderr_file);
    // Standard error goes last, so a caller can get standard output back by cutting errors.size()
    // characters off the end.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output + errors, errors};
  }

  fs::path home_;
};

TEST_F(HostTest, InfoPrintsTheLoadedNoticeNameAndInformationText) {
  HostRun run = Host("info");
  EXPECT_EQ(run.exitCode, 0);
  // rfind with position 0 can match only at the start, which makes this a prefix test; the rest of
  // the information text is left open.
  EXPECT_EQ(
      run.output.rfind("SAPI tts plug-in loaded.\nSAPI TTS\n<plugin_info><name>SAPI TTS</name>", 0),
      0u)
      << run.output;
  // The configuration folder began empty, so the settings file comes from this run.
  EXPECT_TRUE(fs::exists(home_ / "Vocabox" / "voxlet.cfg"));
}

TEST_F(HostTest, AChineseUserReadsThePluginInChinese) {
  HostRun run = Host("info", "", "zh_CN");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output.rfind("SAPI 语音合成插件已加载。\nSAPI 语音合成\n"
                             "<plugin_info><name>SAPI 语音合成</name>",
                             0),
            0u)
      << run.output;
}

TEST_F(HostTest, SpeakSaysEachWordToItsEnd) {
  HostRun run = Host("speak hello wonderful world");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  auto files = wav::Files(home_ / "wav");
  // Each word on the command line is a text of its own and gets a file of its own.
  ASSERT_EQ(files.size(), 3u);
  for (const fs::path& file : files) EXPECT_GT(wav::Read(file).VoicedSeconds(), 0.25) << file;
}

TEST_F(HostTest, WordsAfterADoubleDashAreSpokenEvenWithALeadingDash) {
  // Without the double dash, --help would print the usage instead, as the table of command lines
  // further down expects.
  HostRun run = Host("speak -- --help -ism");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(wav::Files(home_ / "wav").size(), 2u);
}

TEST_F(HostTest, SpeakDashSpeaksEachLineOfInput) {
  HostRun run = Host("speak -", "first line\nsecond line\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  auto files = wav::Files(home_ / "wav");
  // Four words but two files: with a lone dash the unit of speech is the line, not the word.
  ASSERT_EQ(files.size(), 2u);
  EXPECT_GT(wav::Read(files[1]).VoicedSeconds(), 0.4);
}

TEST_F(HostTest, TheCommandLineAnswersWithItsStatusOnItsStream) {
  struct Case {
    const char* arguments;
    int exitCode;
    const char* stdoutStart;  // empty: nothing on standard output
    const char* stderrStart;  // empty: nothing on standard error
  };
  // The version row is joined from neighbouring literals, so PROJECT_VERSION_TEXT has to be a
  // string literal.
  const Case cases[] = {
      {"--help", 0, "usage: vocabox-host [--plugin PATH] (speak WORD...", ""},
      {"-h", 0, "usage: vocabox-host", ""},
      {"--plugin /nonexistent.so --help", 0, "usage: vocabox-host", ""},
      {"--version", 0, "vocabox-host " PROJECT_VERSION_TEXT " (plug-in interface 3.0.1.2)\n", ""},
      {"", 2, "", "vocabox-host: no command given\nusage: vocabox-host"},
      {"dance", 2, "", "vocabox-host: unknown command or option 'dance'\nusage:"},
      {"--helpme", 2, "", "vocabox-host: unknown command or option '--helpme'\nusage:"},
      {"speak", 2, "", "vocabox-host: speak needs words, or - for the lines of standard input"},
      {"info now", 2, "", "vocabox-host: info takes no arguments\nusage:"},
      {"--plugin", 2, "", "vocabox-host: --plugin needs the path of a plug-in\nusage:"},
      // Help is asked for after a command too; other options are not words to speak.
      {"speak --help", 0, "usage: vocabox-host", ""},
      {"info -h", 0, "usage: vocabox-host", ""},
      {"speak --loud hello", 2, "", "vocabox-host: unknown option '--loud'\nusage:"},
      {"configure --version", 2, "", "vocabox-host: unknown option '--version'\nusage:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    HostRun run = Host(c.arguments);
    // Cuts off the appended standard error: an output of 50 characters with 20 of errors leaves
    // the first 30.
    std::string printed = run.output.substr(0, run.output.size() - run.errors.size());
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(printed.rfind(c.stdoutStart, 0), 0u) << printed;
    // An empty expected start matches any text in the prefix test above, so this check is what
    // proves that a stream expected to be silent was silent.
    EXPECT_EQ(printed.empty(), *c.stdoutStart == '\0') << printed;
    EXPECT_EQ(run.errors.rfind(c.stderrStart, 0), 0u) << run.errors;
    EXPECT_EQ(run.errors.empty(), *c.stderrStart == '\0') << run.errors;
  }
  // Loading the plug-in creates this file, as the info test shows, so its absence after all the
  // cases proves that none got that far.
  EXPECT_FALSE(fs::exists(home_ / "Vocabox" / "voxlet.cfg"));  // none of them loaded the plug-in
}

TEST_F(HostTest, WithoutASoundDeviceOneLineSaysWhereSpeechGoes) {
  // The last argument leaves SAPI_WAV_DIR out of the command, so the program has to choose where
  // the speech goes.
  HostRun run = Host("speak hi", "", "en", false);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  if (run.errors.empty()) GTEST_SKIP() << "a sound device opened; nothing to explain";
  // Compared whole, not by prefix, so a second line of complaint would fail the test.
  EXPECT_EQ(run.errors, "speech: no sound device could be opened; speech goes to WAV files in " +
                            (home_ / "cache" / "sapi-speech").string() + "\n");
  EXPECT_EQ(wav::Files(home_ / "cache" / "sapi-speech").size(), 1u);
}

// The WAV header as a WAV reader sees it.
struct WavInfo {
  // The two sizes as the header states them, at offsets 4 and 40, for comparison with the real
  // length in fileBytes.
  std::uint32_t riffBytes, dataBytes;
  std::uintmax_t fileBytes;
};

WavInfo ReadWavHeader(const fs::path& file) {
  std::string bytes = Slurp(file);
  auto little = [&bytes](std::size_t at) {
    return wav::Little(reinterpret_cast<const unsigned char*>(bytes.data()) + at, 4);
  };
  // A file shorter than the 44 header bytes gives zero for both sizes instead of a read past the
  // end of the string.
  return {bytes.size() >= 44 ? little(4) : 0, bytes.size() >= 44 ? little(40) : 0, bytes.size()};
}

// Returns standard output only and drops the exit status, so callers that want error text redirect
// it within the command.
std::string Shell(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[256];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    output.append(buffer, n);
  pclose(pipe);
  return output;
}

TEST_F(HostTest, AHostKilledMidWordLeavesAPlayableWav) {
  fs::path wav_folder = home_ / "wav";
  std::vector<std::string> settings = {"XDG_CONFIG_HOME=" + home_.string(),
                                       "SAPI_WAV_DIR=" + wav_folder.string(), "LANGUAGE=en"};
  // Holds pointers into environ and settings, not copies, so the strings in settings must stay as
  // they are until the spawn.
  std::vector<char*> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) environment.push_back(*entry);
  for (std::string& setting : settings) environment.push_back(setting.data());
  environment.push_back(nullptr);
  std::string program = HostProgram().string();
  std::string speak = "speak", text =
                                   "incomprehensibilities of extraordinarily uncharacteristic "
                                   "counterrevolutionaries";
  // The whole phrase is one argument and so one text in one file, long enough to be caught midway.
  char* arguments[] = {program.data(), speak.data(), text.data(), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  // Discards the notice printed on loading; standard error stays connected to that of the test.
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  pid_t host = 0;
  // Spawned directly rather than through a shell, so the process number is the host's own and the
  // kill below reaches it.
  ASSERT_EQ(posix_spawn(&host, program.c_str(), &quiet, nullptr, arguments, environment.data()), 0);
  posix_spawn_file_actions_destroy(&quiet);

  // Killed once about half a second of the text has been written.
  fs::path file;
  for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
       std::chrono::steady_clock::now() < end;) {
    std::vector<fs::path> files = wav::Files(wav_folder);
    // 44 bytes of header plus 22050 of sound; at 22050 samples of 2 bytes a second, that is half a
    // second.
    if (!files.empty() && fs::file_size(files[0]) > 44 + 22050) {
      file = files[0];
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  kill(host, SIGKILL);
  int status = 0;
  // Waiting until the process is gone also means that the file no longer grows while its header
  // and length are compared.
  waitpid(host, &status, 0);
  // Proves that the signal ended the host; had it finished by itself, the header would say nothing
  // about an interrupted write.
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_FALSE(file.empty()) << "no speech was written";

  WavInfo header = ReadWavHeader(file);
  EXPECT_GT(header.dataBytes, 22050u);
  // The RIFF size leaves out the first 8 bytes of the file, so it is 44 - 8 = 36 more than the
  // sound: 30000 bytes of data give 30036.
  EXPECT_EQ(header.riffBytes, 36 + header.dataBytes);
  // The header may lag behind the sound but must not promise more than the file holds. With 40000
  // bytes in the file and 36000 in the header, 3956 are not yet counted, which is within the limit
  // below.
  EXPECT_LE(44 + header.dataBytes, header.fileBytes);
  EXPECT_LT(header.fileBytes - 44 - header.dataBytes, 8192u);  // at most the block being written
  // sox reads it as the 16-bit mono sound it is, as long as its header says.
  EXPECT_EQ(Shell("for field in t r c b s; do soxi -$field '" + file.string() + "'; done 2>&1"),
            "wav\n22050\n1\n16\n" + std::to_string(header.dataBytes / 2) + "\n");
  // grep counts the matching lines, so "1" means that sox decoded the file far enough to report
  // its samples.
  EXPECT_EQ(Shell("sox -V1 '" + file.string() + "' -n stat 2>&1 | grep -c '^Samples read'"), "1\n");
  EXPECT_GT(wav::Read(file).VoicedSeconds(), 0.2);
  EXPECT_LT(wav::Read(file).Seconds(), 3.0);  // cut short: the whole text takes far longer
}

// Runs a shell script with the host's folders of this test and returns its
// status, standard output and standard error (alone).
HostRun HostShell(const fs::path& home, const std::string& script) {
  fs::path errors_file = home / "shell-stderr";
  // Exported, so the settings reach every program the script starts. SAPI_WAV_DIR is left to the
  // script, since some tests need it unset.
  std::string command = "export XDG_CONFIG_HOME='" + home.string() + "' XDG_CACHE_HOME='" +
                        (home / "cache").string() + "' LC_ALL=C.UTF-8 LANGUAGE=en HOST='" +
                        HostProgram().string() + "'; " + script;
  std::string quoted;
  // A single quote cannot stand inside single quotes, so each one closes the string, adds an
  // escaped quote and opens it again: it's becomes it'\''s.
  for (char c : command) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  // The redirection covers the inner shell, so errors from the shell itself and from the other
  // programs in the script are collected with the host's.
  FILE* pipe = popen(("sh -c '" + quoted + "' 2>'" + errors_file.string() + "'").c_str(), "r");
  std::string output;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    output.append(buffer, n);
  int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output, Slurp(errors_file)};
}

TEST_F(HostTest, AFreshAccountGetsAPrivateConfigurationFolderAndItsSettings) {
  // Removes the folder that SetUp made, so the host has to create it.
  fs::remove_all(home_ / "Vocabox");
  HostRun run = Host("info");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The mask keeps the nine permission bits, and the result must be exactly 0700: nothing for
  // group or others.
  EXPECT_EQ(fs::status(home_ / "Vocabox").permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_TRUE(fs::is_regular_file(home_ / "Vocabox" / "voxlet.cfg"));
}

TEST_F(HostTest, OutputThatCannotBeWrittenAndInputThatCannotBeReadFail) {
  struct Case {
    const char* script;
    const char* message;
  };
  // Writing to /dev/full fails as on a full disk, <&- starts the host with standard input closed,
  // and </ gives it a folder, which opens but cannot be read.
  const Case cases[] = {
      {"\"$HOST\" info >/dev/full", "vocabox-host: standard output could not be written: "},
      {"\"$HOST\" --help >/dev/full", "vocabox-host: standard output could not be written: "},
      {"\"$HOST\" --version >/dev/full", "vocabox-host: standard output could not be written: "},
      {"\"$HOST\" speak - <&- >/dev/null", "vocabox-host: standard input could not be read: "},
      {"\"$HOST\" speak - </ >/dev/null", "vocabox-host: standard input could not be read: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    HostRun run = HostShell(home_, "SAPI_WAV_DIR='" + (home_ / "wav").string() + "' " + c.script);
    EXPECT_EQ(run.exitCode, 1);
    // The message ends before the system's own reason, so the test does not depend on that
    // wording.
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
  }
}

// The script turns 100,000,000 zero bytes into letters with no line break before the one printf
// adds. C++ and the shell's double quotes each halve the backslashes, so the four in the source
// reach tr and printf as one.
TEST_F(HostTest, ALineLongerThanFourMebibytesIsRefusedWithoutBeingHeld) {
  // 100 MB of one line, then a short one, which is still spoken.
  HostRun run = HostShell(
      home_,
      "export SAPI_WAV_DIR='" + (home_ / "wav").string() +
          "'; { head -c 100000000 /dev/zero | tr \"\\\\0\" a; printf \"\\\\nshort\\\\n\"; } | "
          "/usr/bin/time -f \"peak %M\" -o '" +
          (home_ / "time").string() + "' \"$HOST\" speak - >/dev/null");
  // The refused line decides the status even though a later line was spoken.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.errors.find("vocabox-host: line 1 is longer than 4 MiB and was not spoken\n"),
            std::string::npos)
      << run.errors;
  EXPECT_EQ(wav::Files(home_ / "wav").size(), 1u);
  std::string time = Slurp(home_ / "time");
  ASSERT_NE(time.find("peak "), std::string::npos) << time;
  // GNU time gives %M in kilobytes. The limit of 61440 is below the roughly 97656 that the long
  // line alone would take, so holding it whole would fail here. The 5 skips "peak " itself.
  EXPECT_LT(std::stol(time.substr(time.find("peak ") + 5)), 60 * 1024) << "kilobytes at the peak";
}

TEST_F(HostTest, AHugeSettingsFileReadsAsTheDefaultsUnderAMemoryLimit) {
  // Sparse: three gigabytes that take no room on the disk.
  fs::path settings = home_ / "Vocabox" / "voxlet.cfg";
  { std::ofstream(settings) << "[voxlet]\nvolume=40\n"; }
  // The suffix makes the shift 64 bits wide; 3 << 30 does not fit in an int.
  fs::resize_file(settings, 3ull << 30);
  // The limit is 1 GiB of address space, a third of the file's size, so neither reading nor
  // mapping the whole file could succeed.
  HostRun run = HostShell(home_, "SAPI_WAV_DIR='" + (home_ / "wav").string() +
                                     "' prlimit --as=1073741824 \"$HOST\" speak hi");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.output, "SAPI tts plug-in loaded.\n");
  ASSERT_EQ(wav::Files(home_ / "wav").size(), 1u);
  // Volume 100, not the 40 at the file's start.
  EXPECT_GT(wav::Read(wav::Files(home_ / "wav")[0]).Rms(), 1000);
  // The oversized file must also be left alone, not replaced with fresh defaults.
  EXPECT_EQ(fs::file_size(settings), 3ull << 30);
}

TEST_F(HostTest, AWavNameThatIsTakenIsSkippedNeverFollowedOrOpened) {
  fs::path wav_folder = home_ / "wav";
  fs::create_directories(wav_folder);
  fs::path victim = home_ / "victim.txt";
  { std::ofstream(victim) << "precious"; }
  // The shell's process number is the host's after exec, so the host's first
  // two names are taken: a link to the victim and a FIFO nobody writes.
  HostRun run = HostShell(
      home_, "cd '" + wav_folder.string() + "' && ln -s '" + victim.string() +
                 "' speech-$$-000001.wav && mkfifo speech-$$-000002.wav && SAPI_WAV_DIR=. "
                 "exec \"$HOST\" speak hi there");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  // Writing through the link would have changed this text.
  EXPECT_EQ(Slurp(victim), "precious");
  std::vector<fs::path> files = wav::Files(wav_folder);
  // The link and the FIFO, plus one file each for "hi" and "there".
  ASSERT_EQ(files.size(), 4u);
  EXPECT_TRUE(fs::is_symlink(files[0]));
  // symlink_status looks at the entry itself without following links or opening the FIFO.
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(files[1])));
  // Both taken names used up their numbers, so the first word lands on the third.
  EXPECT_TRUE(files[2].filename().string().ends_with("-000003.wav")) << files[2];
  for (const fs::path& spoken : {files[2], files[3]}) {
    EXPECT_GT(wav::Read(spoken).VoicedSeconds(), 0.1) << spoken;
  }
}

TEST_F(HostTest, AWavFileThatCannotBeWrittenIsReportedAndFails) {
  // No folder can be made below a file; a file limit stands for a full disk.
  HostRun no_folder =
      HostShell(home_, "touch '" + (home_ / "file").string() + "'; SAPI_WAV_DIR='" +
                           (home_ / "file" / "wav").string() + "' \"$HOST\" speak hi");
  EXPECT_EQ(no_folder.exitCode, 1);
  EXPECT_NE(no_folder.errors.find("could not be created: Not a directory\n"), std::string::npos)
      << no_folder.errors;
  // Ignoring XFSZ is inherited by the host, so a write past the limit returns an error instead of
  // killing the process. ulimit allows four blocks, far less than one spoken word needs.
  HostRun full = HostShell(home_, "trap \"\" XFSZ; ulimit -f 4; SAPI_WAV_DIR='" +
                                      (home_ / "wav").string() + "' \"$HOST\" speak hello");
  EXPECT_EQ(full.exitCode, 1);
  EXPECT_NE(full.errors.find("could not be written: File too large\n"), std::string::npos)
      << full.errors;
  // Once for the text, not once per block of samples. (The sound library may
  // complain of the limit in words of its own.)
  std::size_t first = full.errors.find("speech: ");
  // Looks for a second report after the first one.
  EXPECT_EQ(full.errors.find("speech: ", first + 1), std::string::npos) << full.errors;
}

TEST_F(HostTest, StopEndsWhatAnotherHostIsSpeakingAtOnce) {
  fs::path wav_folder = home_ / "wav";
  std::vector<std::string> settings = {"XDG_CONFIG_HOME=" + home_.string(),
                                       "SAPI_WAV_DIR=" + wav_folder.string(), "LANGUAGE=en"};
  std::vector<char*> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) environment.push_back(*entry);
  for (std::string& setting : settings) environment.push_back(setting.data());
  environment.push_back(nullptr);
  std::string program = HostProgram().string();
  std::string speak = "speak",
              text =
                  "incomprehensibilities of extraordinarily uncharacteristic "
                  "counterrevolutionaries",
              more = "and more words that are never spoken";
  // Two texts this time: the second would open a second file, so a single file at the end shows
  // that the stop also dropped what was still waiting.
  char* arguments[] = {program.data(), speak.data(), text.data(), more.data(), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  pid_t host = 0;
  ASSERT_EQ(posix_spawn(&host, program.c_str(), &quiet, nullptr, arguments, environment.data()), 0);
  posix_spawn_file_actions_destroy(&quiet);

  // Stopped once about half a second of the text has been written.
  fs::path file;
  // Gives up after 20 seconds, leaving file empty for the assertion below.
  for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
       std::chrono::steady_clock::now() < end && file.empty();) {
    std::vector<fs::path> files = wav::Files(wav_folder);
    if (!files.empty() && fs::file_size(files[0]) > 44 + 22050) file = files[0];
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_FALSE(file.empty()) << "no speech was written";
  // Taken before the stop is sent, so the growth measured later includes the time the stopping
  // program needs to start. The limit of 2 * 22050 / 4 = 11025 bytes is a quarter second of sound.
  std::uintmax_t at_stop = fs::file_size(file);
  HostRun stop = Host("stop");
  EXPECT_EQ(stop.exitCode, 0) << stop.output;
  EXPECT_EQ(stop.output, "");  // the plug-in is not even loaded for it
  int status = 0;
  waitpid(host, &status, 0);
  // A stopped host ends by itself with status 0; the signal must not be what kills it.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // WAV files fill at speaking pace: what came after the stop is what a
  // listener would have heard after it. The rest of the words never came.
  EXPECT_LT(fs::file_size(file) - at_stop, 2u * 22050 / 4) << "more than a quarter second";
  EXPECT_EQ(wav::Files(wav_folder).size(), 1u);
}

TEST_F(HostTest, ARunLeavesNothingBehindWithoutARuntimeFolder) {
  // libpulse makes its /tmp/pulse-* folders in TMPDIR; HOME holds the rest.
  fs::path tmp = home_ / "tmp", user = home_ / "user";
  fs::create_directories(tmp);
  fs::create_directories(user);
  // The cache folder stays set by HostShell, so WAV files written for lack of a device go there
  // and not into HOME.
  HostRun run = HostShell(home_,
                          "unset XDG_RUNTIME_DIR PULSE_RUNTIME_PATH SAPI_WAV_DIR; "
                          "export TMPDIR='" +
                              tmp.string() + "' HOME='" + user.string() + "'; \"$HOST\" speak hi");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_TRUE(fs::is_empty(tmp));
  EXPECT_TRUE(fs::is_empty(user));
  // home_ is the configuration home here, where a folder of the sound library would otherwise show
  // up.
  EXPECT_FALSE(fs::exists(home_ / "pulse"));
}

TEST_F(HostTest, AFailedStartUpSaysOnlyTheHostsOneLine) {
  // A data folder of the engine without its data.
  fs::create_directories(home_ / "none");
  HostRun run =
      HostShell(home_, "ESPEAK_DATA_PATH='" + (home_ / "none").string() + "' \"$HOST\" speak hi");
  EXPECT_EQ(run.exitCode, 1);
  // Not even the notice of loading may appear when the engine fails to start.
  EXPECT_EQ(run.output, "");
  // The whole text must be the message that PluginHost::Load sets when the speech engine's init
  // fails, so any words from the engine itself would fail the test.
  EXPECT_EQ(run.errors, "vocabox-host: the plug-in's speech engine did not start\n");
}

TEST_F(HostTest, SpeechWithoutADeviceKeepsOnlyTheNewestWavFiles) {
  fs::path cache = home_ / "cache" / "sapi-speech";
  fs::create_directories(cache);
  // Makes a file of the given length without writing it out. The age runs with the number: file 1
  // is 99 hours old, file 24 is 76.
  auto plant = [&cache](int number, std::uintmax_t bytes) {
    char name[64];
    std::snprintf(name, sizeof name, "speech-1-%06d.wav", number);
    fs::path file = cache / name;
    std::ofstream(file) << "RIFF";
    fs::resize_file(file, bytes);
    // Older the lower the number, all before this run.
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(100 - number));
    return file;
  };
  // 24 small files: the 19 newest stay beside the new one.
  for (int number = 1; number <= 24; ++number) plant(number, 1000);
  HostRun run = Host("speak hi", "", "en", false);
  if (run.errors.empty()) GTEST_SKIP() << "a sound device opened; no WAV files were written";
  std::vector<fs::path> files = wav::Files(cache);
  ASSERT_EQ(files.size(), 20u);
  // Of 24 planted files the 5 oldest are gone, so number 6 is now the first.
  EXPECT_EQ(files[0].filename(), "speech-1-000006.wav");
  EXPECT_GT(wav::Read(files.back()).VoicedSeconds(), 0.1);

  // Large ones: the newest that fits within 50 MB with the new file stays.
  for (const fs::path& file : files) fs::remove(file);
  // Two files of 30 MB exceed 50 MB together, while one and a short new file fit, so only the
  // newer number 2 may stay.
  plant(1, 30'000'000);
  plant(2, 30'000'000);
  fs::create_symlink("/etc/hostname", cache / "speech-1-000003.wav");  // not a file of ours
  run = Host("speak hi", "", "en", false);
  files = wav::Files(cache);
  // Number 2, the link and the new file: the link is neither removed nor followed, though its name
  // fits the pattern.
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files[0].filename(), "speech-1-000002.wav");
  EXPECT_TRUE(fs::is_symlink(files[1]));
}

TEST_F(HostTest, ABadPluginOrCommandIsReported) {
  HostRun missing = Host("--plugin /nonexistent/libvoxlet.so info");
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.output.find("vocabox-host: "), std::string::npos);
  // A name without a slash is searched for among the system's libraries, so this one does load and
  // fails only when the plug-in's exports are looked up.
  HostRun not_a_plugin = Host("--plugin libc.so.6 info");
  EXPECT_EQ(not_a_plugin.exitCode, 1);
  EXPECT_NE(not_a_plugin.output.find("is no speech plug-in"), std::string::npos);
}

}  // namespace
