// SPDX-License-Identifier: GPL-3.0-or-later
// The resource script's preprocessor: includes, object-like macros,
// conditionals, comments and the code-page pragma. It turns the script and its
// headers into tokens and answers what a name means when the statements are
// read.
#ifndef PLATFORM_MFC_RC_PREPROCESSOR_H
#define PLATFORM_MFC_RC_PREPROCESSOR_H

#include <memory>
#include <string>
#include <vector>

#include "platform/mfc/rc/tokens.h"

namespace mfc::rc {

class Preprocessor {
 public:
  explicit Preprocessor(std::vector<std::string> search_dirs);
  ~Preprocessor();
  Preprocessor(const Preprocessor&) = delete;
  Preprocessor& operator=(const Preprocessor&) = delete;

  // Reads the script (text, found at path) and what it includes; throws
  // ScriptError.
  void Run(const std::string& text, const std::string& path);

  // The tokens of the script, closed by an End token.
  const std::vector<Token>& tokens() const;
  // Every file read, in reading order.
  const std::vector<std::string>& inputs() const;

  // The numeric value of a macro or built-in constant.
  bool NameValue(const std::string& name, long long* value);
  // A file the script names, looked for beside the script, then in the
  // search folders; empty when none is found.
  std::string FindFile(const std::string& written);

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace mfc::rc

#endif  // PLATFORM_MFC_RC_PREPROCESSOR_H
