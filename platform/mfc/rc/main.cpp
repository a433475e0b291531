// SPDX-License-Identifier: GPL-3.0-or-later
// mfc_rc SCRIPT.rc OUTPUT.cpp MODULE_NAME DEPFILE [SEARCH_DIR...]
// Compiles a resource script into C++ tables; on a script error it prints
// "file:line: error: message" and fails, which fails the build.
#include <fstream>
#include <iostream>

#include "platform/mfc/rc/script.h"

namespace {

std::string EscapeForDepfile(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == ' ' || c == '#') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::cerr << "usage: mfc_rc SCRIPT.rc OUTPUT.cpp MODULE_NAME DEPFILE [SEARCH_DIR...]\n";
    return 2;
  }
  std::vector<std::string> search_dirs(argv + 5, argv + argc);
  try {
    mfc::rc::Script script = mfc::rc::ReadScript(argv[1], search_dirs);
    std::string tables = mfc::rc::WriteTables(script, argv[3]);
    std::ofstream out(argv[2], std::ios::binary);
    out << tables;
    std::ofstream dep(argv[4], std::ios::binary);
    dep << EscapeForDepfile(argv[2]) << ":";
    for (const std::string& input : script.inputs) dep << " \\\n  " << EscapeForDepfile(input);
    dep << "\n";
    if (!out || !dep) {
      std::cerr << argv[2] << ": error: cannot write the tables\n";
      return 1;
    }
  } catch (const mfc::rc::ScriptError& error) {
    std::cerr << error.file() << ":" << error.line() << ": error: " << error.message() << "\n";
    return 1;
  }
  return 0;
}
