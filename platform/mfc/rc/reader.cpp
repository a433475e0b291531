// Reading a resource script: a small preprocessor (includes, object-like
// macros, conditionals, comments, the code-page pragma), a tokenizer, and a
// parser for the resource statements the program's script uses.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "platform/mfc/rc/script.h"
#include "platform/win32/codepage.h"
#include "platform/win32/messages.h"

namespace mfc::rc {

ScriptError::ScriptError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message),
      file_(file),
      line_(line),
      message_(message) {}

namespace {

namespace fs = std::filesystem;

enum class TokenKind { Name, Number, String, Punct, End };

struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;  // names and punctuation as written; strings decoded (GBK)
  long long value = 0;
  const std::string* file = nullptr;
  int line = 0;
};

// Headers of the platform SDK that scripts conventionally include; their
// definitions are built into the compiler, so they are not looked for.
bool IsPlatformHeader(const std::string& name) {
  static const std::set<std::string> kHeaders = {
      "afxres.h",        "winres.h",         "windows.h",   "winresrc.h",  "commctrl.h",
      "richedit.h",      "afxres.rc",        "afxprint.rc", "afxolecl.rc", "afxolesv.rc",
      "l.chs/afxres.rc", "l.chs\\afxres.rc", "winuser.h",   "dlgs.h"};
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
  return kHeaders.count(lower) > 0;
}

const std::unordered_map<std::string, long long>& BuiltInConstants() {
  static const std::unordered_map<std::string, long long> constants = [] {
    std::unordered_map<std::string, long long> table;
#define RC_ADD_CONSTANT(name, value) table[#name] = static_cast<long long>(value);
    WIN32_RESOURCE_CONSTANTS(RC_ADD_CONSTANT)
#undef RC_ADD_CONSTANT
    table["IDC_STATIC"] = -1;
    return table;
  }();
  return constants;
}

class Reader {
 public:
  Reader(std::vector<std::string> searchDirs) : searchDirs_(std::move(searchDirs)) {}

  Script Run(const std::string& text, const std::string& path) {
    rcDir_ = fs::path(path).parent_path().string();
    Preprocess(text, path, /*isHeader=*/false);
    Token end;
    end.file = Intern(path);
    end.line = lastLine_;
    tokens_.push_back(end);
    ParseStatements();
    return std::move(script_);
  }

 private:
  // ---- preprocessing -------------------------------------------------------

  struct Condition {
    bool active;    // lines are taken
    bool anyTaken;  // some branch of this #if was taken
    bool parentActive;
  };

  const std::string* Intern(const std::string& file) { return &*files_.insert(file).first; }

  [[noreturn]] void Fail(const std::string* file, int line, const std::string& message) {
    throw ScriptError(file ? *file : std::string("?"), line, message);
  }
  [[noreturn]] void Fail(const Token& at, const std::string& message) {
    Fail(at.file, at.line, message);
  }

  bool Active() const { return conditions_.empty() || conditions_.back().active; }

  void Preprocess(const std::string& text, const std::string& path, bool isHeader) {
    if (++includeDepth_ > 16) Fail(Intern(path), 1, "includes nested too deeply");
    script_.inputs.push_back(path);
    const std::string* file = Intern(path);
    size_t conditionDepth = conditions_.size();
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    bool inComment = false;
    while (std::getline(in, raw)) {
      ++lineNumber;
      int firstLine = lineNumber;
      while (!raw.empty() && raw.back() == '\\') {  // line continuation
        std::string next;
        if (!std::getline(in, next)) break;
        ++lineNumber;
        raw.pop_back();
        raw += next;
      }
      if (!raw.empty() && raw.back() == '\r') raw.pop_back();
      if (lineNumber == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);
      std::string line = StripComments(raw, inComment);
      size_t start = line.find_first_not_of(" \t");
      if (start == std::string::npos) continue;
      if (line[start] == '#') {
        Directive(line.substr(start + 1), file, firstLine, path);
        continue;
      }
      if (!Active() || isHeader) continue;
      Tokenize(line, file, firstLine, tokens_, /*expand=*/true);
    }
    lastLine_ = lineNumber;
    if (conditions_.size() != conditionDepth) Fail(file, lineNumber, "#if without #endif");
    --includeDepth_;
  }

  // Removes // and /* */ comments outside strings; inComment carries a block
  // comment over to the next line.
  static std::string StripComments(const std::string& line, bool& inComment) {
    std::string out;
    bool inString = false;
    for (size_t i = 0; i < line.size(); ++i) {
      char c = line[i];
      if (inComment) {
        if (c == '*' && i + 1 < line.size() && line[i + 1] == '/') {
          inComment = false;
          ++i;
          out += ' ';
        }
        continue;
      }
      if (inString) {
        out += c;
        if (c == '\\' && i + 1 < line.size()) {
          out += line[++i];
        } else if (c == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            out += line[++i];
          } else {
            inString = false;
          }
        }
        continue;
      }
      if (c == '"') {
        inString = true;
        out += c;
      } else if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
        break;
      } else if (c == '/' && i + 1 < line.size() && line[i + 1] == '*') {
        inComment = true;
        ++i;
      } else {
        out += c;
      }
    }
    return out;
  }

  void Directive(const std::string& body, const std::string* file, int line,
                 const std::string& path) {
    std::istringstream in(body);
    std::string name;
    in >> name;
    std::string rest;
    std::getline(in, rest);
    size_t s = rest.find_first_not_of(" \t");
    rest = s == std::string::npos ? "" : rest.substr(s);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.pop_back();

    if (name == "ifdef" || name == "ifndef") {
      bool defined =
          macros_.count(FirstWord(rest)) > 0 || BuiltInConstants().count(FirstWord(rest));
      PushCondition(name == "ifdef" ? defined : !defined);
    } else if (name == "if") {
      PushCondition(Active() && EvaluateCondition(rest, file, line));
    } else if (name == "elif") {
      if (conditions_.empty()) Fail(file, line, "#elif without #if");
      Condition& c = conditions_.back();
      bool take = c.parentActive && !c.anyTaken && EvaluateCondition(rest, file, line);
      c.active = take;
      c.anyTaken = c.anyTaken || take;
    } else if (name == "else") {
      if (conditions_.empty()) Fail(file, line, "#else without #if");
      Condition& c = conditions_.back();
      c.active = c.parentActive && !c.anyTaken;
      c.anyTaken = true;
    } else if (name == "endif") {
      if (conditions_.empty()) Fail(file, line, "#endif without #if");
      conditions_.pop_back();
    } else if (!Active()) {
      return;
    } else if (name == "define") {
      std::string macro = FirstWord(rest);
      if (macro.empty()) Fail(file, line, "#define without a name");
      if (rest.size() > macro.size() && rest[macro.size()] == '(') return;  // function-like: unused
      std::string value = rest.substr(macro.size());
      macros_[macro] = Macro{value, file, line};
    } else if (name == "undef") {
      macros_.erase(FirstWord(rest));
    } else if (name == "include") {
      Include(rest, file, line, path);
    } else if (name == "pragma") {
      Pragma(rest, file, line);
    } else if (name == "error") {
      Fail(file, line, "#error " + rest);
    } else if (name != "line") {
      Fail(file, line, "unknown directive #" + name);
    }
  }

  static std::string FirstWord(const std::string& text) {
    size_t end = 0;
    while (end < text.size() &&
           (isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
      ++end;
    return text.substr(0, end);
  }

  void PushCondition(bool take) {
    bool parent = Active();
    conditions_.push_back({parent && take, take, parent});
  }

  void Pragma(const std::string& rest, const std::string* file, int line) {
    if (rest.rfind("code_page", 0) != 0) return;  // other pragmas do not concern us
    size_t open = rest.find('('), close = rest.find(')');
    if (open == std::string::npos || close == std::string::npos)
      Fail(file, line, "bad #pragma code_page");
    std::string page = rest.substr(open + 1, close - open - 1);
    if (page == "65001") {
      scriptIsUtf8_ = true;
    } else if (page == "936" || page == "DEFAULT") {
      scriptIsUtf8_ = false;
    } else {
      Fail(file, line, "unsupported code page " + page);
    }
  }

  void Include(const std::string& rest, const std::string* file, int line,
               const std::string& includer) {
    if (rest.size() < 2 || (rest[0] != '"' && rest[0] != '<')) Fail(file, line, "bad #include");
    char close = rest[0] == '"' ? '"' : '>';
    size_t end = rest.find(close, 1);
    if (end == std::string::npos) Fail(file, line, "bad #include");
    std::string name = rest.substr(1, end - 1);
    std::string found = FindFile(name, fs::path(includer).parent_path().string());
    if (found.empty()) {
      if (IsPlatformHeader(name)) return;
      Fail(file, line, "cannot find include file " + name);
    }
    std::ifstream in(found, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    bool isHeader = fs::path(found).extension() == ".h";
    Preprocess(content.str(), found, isHeader);
  }

  std::string FindFile(const std::string& written, const std::string& firstDir) {
    std::string name = written;
    std::replace(name.begin(), name.end(), '\\', '/');
    std::vector<std::string> dirs = {firstDir, rcDir_};
    dirs.insert(dirs.end(), searchDirs_.begin(), searchDirs_.end());
    for (const std::string& dir : dirs) {
      fs::path candidate = fs::path(dir) / name;
      if (fs::is_regular_file(candidate)) return candidate.string();
    }
    for (const std::string& dir : dirs) {  // "res\x.bmp" may have become "x.bmp"
      fs::path candidate = fs::path(dir) / fs::path(name).filename();
      if (fs::is_regular_file(candidate)) return candidate.string();
    }
    return "";
  }

  // #if expressions: defined(X), numbers, macros, ! && || == != < > <= >= + -.
  bool EvaluateCondition(const std::string& text, const std::string* file, int line) {
    std::vector<Token> tokens;
    Tokenize(text, file, line, tokens, /*expand=*/false);
    size_t pos = 0;
    long long value = ConditionOr(tokens, pos, file, line);
    if (pos != tokens.size()) Fail(file, line, "bad #if expression");
    return value != 0;
  }

  long long ConditionOr(std::vector<Token>& t, size_t& pos, const std::string* f, int l) {
    long long v = ConditionAnd(t, pos, f, l);
    while (pos < t.size() && t[pos].text == "||") {
      ++pos;
      long long r = ConditionAnd(t, pos, f, l);
      v = (v || r) ? 1 : 0;
    }
    return v;
  }
  long long ConditionAnd(std::vector<Token>& t, size_t& pos, const std::string* f, int l) {
    long long v = ConditionCompare(t, pos, f, l);
    while (pos < t.size() && t[pos].text == "&&") {
      ++pos;
      long long r = ConditionCompare(t, pos, f, l);
      v = (v && r) ? 1 : 0;
    }
    return v;
  }
  long long ConditionCompare(std::vector<Token>& t, size_t& pos, const std::string* f, int l) {
    long long v = ConditionSum(t, pos, f, l);
    while (pos < t.size() && t[pos].kind == TokenKind::Punct &&
           (t[pos].text == "==" || t[pos].text == "!=" || t[pos].text == "<" ||
            t[pos].text == ">" || t[pos].text == "<=" || t[pos].text == ">=")) {
      std::string op = t[pos++].text;
      long long r = ConditionSum(t, pos, f, l);
      v = op == "=="   ? v == r
          : op == "!=" ? v != r
          : op == "<"  ? v < r
          : op == ">"  ? v > r
          : op == "<=" ? v <= r
                       : v >= r;
    }
    return v;
  }
  long long ConditionSum(std::vector<Token>& t, size_t& pos, const std::string* f, int l) {
    long long v = ConditionUnary(t, pos, f, l);
    while (pos < t.size() && (t[pos].text == "+" || t[pos].text == "-")) {
      bool plus = t[pos++].text == "+";
      long long r = ConditionUnary(t, pos, f, l);
      v = plus ? v + r : v - r;
    }
    return v;
  }
  long long ConditionUnary(std::vector<Token>& t, size_t& pos, const std::string* f, int l) {
    if (pos >= t.size()) Fail(f, l, "bad #if expression");
    const Token& tok = t[pos++];
    if (tok.text == "!") return ConditionUnary(t, pos, f, l) ? 0 : 1;
    if (tok.text == "-") return -ConditionUnary(t, pos, f, l);
    if (tok.text == "(") {
      long long v = ConditionOr(t, pos, f, l);
      if (pos >= t.size() || t[pos].text != ")") Fail(f, l, "missing ) in #if");
      ++pos;
      return v;
    }
    if (tok.kind == TokenKind::Number) return tok.value;
    if (tok.kind == TokenKind::Name && tok.text == "defined") {
      bool paren = pos < t.size() && t[pos].text == "(";
      if (paren) ++pos;
      if (pos >= t.size() || t[pos].kind != TokenKind::Name) Fail(f, l, "bad defined()");
      bool defined = macros_.count(t[pos].text) > 0 || BuiltInConstants().count(t[pos].text) > 0;
      ++pos;
      if (paren) {
        if (pos >= t.size() || t[pos].text != ")") Fail(f, l, "bad defined()");
        ++pos;
      }
      return defined ? 1 : 0;
    }
    if (tok.kind == TokenKind::Name) {
      long long value = 0;
      return NameValue(tok.text, &value) ? value : 0;
    }
    Fail(f, l, "bad #if expression");
  }

  // The numeric value of a macro or built-in constant.
  bool NameValue(const std::string& name, long long* value, int depth = 0) {
    auto macro = macros_.find(name);
    if (macro != macros_.end() && depth < 32) {
      std::vector<Token> tokens;
      Tokenize(macro->second.value, macro->second.file, macro->second.line, tokens, false);
      size_t pos = 0;
      if (tokens.empty()) return false;
      try {
        *value = ConditionSum(tokens, pos, macro->second.file, macro->second.line);
      } catch (const ScriptError&) {
        return false;
      }
      return pos == tokens.size();
    }
    auto builtIn = BuiltInConstants().find(name);
    if (builtIn != BuiltInConstants().end()) {
      *value = builtIn->second;
      return true;
    }
    return false;
  }

  // ---- tokens ----------------------------------------------------------------

  void Tokenize(const std::string& line, const std::string* file, int lineNumber,
                std::vector<Token>& out, bool expand, int depth = 0) {
    size_t i = 0;
    auto make = [&](TokenKind kind, std::string text) {
      Token t;
      t.kind = kind;
      t.text = std::move(text);
      t.file = file;
      t.line = lineNumber;
      return t;
    };
    while (i < line.size()) {
      unsigned char c = line[i];
      if (c == ' ' || c == '\t' || c == '\r' || c == '\f') {
        ++i;
      } else if (isalpha(c) || c == '_') {
        size_t start = i;
        while (i < line.size() && (isalnum(static_cast<unsigned char>(line[i])) || line[i] == '_'))
          ++i;
        std::string name = line.substr(start, i - start);
        if (name == "L" && i < line.size() && line[i] == '"') continue;  // wide string prefix
        auto macro = macros_.find(name);
        if (expand && macro != macros_.end() && depth < 32) {
          Tokenize(macro->second.value, file, lineNumber, out, true, depth + 1);
        } else {
          out.push_back(make(TokenKind::Name, name));
        }
      } else if (isdigit(c)) {
        size_t start = i;
        while (i < line.size() && isalnum(static_cast<unsigned char>(line[i]))) ++i;
        std::string digits = line.substr(start, i - start);
        while (!digits.empty() && (digits.back() == 'L' || digits.back() == 'l' ||
                                   digits.back() == 'U' || digits.back() == 'u')) {
          digits.pop_back();
        }
        char* end = nullptr;
        long long value = std::strtoll(digits.c_str(), &end, 0);
        if (digits.empty() || *end != '\0')
          Fail(file, lineNumber, "bad number " + line.substr(start, i - start));
        Token t = make(TokenKind::Number, digits);
        t.value = value;
        out.push_back(t);
      } else if (c == '"') {
        out.push_back(make(TokenKind::String, ReadString(line, i, file, lineNumber)));
      } else {
        static const char* kTwo[] = {"==", "!=", "&&", "||", "<=", ">="};
        std::string two = line.substr(i, 2);
        bool isTwo = std::find(std::begin(kTwo), std::end(kTwo), two) != std::end(kTwo);
        out.push_back(make(TokenKind::Punct, isTwo ? two : std::string(1, c)));
        i += isTwo ? 2 : 1;
      }
    }
  }

  // A quoted string with C escapes and "" for a quote, converted to GBK.
  std::string ReadString(const std::string& line, size_t& i, const std::string* file,
                         int lineNumber) {
    std::string bytes;
    ++i;  // opening quote
    while (true) {
      if (i >= line.size()) Fail(file, lineNumber, "unterminated string");
      char c = line[i++];
      if (c == '"') {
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
      if (i >= line.size()) Fail(file, lineNumber, "unterminated string");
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
          while (i < line.size() && digits < 2 && isxdigit(static_cast<unsigned char>(line[i]))) {
            value = value * 16 + std::stoi(std::string(1, line[i++]), nullptr, 16);
            ++digits;
          }
          if (digits == 0) Fail(file, lineNumber, "bad \\x escape");
          bytes += static_cast<char>(value);
          break;
        }
        default:
          if (e >= '0' && e <= '7') {
            int value = e - '0', digits = 1;
            while (i < line.size() && digits < 3 && line[i] >= '0' && line[i] <= '7') {
              value = value * 8 + (line[i++] - '0');
              ++digits;
            }
            bytes += static_cast<char>(value);
          } else {
            Fail(file, lineNumber, std::string("unknown escape \\") + e);
          }
      }
    }
    return scriptIsUtf8_ ? win32::Utf8ToGbk(bytes) : bytes;
  }

  // ---- statements ------------------------------------------------------------

  const Token& Peek() const { return tokens_[pos_]; }
  const Token& Next() {
    const Token& t = tokens_[pos_];
    if (t.kind != TokenKind::End) ++pos_;
    return t;
  }
  bool IsName(const Token& t, const char* name) const {
    return t.kind == TokenKind::Name && t.text == name;
  }
  bool PeekPunct(const char* p) const {
    return Peek().kind == TokenKind::Punct && Peek().text == p;
  }
  void Expect(const char* p) {
    if (!PeekPunct(p)) Fail(Peek(), std::string("expected '") + p + "'");
    Next();
  }
  bool Accept(const char* p) {
    if (!PeekPunct(p)) return false;
    Next();
    return true;
  }
  void ExpectBegin() {
    if (IsName(Peek(), "BEGIN") || PeekPunct("{")) {
      Next();
      return;
    }
    Fail(Peek(), "expected BEGIN");
  }
  bool AcceptEnd() {
    if (IsName(Peek(), "END") || PeekPunct("}")) {
      Next();
      return true;
    }
    if (Peek().kind == TokenKind::End) Fail(Peek(), "missing END");
    return false;
  }
  std::string ExpectString() {
    if (Peek().kind != TokenKind::String) Fail(Peek(), "expected a quoted text");
    return Next().text;
  }

  // Numeric expressions: | & + - * / ~ and parentheses over numbers and names.
  long long Expression() {
    long long v = Term();
    while (PeekPunct("|") || PeekPunct("+") || PeekPunct("-") || PeekPunct("&")) {
      std::string op = Next().text;
      long long r = Term();
      v = op == "|" ? (v | r) : op == "+" ? v + r : op == "-" ? v - r : (v & r);
    }
    return v;
  }
  long long Term() {
    long long v = Factor();
    while (PeekPunct("*") || PeekPunct("/")) {
      bool mul = Next().text == "*";
      long long r = Factor();
      if (!mul && r == 0) Fail(Peek(), "division by zero");
      v = mul ? v * r : v / r;
    }
    return v;
  }
  long long Factor() {
    const Token& t = Next();
    if (t.kind == TokenKind::Number) return t.value;
    if (t.kind == TokenKind::Punct && t.text == "(") {
      long long v = Expression();
      Expect(")");
      return v;
    }
    if (t.kind == TokenKind::Punct && t.text == "-") return -Factor();
    if (t.kind == TokenKind::Punct && t.text == "~") return ~Factor();
    if (t.kind == TokenKind::Name) {
      long long value = 0;
      if (NameValue(t.text, &value)) return value;
      Fail(t, "undefined identifier " + t.text);
    }
    Fail(t, "expected a number");
  }

  // A style: operands joined by |, where "NOT x" removes x from what the
  // statement's defaults and the earlier operands set.
  DWORD Style(DWORD value) {
    do {
      if (IsName(Peek(), "NOT")) {
        Next();
        value &= ~static_cast<DWORD>(Factor());
      } else {
        value |= static_cast<DWORD>(Term());
      }
    } while (Accept("|"));
    return value;
  }

  int Int() { return static_cast<int>(Expression()); }

  void SkipMemoryOptions() {
    static const std::set<std::string> kOptions = {"DISCARDABLE", "MOVEABLE", "FIXED",
                                                   "PURE",        "IMPURE",   "PRELOAD",
                                                   "LOADONCALL",  "SHARED",   "NONSHARED"};
    while (Peek().kind == TokenKind::Name && kOptions.count(Peek().text)) Next();
  }

  void SkipBlock() {
    while (!(IsName(Peek(), "BEGIN") || PeekPunct("{"))) {
      if (Peek().kind == TokenKind::End) Fail(Peek(), "missing BEGIN");
      Next();
    }
    Next();
    int depth = 1;
    while (depth > 0) {
      if (Peek().kind == TokenKind::End) Fail(Peek(), "missing END");
      const Token& t = Next();
      if (IsName(t, "BEGIN") || (t.kind == TokenKind::Punct && t.text == "{")) ++depth;
      if (IsName(t, "END") || (t.kind == TokenKind::Punct && t.text == "}")) --depth;
    }
  }

  void ParseStatements() {
    while (Peek().kind != TokenKind::End) {
      const Token& first = Peek();
      if (IsName(first, "LANGUAGE")) {
        Next();
        Expression();
        Expect(",");
        Expression();
        continue;
      }
      if (IsName(first, "STRINGTABLE")) {
        Next();
        StringTable();
        continue;
      }
      UINT id = static_cast<UINT>(Expression());
      const Token& type = Next();
      if (type.kind != TokenKind::Name) Fail(type, "expected a resource type");
      if (type.text == "DIALOG" || type.text == "DIALOGEX") {
        DialogStatement(id);
      } else if (type.text == "MENU") {
        MenuStatement(id);
      } else if (type.text == "TOOLBAR") {
        ToolbarStatement(id);
      } else if (type.text == "BITMAP") {
        ImageStatement(id, ImageKind::Bitmap);
      } else if (type.text == "ICON") {
        ImageStatement(id, ImageKind::Icon);
      } else if (type.text == "CURSOR") {
        ImageStatement(id, ImageKind::Cursor);
      } else if (type.text == "DLGINIT") {
        DialogInitStatement(id);
      } else if (type.text == "ACCELERATORS" || type.text == "VERSIONINFO" ||
                 type.text == "TEXTINCLUDE" || type.text == "DESIGNINFO" ||
                 type.text == "GUIDELINES" || type.text == "AFX_DIALOG_LAYOUT") {
        SkipBlock();  // resources the program never loads
      } else {
        Fail(type, "unknown resource type " + type.text);
      }
    }
  }

  void DialogStatement(UINT id) {
    Dialog dialog;
    dialog.id = id;
    SkipMemoryOptions();
    dialog.x = Int();
    Expect(",");
    dialog.y = Int();
    Expect(",");
    dialog.cx = Int();
    Expect(",");
    dialog.cy = Int();
    if (Accept(",")) Int();  // help identifier
    bool captionGiven = false, fontGiven = false;
    DWORD style = WS_POPUP | WS_BORDER | WS_SYSMENU;
    while (!(IsName(Peek(), "BEGIN") || PeekPunct("{"))) {
      const Token& option = Next();
      if (IsName(option, "STYLE")) {
        style = Style(0);
      } else if (IsName(option, "EXSTYLE")) {
        dialog.exStyle = Style(0);
      } else if (IsName(option, "CAPTION")) {
        dialog.caption = ExpectString();
        captionGiven = true;
      } else if (IsName(option, "FONT")) {
        dialog.pointSize = Int();
        Expect(",");
        dialog.face = ExpectString();
        if (Accept(",")) {
          dialog.weight = Int();
          if (Accept(",")) {
            dialog.italic = Int() != 0;
            if (Accept(",")) Int();  // character set
          }
        }
        fontGiven = true;
      } else if (IsName(option, "MENU") || IsName(option, "CLASS")) {
        Next();
      } else if (IsName(option, "LANGUAGE")) {
        Expression();
        Expect(",");
        Expression();
      } else if (IsName(option, "CHARACTERISTICS") || IsName(option, "VERSION")) {
        Expression();
      } else {
        Fail(option, "unknown dialog option " + option.text);
      }
    }
    if (fontGiven) style |= DS_SETFONT;
    if (captionGiven) style |= WS_CAPTION;
    dialog.style = style;
    ExpectBegin();
    while (!AcceptEnd()) dialog.controls.push_back(ControlStatement());
    script_.dialogs.push_back(std::move(dialog));
  }

  struct ControlKind {
    const char* keyword;
    const char* className;
    DWORD defaultStyle;
    bool hasText;
  };

  static const ControlKind* FindControlKind(const std::string& keyword) {
    static const ControlKind kKinds[] = {
        {"LTEXT", "Static", SS_LEFT | WS_GROUP, true},
        {"CTEXT", "Static", SS_CENTER | WS_GROUP, true},
        {"RTEXT", "Static", SS_RIGHT | WS_GROUP, true},
        {"PUSHBUTTON", "Button", BS_PUSHBUTTON | WS_TABSTOP, true},
        {"DEFPUSHBUTTON", "Button", BS_DEFPUSHBUTTON | WS_TABSTOP, true},
        {"CHECKBOX", "Button", BS_CHECKBOX | WS_TABSTOP, true},
        {"AUTOCHECKBOX", "Button", BS_AUTOCHECKBOX | WS_TABSTOP, true},
        {"STATE3", "Button", BS_3STATE | WS_TABSTOP, true},
        {"AUTO3STATE", "Button", BS_AUTO3STATE | WS_TABSTOP, true},
        {"RADIOBUTTON", "Button", BS_RADIOBUTTON, true},
        {"AUTORADIOBUTTON", "Button", BS_AUTORADIOBUTTON, true},
        {"GROUPBOX", "Button", BS_GROUPBOX, true},
        {"EDITTEXT", "Edit", ES_LEFT | WS_BORDER | WS_TABSTOP, false},
        {"LISTBOX", "ListBox", LBS_NOTIFY | WS_BORDER, false},
        {"COMBOBOX", "ComboBox", CBS_SIMPLE | WS_TABSTOP, false},
        {"SCROLLBAR", "ScrollBar", 0, false},
    };
    for (const ControlKind& kind : kKinds) {
      if (keyword == kind.keyword) return &kind;
    }
    return nullptr;
  }

  // The text of a control: a quoted text, or a resource number for pictures.
  void ControlText(Control& control) {
    if (Peek().kind == TokenKind::String) {
      control.text = Next().text;
    } else {
      control.ordinal = Int();
    }
  }

  void Rectangle(Control& control) {
    control.x = Int();
    Expect(",");
    control.y = Int();
    Expect(",");
    control.cx = Int();
    Expect(",");
    control.cy = Int();
  }

  Control ControlStatement() {
    const Token& keyword = Next();
    if (keyword.kind != TokenKind::Name) Fail(keyword, "expected a control statement");
    Control control;
    const DWORD base = WS_CHILD | WS_VISIBLE;
    if (keyword.text == "CONTROL") {
      ControlText(control);
      Expect(",");
      control.id = Int();
      Expect(",");
      control.className = CanonicalClass(keyword, ExpectString());
      Expect(",");
      control.style = Style(base);
      Expect(",");
      Rectangle(control);
      if (Accept(",")) {
        control.exStyle = Style(0);
        if (Accept(",")) Int();
      }
      return control;
    }
    if (keyword.text == "ICON") {
      ControlText(control);
      Expect(",");
      control.id = Int();
      Expect(",");
      control.x = Int();
      Expect(",");
      control.y = Int();
      control.className = "Static";
      control.style = base | SS_ICON;
      if (Accept(",")) {
        control.cx = Int();
        Expect(",");
        control.cy = Int();
        if (Accept(",")) {
          control.style = Style(control.style);
          if (Accept(",")) control.exStyle = Style(0);
        }
      }
      return control;
    }
    const ControlKind* kind = FindControlKind(keyword.text);
    if (!kind) Fail(keyword, "unknown control statement " + keyword.text);
    control.className = kind->className;
    if (kind->hasText) {
      ControlText(control);
      Expect(",");
    }
    control.id = Int();
    Expect(",");
    Rectangle(control);
    control.style = base | kind->defaultStyle;
    if (Accept(",")) {
      control.style = Style(control.style);
      if (Accept(",")) control.exStyle = Style(0);
    }
    return control;
  }

  std::string CanonicalClass(const Token& at, const std::string& written) {
    static const std::map<std::string, std::string> kClasses = {
        {"static", "Static"},
        {"button", "Button"},
        {"edit", "Edit"},
        {"listbox", "ListBox"},
        {"combobox", "ComboBox"},
        {"syslistview32", "SysListView32"},
        {"msctls_updown32", "msctls_updown32"},
        {"richedit20a", "RichEdit20A"},
        {"richedit", "RichEdit20A"},
        {"richedit20w", "RichEdit20A"},
        {"scrollbar", "ScrollBar"}};
    std::string lower = written;
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    auto found = kClasses.find(lower);
    if (found == kClasses.end()) Fail(at, "unknown control class \"" + written + "\"");
    return found->second;
  }

  void StringTable() {
    SkipMemoryOptions();
    ExpectBegin();
    while (!AcceptEnd()) {
      StringEntry entry;
      entry.id = static_cast<UINT>(Expression());
      Accept(",");
      entry.text = ExpectString();
      script_.strings.push_back(std::move(entry));
    }
  }

  void MenuStatement(UINT id) {
    Menu menu;
    menu.id = id;
    SkipMemoryOptions();
    MenuItems(menu, 0);
    script_.menus.push_back(std::move(menu));
  }

  void MenuItems(Menu& menu, int depth) {
    static const std::set<std::string> kFlags = {"GRAYED",       "INACTIVE",  "CHECKED",
                                                 "MENUBARBREAK", "MENUBREAK", "HELP"};
    ExpectBegin();
    while (!AcceptEnd()) {
      const Token& keyword = Next();
      MenuItem item;
      item.depth = depth;
      if (IsName(keyword, "POPUP")) {
        item.text = ExpectString();
        item.popup = true;
        while (Accept(",")) Next();
        menu.items.push_back(item);
        MenuItems(menu, depth + 1);
        continue;
      }
      if (!IsName(keyword, "MENUITEM")) Fail(keyword, "expected MENUITEM or POPUP");
      if (IsName(Peek(), "SEPARATOR")) {
        Next();
        item.separator = true;
      } else {
        item.text = ExpectString();
        Expect(",");
        item.id = static_cast<UINT>(Expression());
        while (Accept(",")) {
          if (Peek().kind != TokenKind::Name || !kFlags.count(Peek().text))
            Fail(Peek(), "unknown menu flag");
          Next();
        }
      }
      menu.items.push_back(item);
    }
  }

  void ToolbarStatement(UINT id) {
    Toolbar toolbar;
    toolbar.id = id;
    SkipMemoryOptions();
    toolbar.buttonWidth = Int();
    Expect(",");
    toolbar.buttonHeight = Int();
    ExpectBegin();
    while (!AcceptEnd()) {
      const Token& keyword = Next();
      if (IsName(keyword, "BUTTON")) {
        toolbar.commands.push_back(static_cast<UINT>(Expression()));
      } else if (IsName(keyword, "SEPARATOR")) {
        toolbar.commands.push_back(0);
      } else {
        Fail(keyword, "expected BUTTON or SEPARATOR");
      }
    }
    script_.toolbars.push_back(std::move(toolbar));
  }

  void ImageStatement(UINT id, ImageKind kind) {
    SkipMemoryOptions();
    const Token& at = Peek();
    std::string name = ExpectString();
    std::string found = FindFile(name, rcDir_);
    if (found.empty()) Fail(at, "cannot find image file " + name);
    script_.images.push_back({id, kind, found});
    script_.inputs.push_back(found);
  }

  // The standard DLGINIT data: for each control its identifier, the message,
  // the byte length as a double word, then the bytes; a zero word ends it.
  void DialogInitStatement(UINT id) {
    SkipMemoryOptions();
    const Token& at = Peek();
    ExpectBegin();
    std::string bytes;
    while (!AcceptEnd()) {
      if (Peek().kind == TokenKind::String) {
        bytes += Next().text;
      } else {
        long long word = Expression();
        bytes += static_cast<char>(word & 0xFF);
        bytes += static_cast<char>((word >> 8) & 0xFF);
      }
      Accept(",");
    }
    size_t pos = 0;
    auto word = [&](size_t at2) {
      return static_cast<unsigned>(static_cast<unsigned char>(bytes[at2])) |
             (static_cast<unsigned>(static_cast<unsigned char>(bytes[at2 + 1])) << 8);
    };
    while (pos + 2 <= bytes.size()) {
      unsigned control = word(pos);
      if (control == 0) return;
      if (pos + 8 > bytes.size()) Fail(at, "DLGINIT data cut short");
      unsigned message = word(pos + 2);
      size_t length = word(pos + 4) | (static_cast<size_t>(word(pos + 6)) << 16);
      pos += 8;
      if (pos + length > bytes.size()) Fail(at, "DLGINIT data cut short");
      std::string text = bytes.substr(pos, length);
      text = text.substr(0, text.find('\0'));
      pos += length;
      script_.initItems.push_back(
          {id, static_cast<int>(static_cast<short>(control)), message, text});
    }
  }

  struct Macro {
    std::string value;
    const std::string* file;
    int line;
  };

  std::vector<std::string> searchDirs_;
  std::string rcDir_;
  std::set<std::string> files_;
  std::unordered_map<std::string, Macro> macros_;
  std::vector<Condition> conditions_;
  std::vector<Token> tokens_;
  size_t pos_ = 0;
  int includeDepth_ = 0;
  int lastLine_ = 0;
  bool scriptIsUtf8_ = false;
  Script script_;
};

}  // namespace

Script ReadScriptText(const std::string& text, const std::string& virtualPath,
                      const std::vector<std::string>& searchDirs) {
  return Reader(searchDirs).Run(text, virtualPath);
}

Script ReadScript(const std::string& path, const std::vector<std::string>& searchDirs) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ScriptError(path, 0, "cannot open the script");
  std::stringstream content;
  content << in.rdbuf();
  return ReadScriptText(content.str(), path, searchDirs);
}

}  // namespace mfc::rc
