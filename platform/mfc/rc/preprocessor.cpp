// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/rc/preprocessor.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unordered_map>

#include "platform/mfc/rc/script.h"
#include "platform/win32/messages.h"

namespace mfc::rc {
namespace {

namespace fs = std::filesystem;

// Headers of the platform SDK that scripts conventionally include; their
// definitions are built into the compiler, so they are not looked for.
bool IsPlatformHeader(const std::string& name) {
  static const std::set<std::string> kHeaders = {
      "afxres.h",        "winres.h",         "windows.h",   "winresrc.h",  "commctrl.h",
      "richedit.h",      "afxres.rc",        "afxprint.rc", "afxolecl.rc", "afxolesv.rc",
      "l.chs/afxres.rc", "l.chs\\afxres.rc", "winuser.h",   "dlgs.h"};
  // Scripts spell these names in any case, so "AFXRES.H" must match as well.
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
  return kHeaders.count(lower) > 0;
}

// The table is filled on the first call and then shared. WIN32_RESOURCE_CONSTANTS applies the
// macro it is given to each constant, and #name turns the constant's name into the key.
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

}  // namespace

// Turns a script and its includes into one flat token list. Preprocess reads a file line by line,
// hands # lines to Directive and gives the other active lines to the tokenizer. An #include calls
// Preprocess again with the same macros, condition stack and token list, so tokens come out in the
// order of inclusion and a macro defined in a header holds for what follows it. #if expressions go
// through the Condition functions, which look names up with NameValue.
class Preprocessor::Impl {
 public:
  explicit Impl(std::vector<std::string> search_dirs) : searchDirs_(std::move(search_dirs)) {}

  void Run(const std::string& text, const std::string& path) {
    // Set before reading starts, because FindFile falls back to this directory for includes at any
    // depth.
    rcDir_ = fs::path(path).parent_path().string();
    Preprocess(text, path, /*isHeader=*/false);
    Token end;
    end.file = Intern(path);
    // The outermost Preprocess sets lastLine_ after all its includes have, so this is the last
    // line of the script itself.
    end.line = lastLine_;
    tokens_.push_back(end);
  }

  const std::vector<Token>& tokens() const { return tokens_; }
  const std::vector<std::string>& inputs() const { return inputs_; }
  const std::string& rcDir() const { return rcDir_; }

  // One open #if. Since active already takes the enclosing conditions into account, looking at the
  // top of the stack is enough.
  struct Condition {
    bool active;    // lines are taken
    bool anyTaken;  // some branch of this #if was taken
    bool parentActive;
  };

  // Elements of a std::set do not move when others are added, so the pointer stays good as long as
  // this object lives, and tokens and macros can share it.
  const std::string* Intern(const std::string& file) { return &*files_.insert(file).first; }

  bool Active() const { return conditions_.empty() || conditions_.back().active; }

  void Preprocess(const std::string& text, const std::string& path, bool is_header) {
    // Ends a chain of files that include each other without a guard; the script itself counts as
    // the first level.
    if (++includeDepth_ > 16) Fail(Intern(path), 1, "includes nested too deeply");
    inputs_.push_back(path);
    const std::string* file = Intern(path);
    // Conditions must balance within each file, so the depth on entry is compared with the depth
    // at the end.
    size_t condition_depth = conditions_.size();
    std::istringstream in(text);
    std::string raw;
    int line_number = 0;
    bool in_comment = false;
    while (std::getline(in, raw)) {
      ++line_number;
      // Tokens and errors of a continued line carry the number of its first line.
      int first_line = line_number;
      while (!raw.empty() && raw.back() == '\\') {  // line continuation
        std::string next;
        if (!std::getline(in, next)) break;
        ++line_number;
        raw.pop_back();
        raw += next;
      }
      if (!raw.empty() && raw.back() == '\r') raw.pop_back();
      // A UTF-8 byte order mark would otherwise stand before a # on the first line and hide the
      // directive.
      if (line_number == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);
      // Comments go before the test for #, so a directive inside a block comment does nothing.
      std::string line = StripComments(raw, in_comment);
      size_t start = line.find_first_not_of(" \t");
      if (start == std::string::npos) continue;
      if (line[start] == '#') {
        // Called in skipped text too, because a nested #if and its #endif must still be paired
        // there.
        Directive(line.substr(start + 1), file, first_line, path);
        continue;
      }
      // Headers give only their directives, such as macros; their other lines are declarations in
      // C and no part of the script.
      if (!Active() || is_header) continue;
      tokenizer_.Tokenize(line, file, first_line, tokens_, /*expand=*/true);
    }
    lastLine_ = line_number;
    if (conditions_.size() != condition_depth) Fail(file, line_number, "#if without #endif");
    --includeDepth_;
  }

  // Removes // and /* */ comments outside strings; inComment carries a block
  // comment over to the next line.
  static std::string StripComments(const std::string& line, bool& in_comment) {
    std::string out;
    bool in_string = false;
    for (size_t i = 0; i < line.size(); ++i) {
      char c = line[i];
      if (in_comment) {
        if (c == '*' && i + 1 < line.size() && line[i + 1] == '/') {
          in_comment = false;
          ++i;
          out += ' ';
        }
        continue;
      }
      if (in_string) {
        out += c;
        // A backslash and the character after it are copied together, so \" does not end the
        // string.
        if (c == '\\' && i + 1 < line.size()) {
          out += line[++i];
        } else if (c == '"') {
          // A doubled quote inside a string stands for a quote, so the string goes on after it.
          if (i + 1 < line.size() && line[i + 1] == '"') {
            out += line[++i];
          } else {
            in_string = false;
          }
        }
        continue;
      }
      if (c == '"') {
        in_string = true;
        out += c;
      } else if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
        break;
      } else if (c == '/' && i + 1 < line.size() && line[i + 1] == '*') {
        in_comment = true;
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
      // Built-in constants count as defined: #ifndef IDC_STATIC is false even in a script that
      // defines nothing.
      bool defined =
          macros_.count(FirstWord(rest)) > 0 || BuiltInConstants().count(FirstWord(rest));
      PushCondition(name == "ifdef" ? defined : !defined);
    } else if (name == "if") {
      // Active() comes first so that an expression in skipped text is not evaluated and cannot
      // fail.
      PushCondition(Active() && EvaluateCondition(rest, file, line));
    } else if (name == "elif") {
      if (conditions_.empty()) Fail(file, line, "#elif without #if");
      Condition& c = conditions_.back();
      // Once a branch was taken the later ones are neither evaluated nor active: of #if 1, #elif 1
      // and #else only the first gives lines.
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
      // The directives below act in active text only, so an #error or an unknown directive in a
      // skipped branch is passed over.
      return;
    } else if (name == "define") {
      std::string macro = FirstWord(rest);
      if (macro.empty()) Fail(file, line, "#define without a name");
      // Only a parenthesis right after the name makes a macro function-like; "#define A (1)" has a
      // space there and is kept.
      if (rest.size() > macro.size() && rest[macro.size()] == '(') return;  // function-like: unused
      std::string value = rest.substr(macro.size());
      // The value is kept as text and read when it is used. A second #define of the name replaces
      // the first without an error.
      macros_[macro] = Macro{value, file, line};
    } else if (name == "undef") {
      // This removes script macros only; a built-in constant of the same name still counts as
      // defined.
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
    // Read before the push, since afterwards Active() would answer for the new condition.
    bool parent = Active();
    conditions_.push_back({parent && take, take, parent});
  }

  void Pragma(const std::string& rest, const std::string* file, int line) {
    if (rest.rfind("code_page", 0) != 0) return;  // other pragmas do not concern us
    size_t open = rest.find('('), close = rest.find(')');
    if (open == std::string::npos || close == std::string::npos)
      Fail(file, line, "bad #pragma code_page");
    // The page is compared exactly as written, so spaces inside the parentheses make it
    // unsupported.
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
    // A file that is found wins over the built-in list, so a project's own afxres.h is read; only
    // a missing one is passed over.
    if (found.empty()) {
      if (IsPlatformHeader(name)) return;
      Fail(file, line, "cannot find include file " + name);
    }
    std::ifstream in(found, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    // This decides whether plain lines are kept: a ".h" gives macros only, while an included ".rc"
    // gives tokens too.
    bool is_header = fs::path(found).extension() == ".h";
    Preprocess(content.str(), found, is_header);
  }

  std::string FindFile(const std::string& written, const std::string& first_dir) {
    std::string name = written;
    std::replace(name.begin(), name.end(), '\\', '/');
    // The including file's directory comes first, then the script's, then the search directories
    // in the order given.
    std::vector<std::string> dirs = {first_dir, rcDir_};
    dirs.insert(dirs.end(), searchDirs_.begin(), searchDirs_.end());
    for (const std::string& dir : dirs) {
      fs::path candidate = fs::path(dir) / name;
      if (fs::is_regular_file(candidate)) return candidate.string();
    }
    // This pass runs only after the full relative name failed everywhere, so an exact match in a
    // late directory beats a bare file name in an early one.
    for (const std::string& dir : dirs) {  // "res\x.bmp" may have become "x.bmp"
      fs::path candidate = fs::path(dir) / fs::path(name).filename();
      if (fs::is_regular_file(candidate)) return candidate.string();
    }
    return "";
  }

  // #if expressions: defined(X), numbers, macros, ! && || == != < > <= >= + -.
  bool EvaluateCondition(const std::string& text, const std::string* file, int line) {
    std::vector<Token> tokens;
    // Names are left unexpanded so that defined(X) sees X and not its value; ConditionUnary looks
    // up the others.
    tokenizer_.Tokenize(text, file, line, tokens, /*expand=*/false);
    size_t pos = 0;
    long long value = ConditionOr(tokens, pos, file, line);
    // Tokens left over, as in "1 2", mean the text was not a single expression.
    if (pos != tokens.size()) Fail(file, line, "bad #if expression");
    return value != 0;
  }

  // The five Condition functions form a recursive descent, each calling the one that binds
  // tighter: or, and, comparison, sum, unary. All of them advance the shared pos past what they
  // have read.
  long long ConditionOr(std::vector<Token>& t, size_t& pos, const std::string* f, int l) {
    long long v = ConditionAnd(t, pos, f, l);
    while (pos < t.size() && t[pos].text == "||") {
      ++pos;
      // The right side is read even when the left already decides the result, because pos has to
      // move past it; an error there therefore still counts.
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
  // All six comparisons share one level and group from the left: "3 > 2 > 1" becomes 1 > 1 and
  // gives 0.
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
  // Groups from the left as well: "5 - 2 - 1" goes from 5 to 3 to 2.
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
    // An operator with nothing after it, as in "1 +", ends up here.
    if (pos >= t.size()) Fail(f, l, "bad #if expression");
    const Token& tok = t[pos++];
    // Takes a single operand, so "!A == 1" means (!A) == 1.
    if (tok.text == "!") return ConditionUnary(t, pos, f, l) ? 0 : 1;
    if (tok.text == "-") return -ConditionUnary(t, pos, f, l);
    if (tok.text == "(") {
      long long v = ConditionOr(t, pos, f, l);
      if (pos >= t.size() || t[pos].text != ")") Fail(f, l, "missing ) in #if");
      ++pos;
      return v;
    }
    if (tok.kind == TokenKind::Number) return tok.value;
    // Tested before other names, which would look "defined" up as a macro. The parentheses are
    // optional, but one that is opened must be closed.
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
      // A name without a numeric value counts as 0, so #if on an unknown name is simply false.
      return NameValue(tok.text, &value) ? value : 0;
    }
    Fail(f, l, "bad #if expression");
  }

  // The numeric value of a macro or built-in constant.
  bool NameValue(const std::string& name, long long* value, int depth = 0) {
    // The script's macros come before the built-in constants, so a script can give a constant its
    // own value.
    auto macro = macros_.find(name);
    if (macro != macros_.end() && depth < 32) {
      std::vector<Token> tokens;
      tokenizer_.Tokenize(macro->second.value, macro->second.file, macro->second.line, tokens,
                          false);
      size_t pos = 0;
      // "#define FLAG" alone has no number: #ifdef FLAG holds, while #if FLAG is false.
      if (tokens.empty()) return false;
      try {
        *value = ConditionSum(tokens, pos, macro->second.file, macro->second.line);
      } catch (const ScriptError&) {
        // A macro whose value is no expression, a string for instance, is not an error here; it
        // just has no number.
        return false;
      }
      // The whole value must have been read: "100 + 1" gives 101, but "1 2" leaves a token over
      // and is no number.
      return pos == tokens.size();
    }
    auto built_in = BuiltInConstants().find(name);
    if (built_in != BuiltInConstants().end()) {
      *value = built_in->second;
      return true;
    }
    return false;
  }

  std::vector<std::string> searchDirs_;
  std::string rcDir_;
  std::set<std::string> files_;
  MacroTable macros_;
  std::vector<Condition> conditions_;
  std::vector<Token> tokens_;
  std::vector<std::string> inputs_;
  int includeDepth_ = 0;
  int lastLine_ = 0;
  bool scriptIsUtf8_ = false;
  // Must stay below macros_ and scriptIsUtf8_: members are initialised in the order of
  // declaration, and this one is made from both.
  Tokenizer tokenizer_{macros_, scriptIsUtf8_};
};

Preprocessor::Preprocessor(std::vector<std::string> search_dirs)
    : impl_(std::make_unique<Impl>(std::move(search_dirs))) {}

// Defined here because deleting the Impl needs its complete type, which only this file has.
Preprocessor::~Preprocessor() = default;

void Preprocessor::Run(const std::string& text, const std::string& path) {
  impl_->Run(text, path);
}

const std::vector<Token>& Preprocessor::tokens() const {
  return impl_->tokens();
}

const std::vector<std::string>& Preprocessor::inputs() const {
  return impl_->inputs();
}

bool Preprocessor::NameValue(const std::string& name, long long* value) {
  return impl_->NameValue(name, value);
}

std::string Preprocessor::FindFile(const std::string& written) {
  // Looks from the script's own directory, even for a name written in an included file. That
  // directory is known only after Run.
  return impl_->FindFile(written, impl_->rcDir());
}

}  // namespace mfc::rc
