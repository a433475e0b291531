// SPDX-License-Identifier: GPL-3.0-or-later
// Number formatting with the conventions of the Windows C runtime that Mathloom
// was written against: every exponent carries a sign and at least three digits
// ("1e+010", "1e-005"), and "%I64u"/"%I64d" name 64-bit integers.
#ifndef PLATFORM_CRT_NUMBER_FORMAT_H
#define PLATFORM_CRT_NUMBER_FORMAT_H

#include <cstdarg>
#include <cstddef>
#include <string>

namespace crt {

// The one text every non-finite value is shown as.
inline constexpr const char* kPositiveInfinityText = "1.#INF";
inline constexpr const char* kNegativeInfinityText = "-1.#INF";
inline constexpr const char* kNotANumberText = "1.#QNAN";

// Longest text FormatG can write, the closing zero included.
inline constexpr std::size_t kFormatGBufferSize = 40;

// Writes value as "%.<precision>g" would, into out (at least kFormatGBufferSize
// bytes), closes it with a zero and returns the number of characters written.
// This is the fast path behind every "%g" the evaluation services write.
std::size_t FormatG(double value, int precision, char* out);

// FormatG of each of count values, each followed by separator, into out, which
// needs count × kFormatGBufferSize bytes; returns the characters written (no
// closing zero). The list's own loop spares the per-number overhead.
std::size_t FormatGList(const double* values, std::size_t count, int precision, char separator,
                        char* out);

// Appends "%.<precision>g" of value to text.
void AppendG(std::string& text, double value, int precision = 6);

// printf-style formatting of a whole format text. Supported conversions:
// d i u x X c s % and e E f g G, with flags "-+ 0#", width, precision (also "*")
// and the length modifiers h l ll I64 I32. Each conversion is formatted on its
// own, so literal text such as "e+05" in the format stays as it is.
std::string Sprintf(const char* format, ...);
std::string VSprintf(const char* format, va_list args);

}  // namespace crt

#endif  // PLATFORM_CRT_NUMBER_FORMAT_H
