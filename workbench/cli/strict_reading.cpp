// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/cli/strict_reading.h"

#include "workbench/cli/cli_io.h"

namespace cli {
namespace {

// The cast matters where char is signed: a byte such as 0x81 would be negative there and fail the
// comparison.
bool IsGbkLeadByte(char byte) {
  const unsigned char c = static_cast<unsigned char>(byte);
  return c >= 0x81 && c <= 0xFE;
}

// The bytes of a GBK character that starts at i.
std::size_t CharacterBytes(std::string_view gbk, std::size_t i) {
  // A lead byte with nothing after it counts as one byte, so a caller that steps by this value
  // never passes the end of the text. The index must lie inside the text.
  return IsGbkLeadByte(gbk[i]) && i + 1 < gbk.size() ? 2 : 1;
}

// A quoted part stops after this many characters.
constexpr std::size_t kLongestQuote = 40;

}  // namespace

// One switch for the whole program, handed out by reference so that a caller can set it. It starts
// false, which means strict reading.
bool& ReadingAsPage() {
  static bool as_page = false;
  return as_page;
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(kTrimmedWhiteSpace) == std::string_view::npos;
}

// Gives offsets into the text and not a copy: " 12 " yields start 1 and length 2. A blank or empty
// text yields the default span.
TrimmedSpan Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kTrimmedWhiteSpace);
  if (first == std::string_view::npos) return {};
  return {first, text.find_last_not_of(kTrimmedWhiteSpace) - first + 1};
}

GivenText StrictlyTrimmed(std::string given) {
  // The span is taken before the string is moved from, and it holds offsets, so it still fits the
  // string at its new place.
  const TrimmedSpan read = ReadingAsPage() ? TrimmedSpan{0, given.size()} : Trimmed(given);
  return {std::move(given), read};
}

std::string VisibleText(std::string_view gbk) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string visible;
  for (std::size_t i = 0; i < gbk.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(gbk[i]);
    // Both bytes are copied together and the second is skipped, because it may have the value of
    // an ASCII character and must not be examined as one.
    if (IsGbkLeadByte(gbk[i]) && i + 1 < gbk.size()) {
      visible.append(gbk.substr(i, 2));
      ++i;
    } else if (c == '\0') {
      visible += "\\0";
    } else if (c == '\t') {
      visible += "\\t";
    } else if (c == '\n') {
      visible += "\\n";
    } else if (c == '\r') {
      visible += "\\r";
    } else if (c < 0x20 || c == 0x7f) {
      // Other control bytes show as two hex digits, high half first: 0x1b becomes \x1b.
      visible += "\\x";
      visible += kHex[c >> 4];
      visible += kHex[c & 0xf];
    } else {
      visible += static_cast<char>(c);
    }
  }
  return visible;
}

std::string PositionText(std::string_view gbk, std::size_t start) {
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < start && i < gbk.size(); i += CharacterBytes(gbk, i)) {
    if (gbk[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  const std::string character = "第 " + std::to_string(column) + " 个字符";
  return line == 1 ? character : "第 " + std::to_string(line) + " 行" + character;
}

// The start must not lie beyond the end of the text, where substr throws; a length that reaches
// too far is clipped. The quote is cut by whole characters before it is made visible, so no
// two-byte character is split, and escapes may make the shown text longer than the limit.
std::string QuotedPartMessage(std::string_view lead, std::string_view gbk, std::size_t start,
                              std::size_t length) {
  const std::string_view part = gbk.substr(start, length);
  std::size_t end = 0;
  std::size_t characters = 0;
  while (end < part.size() && characters < kLongestQuote) {
    end += CharacterBytes(part, end);
    ++characters;
  }
  std::string quoted = VisibleText(part.substr(0, end));
  if (end < part.size()) quoted += "…";
  return std::string(lead) + "：“" + quoted + "”（" + PositionText(gbk, start) + "）";
}

std::string UnusedExpressionMessage(std::string_view gbk, engine::UnusedPart unused) {
  const std::size_t nul = gbk.find('\0');
  // Everything from the first NUL on counts as unused, unless an unused part begins earlier:
  // "x+1", a NUL and "y" give start 3 and length 2.
  if (nul != std::string_view::npos && (!unused || nul < unused.start))
    unused = {nul, gbk.size() - nul};
  if (!unused) return "";
  return QuotedPartMessage("表达式中有未能使用的部分", gbk, unused.start, unused.length);
}

std::string UnusedExpressionMessage(const GivenText& gbk, engine::UnusedPart unused) {
  // The unused part is measured from the start of the trimmed text. The shift makes the reported
  // position count in the text as it was given, leading blanks included; the cut below drops the
  // trailing ones.
  if (unused) unused.start += gbk.read.start;
  return UnusedExpressionMessage(
      std::string_view(gbk.given).substr(0, gbk.read.start + gbk.read.length), unused);
}

// Reports the first offending token only, and returns an empty string when there is none. For
// "12abc" with two bytes used, the quote is "abc" at character 3.
std::string NonNumberMessage(std::string_view gbk, std::span<const math::NumberToken> tokens) {
  for (const math::NumberToken& token : tokens) {
    // White space after a number (a tab, which separates nothing) changes nothing.
    const std::string_view rest = gbk.substr(token.start + token.used, token.length - token.used);
    if (rest.find_first_not_of(" \t\v\f") == std::string_view::npos) continue;
    // A token with a number in front is quoted from where the number ends.
    const std::size_t start = token.start + token.used;
    return QuotedPartMessage(token.used == 0 ? "输入中有不是数的部分" : "数后面有未能使用的部分",
                             gbk, start, token.start + token.length - start);
  }
  return "";
}

std::string EmptyInputMessage(std::string_view what_gbk, std::string_view gloss) {
  return "没有输入" + std::string(what_gbk) + " (" + std::string(gloss) + ")";
}

void RefuseIfAny(const std::string& gbk_message) {
  if (!gbk_message.empty()) Refuse(gbk_message);
}

// When reading as the page does, the tokens come back unchecked, so a caller that counts them also
// counts those that are no numbers.
std::vector<math::NumberToken> StrictNumberTokens(std::string_view gbk) {
  std::vector<math::NumberToken> tokens = math::ReadNumberTokens(gbk);
  if (!ReadingAsPage()) RefuseIfAny(NonNumberMessage(gbk, tokens));
  return tokens;
}

}  // namespace cli
