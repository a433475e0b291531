#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/sapi/tests/wav_reader.h"

namespace fs = std::filesystem;

namespace {

struct HostRun {
  int exitCode;
  std::string output;
};

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vocabox-host-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    home_ = pattern;
    fs::create_directories(home_ / "Vocabox");
  }
  void TearDown() override { fs::remove_all(home_); }

  // Runs the built host with a configuration and WAV folder of the test's own.
  HostRun Host(const std::string& arguments, const std::string& input = "") {
    fs::path host = fs::read_symlink("/proc/self/exe").parent_path() / "vocabox-host";
    fs::path stdinFile = home_ / "stdin";
    FILE* in = std::fopen(stdinFile.c_str(), "w");
    std::fputs(input.c_str(), in);
    std::fclose(in);
    std::string command = "XDG_CONFIG_HOME='" + home_.string() + "' SAPI_WAV_DIR='" +
                          (home_ / "wav").string() + "' LANGUAGE=en '" + host.string() + "' " +
                          arguments + " <'" + stdinFile.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      output.append(buffer, n);
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
  }

  fs::path home_;
};

TEST_F(HostTest, InfoPrintsTheLoadedNoticeNameAndInformationText) {
  HostRun run = Host("info");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(
      run.output.rfind("SAPI tts plug-in loaded.\nSAPI TTS\n<plugin_info><name>SAPI TTS</name>", 0),
      0u)
      << run.output;
  EXPECT_TRUE(fs::exists(home_ / "Vocabox" / "voxlet.cfg"));
}

TEST_F(HostTest, SpeakSaysEachWordToItsEnd) {
  HostRun run = Host("speak hello wonderful world");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  auto files = wav::Files(home_ / "wav");
  ASSERT_EQ(files.size(), 3u);
  for (const fs::path& file : files) EXPECT_GT(wav::Read(file).VoicedSeconds(), 0.25) << file;
}

TEST_F(HostTest, WithoutACommandEachLineOfInputIsSpoken) {
  HostRun run = Host("", "first line\nsecond line\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  auto files = wav::Files(home_ / "wav");
  ASSERT_EQ(files.size(), 2u);
  EXPECT_GT(wav::Read(files[1]).VoicedSeconds(), 0.4);
}

TEST_F(HostTest, ABadPluginOrCommandIsReported) {
  HostRun missing = Host("--plugin /nonexistent/libvoxlet.so info");
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.output.find("vocabox-host: "), std::string::npos);
  HostRun notAPlugin = Host("--plugin libc.so.6 info");
  EXPECT_EQ(notAPlugin.exitCode, 1);
  EXPECT_NE(notAPlugin.output.find("is no speech plug-in"), std::string::npos);
  EXPECT_EQ(Host("dance").exitCode, 2);
  EXPECT_EQ(Host("speak").exitCode, 2);
}

}  // namespace
