// SPDX-License-Identifier: GPL-3.0-or-later
// Mathloom: the one application object, and the entry point that answers
// --version and --help before the framework runs the application.
#include <cstdio>
#include <cstring>

#include "cmake/project_version.h"
#include "workbench/app/mathloom_app.h"

CMathloomApp theApp;

namespace {

constexpr char kHelp[] =
    "usage: mathloom [--help | --version]\n"
    "Opens Mathloom, the mathematics workbench: calculator, matrices, determinants,\n"
    "calculus, series, linear systems, statistics, user expressions, graphs,\n"
    "polynomials and logic. F1 shows the About box. mathloom-cli computes the same\n"
    "from the command line.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("mathloom %s\n", PROJECT_VERSION_TEXT);
    return 0;
  }
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kHelp, stdout);
    return 0;
  }
  return AfxWinMain(argc, argv);
}
