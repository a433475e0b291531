// SPDX-License-Identifier: GPL-3.0-or-later
// Number reading as atof and "%lf" do it in the Windows C runtime: the longest
// decimal prefix of a text counts, nothing else. Hexadecimal, "inf", "nan" and
// "infinity" are not numbers, so "0x10" is worth 0.
#ifndef PLATFORM_CRT_NUMBER_READ_H
#define PLATFORM_CRT_NUMBER_READ_H

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace crt {

// Reads the longest decimal prefix of text: optional leading white space,
// optional sign, digits with an optional point and fraction (at least one digit
// in all), optional exponent (e or E, optional sign, at least one digit; a bare
// "e" is not part of the number). Returns the correctly rounded value, or 0 when
// there is no number; *used (if given) receives the characters consumed, 0 when
// there is no number. Overflow gives an infinity, underflow a subnormal or 0.
double ReadDecimalPrefix(std::string_view text, std::size_t* used = nullptr);

// atof: the value of the decimal prefix, 0 when there is none.
inline double Atof(std::string_view text) {
  return ReadDecimalPrefix(text);
}

// sscanf(text, "%lf", out): false (and *out untouched) when there is no number.
bool ScanDouble(std::string_view text, double* out, std::size_t* used = nullptr);

// The dialog data exchange's reading of a number field: blanks around the
// number are allowed, anything else makes the field unreadable.
bool ParseNumberField(std::string_view text, double* out);

// The same for an integer field of the given range: optional sign and decimal
// digits only.
bool ParseIntegerField(std::string_view text, std::int64_t minimum, std::int64_t maximum,
                       std::int64_t* out);

// The framework's standard prompts for an unreadable number or integer field, in
// UTF-8. Defined out of line: code that includes this header may be compiled
// with another execution character set.
extern const char kPromptNumberUtf8[];
extern const char kPromptIntegerUtf8[];

}  // namespace crt

#endif  // PLATFORM_CRT_NUMBER_READ_H
