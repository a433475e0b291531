// SPDX-License-Identifier: GPL-3.0-or-later
// The resource compiler: reads a resource script (UTF-8, with its included
// headers) into a model and writes that model as C++ tables for
// platform/mfc/resource_tables.h. Texts are converted to GBK on reading.
#ifndef PLATFORM_MFC_RC_SCRIPT_H
#define PLATFORM_MFC_RC_SCRIPT_H

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/win32/types.h"

namespace mfc::rc {

// A script error, reported as "file:line: message".
class ScriptError : public std::runtime_error {
 public:
  ScriptError(const std::string& file, int line, const std::string& message);
  const std::string& file() const { return file_; }
  int line() const { return line_; }
  const std::string& message() const { return message_; }

 private:
  std::string file_;
  int line_;
  std::string message_;
};

struct Control {
  int id = 0;
  std::string className;
  std::string text;
  int ordinal = -1;
  DWORD style = 0;
  DWORD exStyle = 0;
  int x = 0, y = 0, cx = 0, cy = 0;
};

struct Dialog {
  UINT id = 0;
  int x = 0, y = 0, cx = 0, cy = 0;
  DWORD style = 0;
  DWORD exStyle = 0;
  std::string caption;
  int pointSize = 0;
  std::string face;
  int weight = 0;
  bool italic = false;
  std::vector<Control> controls;
};

struct StringEntry {
  UINT id = 0;
  std::string text;
};

struct MenuItem {
  std::string text;
  UINT id = 0;
  int depth = 0;
  bool popup = false;
  bool separator = false;
};

struct Menu {
  UINT id = 0;
  std::vector<MenuItem> items;
};

struct Toolbar {
  UINT id = 0;
  int buttonWidth = 0, buttonHeight = 0;
  std::vector<UINT> commands;  // 0 = separator
};

enum class ImageKind { Bitmap, Icon, Cursor };

struct Image {
  UINT id = 0;
  ImageKind kind = ImageKind::Bitmap;
  std::string path;  // the file found in the search folders
};

struct InitItem {
  UINT dialogId = 0;
  int controlId = 0;
  UINT message = 0;
  std::string text;
};

struct Script {
  std::vector<Dialog> dialogs;
  std::vector<StringEntry> strings;
  std::vector<Menu> menus;
  std::vector<Toolbar> toolbars;
  std::vector<Image> images;
  std::vector<InitItem> initItems;
  std::vector<std::string> inputs;  // every file read, for the build's dependency list
};

// Reads the script at path; images are looked up in its own folder first and
// then in searchDirs. Throws ScriptError.
Script ReadScript(const std::string& path, const std::vector<std::string>& search_dirs);

// The same for a script held in memory (its includes are looked up beside
// virtualPath), used by the compiler's tests.
Script ReadScriptText(const std::string& text, const std::string& virtual_path,
                      const std::vector<std::string>& search_dirs);

// Writes the C++ tables; the module is registered under moduleName.
std::string WriteTables(const Script& script, const std::string& module_name);

}  // namespace mfc::rc

#endif  // PLATFORM_MFC_RC_SCRIPT_H
