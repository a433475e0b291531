// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/app/session_file.h"

#include <charconv>
#include <cstring>

#include "platform/win32/codepage.h"

namespace session {
namespace {

constexpr std::string_view kHeader = "mathloom-session ";

// Checks the whole text strictly, one character per round; empty text passes.
bool ValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the length: 0xE4 >> 4 is 14, so three bytes. A stray
    // continuation byte (0x80 to 0xBF) or 0xF8 and above gives 0 and is refused.
    size_t length = lead < 0x80         ? 1
                    : (lead >> 5) == 6  ? 2
                    : (lead >> 4) == 14 ? 3
                    : (lead >> 3) == 30 ? 4
                                        : 0;
    if (length == 0 || i + length > text.size()) return false;
    // 0xC0 and 0xC1 could only spell characters below 0x80, which must take one byte.
    if (length == 2 && lead < 0xC2) return false;
    for (size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    if (length == 3) {
      const unsigned char second = static_cast<unsigned char>(text[i + 1]);
      // After 0xE0 a low second byte is an overlong form; after 0xED a high one is a surrogate,
      // U+D800 to U+DFFF.
      if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0)) return false;
    }
    if (length == 4) {
      const unsigned char second = static_cast<unsigned char>(text[i + 1]);
      // Refuses overlong forms after 0xF0 and values above U+10FFFF.
      if (lead > 0xF4 || (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90))
        return false;
    }
    i += length;
  }
  return true;
}

// Keeps a value on one line and free of raw tabs. The conversion must come first: the second byte
// of a GBK character can be 0x5C, the backslash, whereas in UTF-8 that byte is always a real
// backslash.
std::string Escape(std::string_view gbk) {
  const std::string utf8 = win32::GbkToUtf8(gbk);
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The GBK text of an escaped UTF-8 value; false for a bad escape or a
// character the program's code page lacks.
bool Unescape(std::string_view value, std::string* gbk) {
  std::string utf8;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\') {
      // Escape never leaves a raw tab, so one here, such as a second tab in a matrix line, means a
      // malformed value.
      if (value[i] == '\t') return false;
      utf8 += value[i];
      continue;
    }
    // A backslash at the very end has nothing to escape.
    if (++i == value.size()) return false;
    switch (value[i]) {
      case '\\':
        utf8 += '\\';
        break;
      case 'n':
        utf8 += '\n';
        break;
      case 'r':
        utf8 += '\r';
        break;
      case 't':
        utf8 += '\t';
        break;
      default:
        return false;
    }
  }
  *gbk = win32::Utf8ToGbk(utf8);
  // A character the code page lacks does not survive the way there and back, so the comparison
  // exposes it.
  return win32::GbkToUtf8(*gbk) == utf8;
}

// Accepts a whole decimal number within low to high; nine characters at most always fit an int. On
// failure *value is left untouched, so a field keeps its unset mark.
bool ReadInt(std::string_view text, int low, int high, int* value) {
  if (text.empty() || text.size() > 9) return false;
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || number < low || number > high)
    return false;
  *value = number;
  return true;
}

// Splits off the first space-separated word.
std::string_view TakeWord(std::string_view& rest) {
  // "3 4 A" gives "3" and leaves "4 A". Without a space the whole text is the word and the rest
  // becomes empty, so a further number is then refused by ReadInt.
  const size_t space = rest.find(' ');
  std::string_view word = rest.substr(0, space);
  rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
  return word;
}

// Adds one line to s and returns false for an unknown key, a bad value or a repeat of a key
// allowed once. s may be partly changed by then.
bool ReadLine(std::string_view line, Session& s, bool& keep) {
  std::string_view rest = line;
  const std::string_view key = TakeWord(rest);
  if (key == "keep") {
    if (!rest.empty() || keep) return false;
    keep = true;
    return true;
  }
  if (line.size() == key.size()) return false;  // every other key has a value
  // A negative field means not read yet, so a second line with the same key fails; angle and
  // pictures work alike.
  if (key == "page") return s.page < 0 && ReadInt(rest, 0, kPageCount - 1, &s.page);
  if (key == "angle") return s.angle < 0 && ReadInt(rest, 0, 2, &s.angle);
  if (key == "pictures") return s.pictures < 0 && ReadInt(rest, 0, 1, &s.pictures);
  if (key == "folder") return s.folder.empty() && Unescape(rest, &s.folder) && !s.folder.empty();
  if (key == "history") {
    std::string entry;
    if (!Unescape(rest, &entry) || entry.empty()) return false;
    s.history.push_back(std::move(entry));
    return true;
  }
  if (key == "matrix") {
    StoredMatrix m;
    if (!ReadInt(TakeWord(rest), 1, 100, &m.rows) || !ReadInt(TakeWord(rest), 1, 100, &m.cols))
      return false;
    // The name and the text are parted by a tab (the values' own are escaped).
    const size_t tab = rest.find('\t');
    // The sizes are taken off first, so the name may contain spaces: it is all that stands before
    // the first raw tab.
    if (tab == std::string_view::npos || !Unescape(rest.substr(0, tab), &m.name) ||
        m.name.empty() || !Unescape(rest.substr(tab + 1), &m.text))
      return false;
    s.matrices.push_back(std::move(m));
    return true;
  }
  if (key == "formula") {
    const std::string_view which = TakeWord(rest);
    for (int i = 0; i < kFormulaCount; ++i) {
      if (which != kFormulaKeys[i]) continue;
      // A formula may be given once but may be empty; hasFormula tells an empty one from none.
      if (s.hasFormula[i]) return false;
      s.hasFormula[i] = true;
      return Unescape(rest, &s.formulas[i]);
    }
    return false;
  }
  return false;
}

}  // namespace

// The status becomes kRead only after the last line is accepted. On an earlier return the session
// may hold the lines read so far, so callers must look at the status first.
ReadResult ReadSession(std::string_view bytes) {
  ReadResult result;
  if (bytes.size() > kMostBytes || bytes.substr(0, kHeader.size()) != kHeader) return result;
  const size_t first_end = bytes.find('\n');
  if (first_end == std::string_view::npos) return result;
  int version = 0;
  // The version is judged before the remaining lines, so a file with a higher version is reported
  // as kNewer even if its contents would not parse here.
  if (!ReadInt(bytes.substr(kHeader.size(), first_end - kHeader.size()), 1, 999999999, &version))
    return result;
  if (version > kVersion) {
    result.status = ReadStatus::kNewer;
    return result;
  }
  // The final line feed guarantees that each find in the loop below succeeds.
  if (!ValidUtf8(bytes) || bytes.back() != '\n') return result;
  bool keep = false;
  size_t at = first_end + 1;
  while (at < bytes.size()) {
    const size_t end = bytes.find('\n', at);
    if (!ReadLine(bytes.substr(at, end - at), result.session, keep)) return result;
    at = end + 1;
  }
  // A file that does not say the user chose to keep it is not the program's.
  if (!keep) return result;
  result.status = ReadStatus::kRead;
  return result;
}

// Writes the lines ReadLine takes back, with keep directly after the header because a file without
// it is refused. Unset fields get no line.
std::string WriteSession(const Session& s) {
  std::string out = std::string(kHeader) + std::to_string(kVersion) + "\nkeep\n";
  if (s.page >= 0) out += "page " + std::to_string(s.page) + "\n";
  if (s.angle >= 0) out += "angle " + std::to_string(s.angle) + "\n";
  if (s.pictures >= 0) out += "pictures " + std::to_string(s.pictures) + "\n";
  if (!s.folder.empty()) out += "folder " + Escape(s.folder) + "\n";
  for (const std::string& entry : s.history) {
    // ReadLine rejects an empty history entry, and one such line would cost the whole file.
    if (!entry.empty()) out += "history " + Escape(entry) + "\n";
  }
  for (const StoredMatrix& m : s.matrices) {
    // Escape turns tabs inside the name and text into \t, so the raw tab written here is the only
    // one. Name A with the rows "1 2" and "3 4" puts A, a tab and 1 2\n3 4 on a single line.
    out += "matrix " + std::to_string(m.rows) + " " + std::to_string(m.cols) + " " +
           Escape(m.name) + "\t" + Escape(m.text) + "\n";
  }
  for (int i = 0; i < kFormulaCount; ++i) {
    if (s.hasFormula[i])
      out += std::string("formula ") + kFormulaKeys[i] + " " + Escape(s.formulas[i]) + "\n";
  }
  return out;
}

}  // namespace session
