// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of Mathloom to its first painted main window, a whole process each
// time ("--quit-after-first-paint" ends it there). The peer is the smallest Qt
// Widgets program doing the same (a 600 x 464 window, first paint, quit), run
// from this very binary, so the difference is what the program itself costs:
// its frame and tool bar, the cover page with its text and picture, and the
// resources (the other pages are made when first shown).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

class FirstPaintWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override { QTimer::singleShot(0, qApp, &QCoreApplication::quit); }
};

int RunPeerWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  FirstPaintWindow window;
  window.resize(600, 464);
  window.show();
  return app.exec();
}

std::string BesideThisProgram(const char* name) {
  char self[PATH_MAX] = {};
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string path(self, n > 0 ? static_cast<size_t>(n) : 0);
  return path.substr(0, path.rfind('/') + 1) + name;
}

// Runs the program with the offscreen platform; false unless it ends with 0.
bool Run(const std::string& program, const std::vector<std::string>& args) {
  std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen"};
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0) env.emplace_back(*e);
  }
  std::vector<char*> argv{const_cast<char*>(program.c_str())}, envp;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0)
    return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void TimeStarts(benchmark::State& state, const std::string& program,
                const std::vector<std::string>& args) {
  if (access(program.c_str(), X_OK) != 0) {
    state.SkipWithError(("not built: " + program).c_str());
    return;
  }
  for (auto _ : state) {
    if (!Run(program, args)) {
      state.SkipWithError("the program failed");
      return;
    }
  }
}

void BM_MathloomToFirstPaint(benchmark::State& state) {
  TimeStarts(state, BesideThisProgram("mathloom"), {"--quit-after-first-paint"});
}
BENCHMARK(BM_MathloomToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_PeerQtWindowToFirstPaint(benchmark::State& state) {
  TimeStarts(state, BesideThisProgram("bench_startup"), {"--peer-window"});
}
BENCHMARK(BM_PeerQtWindowToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--peer-window") == 0) return RunPeerWindow(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
