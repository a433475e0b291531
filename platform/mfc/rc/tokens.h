// SPDX-License-Identifier: GPL-3.0-or-later
// The tokens of a resource script, the object-like macros that expand into
// them, and the tokenizer that makes them from a line of the script.
#ifndef PLATFORM_MFC_RC_TOKENS_H
#define PLATFORM_MFC_RC_TOKENS_H

#include <string>
#include <unordered_map>
#include <vector>

namespace mfc::rc {

enum class TokenKind { Name, Number, String, Punct, End };

struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;  // names and punctuation as written; strings decoded (GBK)
  long long value = 0;
  const std::string* file = nullptr;
  int line = 0;
};

struct Macro {
  std::string value;
  const std::string* file;
  int line;
};
using MacroTable = std::unordered_map<std::string, Macro>;

// Throws the ScriptError "file:line: message".
[[noreturn]] void Fail(const std::string* file, int line, const std::string& message);
[[noreturn]] void Fail(const Token& at, const std::string& message);

class Tokenizer {
 public:
  // The macros expand as they stand when a line is read; quoted texts are
  // converted from UTF-8 to GBK while scriptIsUtf8 holds.
  Tokenizer(const MacroTable& macros, const bool& script_is_utf8)
      : macros_(macros), scriptIsUtf8_(script_is_utf8) {}

  // Appends the tokens of line to out, expanding macros when expand is set.
  void Tokenize(const std::string& line, const std::string* file, int line_number,
                std::vector<Token>& out, bool expand, int depth = 0) const;

 private:
  std::string ReadString(const std::string& line, size_t& i, const std::string* file,
                         int line_number) const;

  const MacroTable& macros_;
  const bool& scriptIsUtf8_;
};

}  // namespace mfc::rc

#endif  // PLATFORM_MFC_RC_TOKENS_H
