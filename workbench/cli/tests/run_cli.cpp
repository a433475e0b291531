#include "run_cli.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

CliRun RunCli(const std::vector<std::string>& arguments, const std::string& input) {
  char folder[] = "/tmp/mathloom-cli-XXXXXX";
  if (mkdtemp(folder) == nullptr) return {};
  std::string base = folder;
  std::ofstream(base + "/in", std::ios::binary) << input;
  pid_t child = fork();
  if (child == 0) {
    std::freopen((base + "/in").c_str(), "rb", stdin);
    std::freopen((base + "/out").c_str(), "wb", stdout);
    std::freopen((base + "/err").c_str(), "wb", stderr);
    std::vector<char*> argv;
    std::string program = MATHLOOM_CLI_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  CliRun run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadFile(base + "/out");
  run.err = ReadFile(base + "/err");
  for (const char* name : {"/in", "/out", "/err"}) std::remove((base + name).c_str());
  rmdir(folder);
  return run;
}
