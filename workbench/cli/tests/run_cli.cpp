// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/cli/tests/run_cli.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// Runs the program as a child process with its three streams tied to files in a fresh temporary
// folder, waits for it, then reads the files back into a CliRun. Using files instead of pipes
// means neither side can block on a full pipe, however large the input or output.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

CliRun RunCli(const std::vector<std::string>& arguments, const std::string& input) {
  return RunCli(arguments, input, {});
}

CliRun RunCli(const std::vector<std::string>& arguments, const std::string& input,
              const CliStreams& streams) {
  // A writable array, since mkdtemp puts the real name in place of the X's.
  char folder[] = "/tmp/mathloom-cli-XXXXXX";
  if (mkdtemp(folder) == nullptr) return {};
  std::string base = folder;
  // The temporary stream is closed at the end of this statement, so the whole input is on disk
  // before the child starts.
  std::ofstream(base + "/in", std::ios::binary) << input;
  const std::string in = streams.input_path.empty() ? base + "/in" : streams.input_path;
  const std::string out = streams.output_path.empty() ? base + "/out" : streams.output_path;
  pid_t child = fork();
  if (child == 0) {
    // A stream that could not be redirected would mix the child's output
    // into the test's own: the child gives up instead.
    if (std::freopen(in.c_str(), "rb", stdin) == nullptr ||
        std::freopen(out.c_str(), "wb", stdout) == nullptr ||
        std::freopen((base + "/err").c_str(), "wb", stderr) == nullptr)
      _exit(126);
    std::vector<char*> argv;
    std::string program = MATHLOOM_CLI_PATH;
    argv.push_back(program.data());
    // execv wants mutable pointers; argv points into these copies, so they must live until the
    // call.
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only when execv fails; _exit leaves the buffers inherited from the test unflushed.
    _exit(127);
  }
  if (streams.interrupt_after_ms >= 0) {
    usleep(static_cast<useconds_t>(streams.interrupt_after_ms) * 1000);
    kill(child, SIGINT);
  }
  int status = 0;
  // Must come before the files are read, as they are complete only once the child has ended.
  waitpid(child, &status, 0);
  CliRun run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (streams.output_path.empty()) run.out = ReadFile(base + "/out");
  run.err = ReadFile(base + "/err");
  // rmdir removes only an empty folder, so the files go first.
  for (const char* name : {"/in", "/out", "/err"}) std::remove((base + name).c_str());
  rmdir(folder);
  return run;
}
