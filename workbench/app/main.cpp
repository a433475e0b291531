// SPDX-License-Identifier: GPL-3.0-or-later
// Mathloom: the one application object, and the entry point that answers
// --version and --help, refuses options it does not know and says so plainly
// when there is no display, before the framework runs the application.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cmake/project_version.h"
#include "workbench/app/mathloom_app.h"

CMathloomApp theApp;

namespace {

constexpr char kUsage[] = "usage: mathloom [--fresh] [--help | --version]\n";

constexpr char kHelp[] =
    "Opens Mathloom, the mathematics workbench: calculator, matrices, determinants,\n"
    "calculus, series, linear systems, statistics, user expressions, graphs,\n"
    "polynomials and logic. F1 shows the About box; Ctrl+PgDn and Ctrl+PgUp change\n"
    "pages; Ctrl+Q quits. mathloom-cli computes the same from the command line.\n"
    "\n"
    "  --fresh     start as a new installation would: a kept session is neither\n"
    "              read nor written\n"
    "  --help      this text\n"
    "  --version   the version\n";

// The options the program reads; the framework's own (given by the
// benchmarks) pass through.
bool IsKnownOption(const char* option) {
  return std::strcmp(option, "--fresh") == 0 ||
         std::strcmp(option, "--quit-after-first-paint") == 0;
}

// Whether the X display the window system would use can be opened. Only the
// X11 platform is asked (another one, such as the offscreen one of tests,
// reports its own trouble); libxcb is the library Qt's X11 platform uses.
bool CanOpenDisplay(std::string* display) {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && *platform && std::strncmp(platform, "xcb", 3) != 0) return true;
  if (!platform || !*platform) {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland && *wayland) return true;
  }
  const char* name = std::getenv("DISPLAY");
  *display = name ? name : "";
  if (display->empty()) return false;
  void* xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
  if (!xcb) return true;  // Qt will say what is missing
  using Connect = void* (*)(const char*, int*);
  using HasError = int (*)(void*);
  using Disconnect = void (*)(void*);
  auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
  auto has_error = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
  auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
  bool opened = true;
  if (connect && has_error && disconnect) {
    void* connection = connect(display->c_str(), nullptr);
    opened = connection && has_error(connection) == 0;
    if (connection) disconnect(connection);
  }
  dlclose(xcb);
  return opened;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("mathloom %s\n", PROJECT_VERSION_TEXT);
      return 0;
    }
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      std::fputs(kHelp, stdout);
      return 0;
    }
  }
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] == '-' && !IsKnownOption(argv[i])) {
      std::fprintf(stderr, "mathloom: unknown option '%s'\n%s", argv[i], kUsage);
      return 2;
    }
    if (std::strcmp(argv[i], "--fresh") == 0) theApp.m_fresh = true;
  }
  std::string display;
  if (!CanOpenDisplay(&display)) {
    if (display.empty())
      std::fputs("mathloom: cannot open the display (DISPLAY is not set)\n", stderr);
    else
      std::fprintf(stderr, "mathloom: cannot open the display \"%s\"\n", display.c_str());
    return 1;
  }
  return AfxWinMain(argc, argv);
}
