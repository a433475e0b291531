// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers typed as free text: the one way a text is cut into numbers, the rule
// the number of elements must meet, and the two layouts matrices are written
// back in. Texts are bytes of code page 936.
#ifndef WORKBENCH_MATH_NUMBER_TEXT_H
#define WORKBENCH_MATH_NUMBER_TEXT_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace math {

// Space, comma, line feed, carriage return, and the two bytes of the full-width
// comma "，" in GBK (A3 AC), each of which separates on its own. Tabs do not.
inline constexpr char NumberSeparators[] = " ,\n\r\xA3\xAC";

bool IsNumberSeparator(char byte);

// The readers scan the text where it lies, without a working copy, so any
// length fits; the actions still refuse texts beyond this bound, which keeps the
// statistics' list of values and the time of one action within reason.
inline constexpr std::size_t kMaxNumberTextBytes = 4 * 1024 * 1024;
bool NumberTextTooLong(std::string_view text);

// One token of a text as the readers cut it: where it lies and how many of
// its bytes the decimal prefix, the number read from it, takes (0 when it
// holds none: the token is worth 0).
struct NumberToken {
  std::size_t start = 0;
  std::size_t length = 0;
  std::size_t used = 0;
};

// The two scans for separators the readers choose between when loaded: bit k
// for byte k of the 64 from p, bytes at or past end counting as separators.
// The wide one takes AVX2 and is chosen where HasWideSeparatorMask() holds;
// the narrow one runs everywhere else.
std::uint64_t NarrowSeparatorBits(const char* p, const char* end);
#if defined(__x86_64__)
std::uint64_t WideSeparatorBits(const char* p, const char* end);
#endif
bool HasWideSeparatorMask();

// Every token of text, in order, as ReadNumberGrid and ReadNumberList read them.
std::vector<NumberToken> ReadNumberTokens(std::string_view text);

// Reads the first rows × cols numbers of text into grid, element k at row
// k / cols, column k % cols (stride values per row); returns how many were
// stored. Cells that receive no element keep what they held.
int ReadNumberGrid(std::string_view text, int rows, int cols, double* grid, int stride);

// Replaces values by every number of the text, in order; returns their count.
int ReadNumberList(std::string_view text, std::vector<double>& values);

// True when text holds at least rows × cols tokens; nothing is converted.
bool CountNumberTokens(std::string_view text, int rows, int cols);

// The first rows × cols tokens, as typed, each but the last followed by ",",
// each row ended by "\r\n".
std::string ReflowMatrixText(std::string_view text, int rows, int cols);

// A computed matrix as text: "%g" elements joined by ",", rows by ",\r\n".
std::string FormatMatrixText(const double* grid, int rows, int cols, int stride);

// A single result (determinant, path length, statistic) as its edit shows it:
// "%g" with 15 significant digits.
std::string FormatResultNumber(double value);

}  // namespace math

#endif  // WORKBENCH_MATH_NUMBER_TEXT_H
