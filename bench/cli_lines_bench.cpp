// SPDX-License-Identifier: GPL-3.0-or-later
// calc with one expression per line of standard input, beside bc -l given the
// same lines, each a whole run of the program: 10^5 short expressions that
// both read alike (numbers, + - * /, "^" with whole exponents, parentheses, a
// leading minus). calc should take at most twice bc's time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kLines = 100000;

std::string Lines() {
  std::mt19937 random(7);
  auto number = [&] {
    return std::to_string(random() % 1000) + "." + std::to_string(random() % 100);
  };
  auto whole = [&] { return std::to_string(random() % 9 + 1); };
  std::string text;
  for (int i = 0; i < kLines; ++i) {
    switch (i % 6) {
      case 0:
        text += number() + "+" + number() + "*" + number();
        break;
      case 1:
        text += "(" + number() + "-" + number() + ")/" + whole();
        break;
      case 2:
        text += whole() + "^" + whole() + "-" + number();
        break;
      case 3:
        text += "-(" + number() + "+" + whole() + ")*" + number();
        break;
      case 4:
        text += number() + "/" + number() + "+" + number() + "/" + whole();
        break;
      default:
        text += "((" + number() + "))*" + whole() + "^2";
        break;
    }
    text += '\n';
  }
  return text;
}

// The lines in a file, made once for every run and removed at the end.
class InputFile {
 public:
  InputFile() {
    char name[] = "/tmp/mathloom-cli-lines-XXXXXX";
    const int file = mkstemp(name);
    const std::string text = Lines();
    if (file < 0 || write(file, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
      std::abort();
    close(file);
    path_ = name;
  }
  ~InputFile() { unlink(path_.c_str()); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

const std::string& InputPath() {
  static const InputFile file;
  return file.path();
}

// Runs the program with the lines on standard input and its output thrown
// away; false when it could not be run.
bool Run(std::vector<std::string> arguments) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, InputPath().c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const int failed = posix_spawnp(&child, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (failed != 0) return false;
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void RunEach(benchmark::State& state, const std::vector<std::string>& arguments) {
  InputPath();
  for (auto _ : state) {
    if (!Run(arguments)) {
      state.SkipWithError("the program failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_CalcLines(benchmark::State& state) {
  RunEach(state, {MATHLOOM_CLI_PATH, "calc", "-"});
}
BENCHMARK(BM_CalcLines)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_BcLines(benchmark::State& state) {
  RunEach(state, {"bc", "-l"});
}
BENCHMARK(BM_BcLines)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
