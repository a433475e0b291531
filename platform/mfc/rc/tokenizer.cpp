// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "platform/mfc/rc/script.h"
#include "platform/mfc/rc/tokens.h"
#include "platform/win32/codepage.h"

namespace mfc::rc {

// Turns one line of a resource script into tokens and reports bad input as a ScriptError carrying
// file and line. Tokenize walks the line with a single index and picks a branch by the first
// character; ReadString shares that index by reference and leaves it just past the closing quote.
// A name found in the macro table is replaced by tokenizing its value recursively into the same
// output vector.
void Fail(const std::string* file, int line, const std::string& message) {
  throw ScriptError(file ? *file : std::string("?"), line, message);
}

void Fail(const Token& at, const std::string& message) {
  Fail(at.file, at.line, message);
}

void Tokenizer::Tokenize(const std::string& line, const std::string* file, int line_number,
                         std::vector<Token>& out, bool expand, int depth) const {
  size_t i = 0;
  // Tokens from a macro's value get the file and line of its use, not of its definition, since the
  // recursive call passes these on.
  auto make = [&](TokenKind kind, std::string text) {
    Token t;
    t.kind = kind;
    t.text = std::move(text);
    t.file = file;
    t.line = line_number;
    return t;
  };
  while (i < line.size()) {
    // Unsigned, because isalpha and its kin are undefined for negative values, which bytes above
    // 0x7F would give.
    unsigned char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\f') {
      ++i;
    } else if (isalpha(c) || c == '_') {
      size_t start = i;
      while (i < line.size() && (isalnum(static_cast<unsigned char>(line[i])) || line[i] == '_'))
        ++i;
      std::string name = line.substr(start, i - start);
      // The index already stands on the quote, so dropping the L lets the next pass read the
      // string.
      if (name == "L" && i < line.size() && line[i] == '"') continue;  // wide string prefix
      auto macro = macros_.find(name);
      // The depth limit ends a macro that names itself: at depth 32 the name goes out as a plain
      // Name.
      if (expand && macro != macros_.end() && depth < 32) {
        Tokenize(macro->second.value, file, line_number, out, true, depth + 1);
      } else {
        out.push_back(make(TokenKind::Name, name));
      }
    } else if (isdigit(c)) {
      size_t start = i;
      while (i < line.size() && isalnum(static_cast<unsigned char>(line[i]))) ++i;
      std::string digits = line.substr(start, i - start);
      // Drops C suffixes, which strtoll would stop at: "0x10UL" becomes "0x10".
      while (!digits.empty() && (digits.back() == 'L' || digits.back() == 'l' ||
                                 digits.back() == 'U' || digits.back() == 'u')) {
        digits.pop_back();
      }
      char* end = nullptr;
      // Base 0 follows the C prefixes: "0x10" is 16, "010" is 8, "10" is 10.
      long long value = std::strtoll(digits.c_str(), &end, 0);
      if (digits.empty() || *end != '\0')
        Fail(file, line_number, "bad number " + line.substr(start, i - start));
      Token t = make(TokenKind::Number, digits);
      t.value = value;
      out.push_back(t);
    } else if (c == '"') {
      out.push_back(make(TokenKind::String, ReadString(line, i, file, line_number)));
    } else {
      static const char* kTwo[] = {"==", "!=", "&&", "||", "<=", ">="};
      // At the end of the line this is a single character, which matches no pair.
      std::string two = line.substr(i, 2);
      bool is_two = std::find(std::begin(kTwo), std::end(kTwo), two) != std::end(kTwo);
      out.push_back(make(TokenKind::Punct, is_two ? two : std::string(1, c)));
      i += is_two ? 2 : 1;
    }
  }
}

// A quoted string with C escapes and "" for a quote, converted to GBK.
std::string Tokenizer::ReadString(const std::string& line, size_t& i, const std::string* file,
                                  int line_number) const {
  std::string bytes;
  ++i;  // opening quote
  while (true) {
    if (i >= line.size()) Fail(file, line_number, "unterminated string");
    char c = line[i++];
    if (c == '"') {
      // A doubled quote must be tested before the string ends: "a""b" reads as a"b.
      if (i < line.size() && line[i] == '"') {
        bytes += '"';
        ++i;
        continue;
      }
      break;
    }
    if (c != '\\') {
      bytes += c;
      continue;
    }
    if (i >= line.size()) Fail(file, line_number, "unterminated string");
    char e = line[i++];
    switch (e) {
      case 'n':
        bytes += '\n';
        break;
      case 't':
        bytes += '\t';
        break;
      case 'r':
        bytes += '\r';
        break;
      case 'a':
        bytes += '\a';
        break;
      case '\\':
        bytes += '\\';
        break;
      case '"':
        bytes += '"';
        break;
      case '\'':
        bytes += '\'';
        break;
      case 'x': {
        int value = 0, digits = 0;
        // Takes at most two digits, so \x41B is the byte 0x41 followed by the letter B.
        while (i < line.size() && digits < 2 && isxdigit(static_cast<unsigned char>(line[i]))) {
          value = value * 16 + std::stoi(std::string(1, line[i++]), nullptr, 16);
          ++digits;
        }
        if (digits == 0) Fail(file, line_number, "bad \\x escape");
        bytes += static_cast<char>(value);
        break;
      }
      default:
        if (e >= '0' && e <= '7') {
          int value = e - '0', digits = 1;
          // The first digit is already counted, so three are read at most: \101 gives 65.
          while (i < line.size() && digits < 3 && line[i] >= '0' && line[i] <= '7') {
            value = value * 8 + (line[i++] - '0');
            ++digits;
          }
          bytes += static_cast<char>(value);
        } else {
          Fail(file, line_number, std::string("unknown escape \\") + e);
        }
    }
  }
  // Converts the finished bytes in one go, so multi-byte characters are whole by then.
  return scriptIsUtf8_ ? win32::Utf8ToGbk(bytes) : bytes;
}

}  // namespace mfc::rc
