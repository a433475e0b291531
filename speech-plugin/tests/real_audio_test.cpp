// SPDX-License-Identifier: GPL-3.0-or-later
// The plug-in's speech as a desktop plays it: through a sound server. The
// test runs a private PulseAudio server with a null sink, lets the plug-in
// speak into it, and records the sink's monitor with parec, so the sound that
// would have reached the speakers is what is checked.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "speech-plugin/tests/plugin_fixture.h"

extern "C" char** environ;

namespace voxlet {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRate = 22050;

pid_t Spawn(std::vector<std::string> arguments, int output_fd) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  if (output_fd >= 0) posix_spawn_file_actions_adddup2(&files, output_fd, 1);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int failed = posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  return failed == 0 ? pid : -1;
}

void Stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

// What the null sink played, as it arrives from parec.
class Recording {
 public:
  explicit Recording(int fd) : fd_(fd), reader_([this] { Read(); }) {}
  ~Recording() {
    reader_.join();
    close(fd_);
  }

  std::size_t Samples() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return samples_.size();
  }
  wav::Sound Sound() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return {kRate, samples_};
  }
  // Waits until the recording holds at least count samples.
  void WaitFor(std::size_t count) const {
    while (Samples() < count && !ended_) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // The end of the last 10 ms frame louder than a whisper, in samples.
  std::size_t SoundEnd() const {
    wav::Sound sound = Sound();
    std::size_t frame = kRate / 100, end = 0;
    for (std::size_t start = 0; start + frame <= sound.samples.size(); start += frame) {
      double sum = 0;
      for (std::size_t i = start; i < start + frame; ++i) {
        sum += double(sound.samples[i]) * sound.samples[i];
      }
      if (std::sqrt(sum / frame) > 100) end = start + frame;
    }
    return end;
  }

 private:
  void Read() {
    char buffer[4096];
    std::string pending;
    for (ssize_t got; (got = read(fd_, buffer, sizeof buffer)) > 0;) {
      pending.append(buffer, static_cast<std::size_t>(got));
      std::lock_guard<std::mutex> lock(mutex_);
      std::size_t whole = pending.size() / 2 * 2;
      for (std::size_t i = 0; i < whole; i += 2) {
        samples_.push_back(
            static_cast<std::int16_t>(static_cast<unsigned char>(pending[i]) |
                                      (static_cast<unsigned char>(pending[i + 1]) << 8)));
      }
      pending.erase(0, whole);
    }
    ended_ = true;
  }

  int fd_;
  mutable std::mutex mutex_;
  std::vector<std::int16_t> samples_;
  std::atomic<bool> ended_{false};
  std::thread reader_;
};

// The loudness of the voiced part alone, so that silence around the speech
// does not count.
double VoicedRms(const wav::Sound& sound) {
  std::size_t frame = kRate / 100, frames = 0;
  double sum = 0;
  for (std::size_t start = 0; start + frame <= sound.samples.size(); start += frame) {
    double frame_sum = 0;
    for (std::size_t i = start; i < start + frame; ++i) {
      frame_sum += double(sound.samples[i]) * sound.samples[i];
    }
    if (std::sqrt(frame_sum / frame) > 100) {
      sum += frame_sum;
      ++frames;
    }
  }
  return frames == 0 ? 0 : std::sqrt(sum / (frames * frame));
}

class RealAudioTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    unsetenv("SAPI_WAV_DIR");  // the sound device
    server_ = ConfigHome() / ("pulse-" + std::to_string(testCount_));
    fs::create_directories(server_);
    std::string socket = (server_ / "native").string();
    setenv("PULSE_RUNTIME_PATH", (server_ / "runtime").c_str(), 1);
    setenv("PULSE_STATE_PATH", (server_ / "state").c_str(), 1);
    pulse_ = Spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                    "--use-pid-file=false", "--disable-shm=true", "--log-target=stderr", "-L",
                    "module-null-sink sink_name=speech rate=22050 channels=1", "-L",
                    "module-native-protocol-unix auth-anonymous=1 socket=" + socket},
                   -1);
    if (pulse_ < 0) GTEST_SKIP() << "no pulseaudio";
    struct stat made {};
    while (stat(socket.c_str(), &made) != 0) {
      ASSERT_EQ(waitpid(pulse_, nullptr, WNOHANG), 0) << "the sound server ended";
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
  }

  void TearDown() override {
    if (started_) {
      vocabox_plugin_exit();
      started_ = false;
    }
    StopRecording();
    Stop(pulse_);
    unsetenv("PULSE_SERVER");
    unsetenv("PULSE_RUNTIME_PATH");
    unsetenv("PULSE_STATE_PATH");
    PluginTest::TearDown();
  }

  void StartRecording() {
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    parec_ = Spawn({"parec", "-d", "speech.monitor", "--format=s16le", "--rate=22050",
                    "--channels=1", "--raw", "--latency-msec=5"},
                   pipe_ends[1]);
    close(pipe_ends[1]);
    ASSERT_GT(parec_, 0) << "no parec";
    recording_ = std::make_unique<Recording>(pipe_ends[0]);
  }

  void StopRecording() {
    Stop(parec_);
    parec_ = -1;
  }

  // Waits until the sink has played out the speech and a quarter second of
  // silence after it.
  void WaitForTheEnd() {
    ASSERT_TRUE(SpWaitUntilIdle(30000));
    std::size_t quiet_end = 0;
    do {
      quiet_end = recording_->SoundEnd() + kRate / 4;
      recording_->WaitFor(quiet_end);
    } while (recording_->SoundEnd() + kRate / 4 > quiet_end);
  }

  fs::path server_;
  pid_t pulse_ = -1, parec_ = -1;
  std::unique_ptr<Recording> recording_;
};

TEST_F(RealAudioTest, TheSoundServerPlaysWhatTheWavFileHolds) {
  Start();
  StartRecording();
  tts_.speak("hello wonderful world");
  WaitForTheEnd();
  wav::Sound played = recording_->Sound();
  vocabox_plugin_exit();
  started_ = false;

  // The same words into a WAV file.
  setenv("SAPI_WAV_DIR", wavFolder_.c_str(), 1);
  Start();
  tts_.speak("hello wonderful world");
  std::vector<wav::Sound> written = Heard();
  ASSERT_EQ(written.size(), 1u);
  EXPECT_GT(played.VoicedSeconds(), 0.5);
  EXPECT_NEAR(played.VoicedSeconds(), written[0].VoicedSeconds(), 0.1);
  EXPECT_NEAR(VoicedRms(played), VoicedRms(written[0]), VoicedRms(written[0]) * 0.2);
}

TEST_F(RealAudioTest, APurgeStopsTheSoundWithinFiftyMilliseconds) {
  Start();
  StartRecording();
  tts_.speak("This sentence goes on for several seconds when nobody stops it.");
  // Once half a second of it has been played:
  std::size_t heard = 0;
  while (true) {
    recording_->WaitFor(recording_->Samples() + kRate / 100);
    std::size_t end = recording_->SoundEnd();
    if (end > 0 && heard == 0) heard = end;
    if (heard > 0 && recording_->Samples() > heard + kRate / 2) break;
  }
  std::size_t at_purge = recording_->Samples();
  ASSERT_EQ(theVoice->Speak(nullptr, SPF_PURGEBEFORESPEAK, nullptr), S_OK);
  WaitForTheEnd();
  double after =
      (static_cast<double>(recording_->SoundEnd()) - static_cast<double>(at_purge)) / kRate;
  EXPECT_LT(after, 0.05) << "seconds of sound after the purge";
  RecordProperty("seconds_after_purge", std::to_string(after));
  EXPECT_LT(recording_->Sound().VoicedSeconds(), 2.0);  // in full it takes over four seconds
}

}  // namespace

}  // namespace voxlet
