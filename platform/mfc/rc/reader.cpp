// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a resource script: the preprocessor turns the script and its
// headers into tokens, the statement parser reads the resources from them.
#include <fstream>
#include <sstream>

#include "platform/mfc/rc/preprocessor.h"
#include "platform/mfc/rc/script.h"
#include "platform/mfc/rc/statement_parser.h"

namespace mfc::rc {

ScriptError::ScriptError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message),
      file_(file),
      line_(line),
      message_(message) {}

Script ReadScriptText(const std::string& text, const std::string& virtual_path,
                      const std::vector<std::string>& search_dirs) {
  Preprocessor preprocessor(search_dirs);
  preprocessor.Run(text, virtual_path);
  Script script;
  script.inputs = preprocessor.inputs();
  ParseStatements(preprocessor, script);
  return script;
}

Script ReadScript(const std::string& path, const std::vector<std::string>& search_dirs) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ScriptError(path, 0, "cannot open the script");
  std::stringstream content;
  content << in.rdbuf();
  return ReadScriptText(content.str(), path, search_dirs);
}

}  // namespace mfc::rc
