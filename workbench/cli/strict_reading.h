// SPDX-License-Identifier: GPL-3.0-or-later
// Strict reading: a command line is read by scripts, where a number that looks
// right but came from half the input is the worst outcome. Every command reads
// its input through its page's own reader and then asks that reader what it
// used: the evaluator reports the part of an expression it left unused, the
// number-text reader each token's span and how much of it was a number. What
// the page would have ignored, cut or guessed is refused here with the part and
// where it stands; --as-page reads as the page does. Texts are GBK.
#ifndef WORKBENCH_CLI_STRICT_READING_H
#define WORKBENCH_CLI_STRICT_READING_H

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "workbench/engine/expression.h"
#include "workbench/math/number_text.h"

namespace cli {

// Set by --as-page, which every command takes.
bool& ReadingAsPage();

// The white space the page's own trim takes from both ends of a text.
inline constexpr std::string_view kTrimmedWhiteSpace = " \t\n\v\f\r";

// Whether a text holds nothing but that white space.
bool IsBlank(std::string_view text);

// Where the text stands once that white space is gone from both ends: its
// first byte and its length (0 for a blank text).
struct TrimmedSpan {
  std::size_t start = 0;
  std::size_t length = 0;
};
TrimmedSpan Trimmed(std::string_view text);

// A text as it was given and the part of it that is read: reading strictly,
// the text without that white space at both ends; as the page reads, the text
// as it is. A part quoted from what is read is placed in what was given.
struct GivenText {
  std::string given;
  TrimmedSpan read;
  std::string Read() const { return given.substr(read.start, read.length); }
};
GivenText StrictlyTrimmed(std::string given);

// A part of a message as a person can read it: a control byte is written
// visibly ("\r", "\0", "\x1b") rather than sent to the terminal.
std::string VisibleText(std::string_view gbk);

// Where byte start of a text stands as a person counts it, in characters from
// one: "第 7 个字符", or "第 2 行第 3 个字符" in a text of several lines.
std::string PositionText(std::string_view gbk, std::size_t start);

// "lead：“part”（position）", the part cut with "…" when it is long.
std::string QuotedPartMessage(std::string_view lead, std::string_view gbk, std::size_t start,
                              std::size_t length);

// The refusal of what the evaluator left unused of an expression; empty when
// it used all of it. A NUL byte ends the text for the evaluator, so it and
// what follows it are unused too.
std::string UnusedExpressionMessage(std::string_view gbk, engine::UnusedPart unused);
// The same for an expression read from a given text, unused counted in what
// was read and quoted where it stands in what was given.
std::string UnusedExpressionMessage(const GivenText& gbk, engine::UnusedPart unused);

// The refusal of the first token that is not wholly a number; empty when every
// token is one.
std::string NonNumberMessage(std::string_view gbk, std::span<const math::NumberToken> tokens);

// The refusal of an input that holds nothing to read.
std::string EmptyInputMessage(std::string_view what_gbk, std::string_view gloss);

// Ends with status 1 and the message on standard error unless it is empty.
void RefuseIfAny(const std::string& gbk_message);

// The number text's tokens, after refusing (when reading strictly) any token
// that is not wholly a number.
std::vector<math::NumberToken> StrictNumberTokens(std::string_view gbk);

}  // namespace cli

#endif  // WORKBENCH_CLI_STRICT_READING_H
