// SPDX-License-Identifier: GPL-3.0-or-later
// The number a value becomes when it is written with "%g" and the text is read
// back by the evaluator: six significant digits, correctly rounded, and for the
// texts of infinities and NaN ("1.#INF") the value of their decimal prefix.
// The loops over x need it for every abscissa; most values are rounded here
// without writing any text.
#ifndef WORKBENCH_ENGINE_SIX_DIGITS_H
#define WORKBENCH_ENGINE_SIX_DIGITS_H

#include <cstddef>

namespace engine {

// What the evaluator reads from "(" + text + ")" where text is what "%g"
// wrote: an optional "-" and one number word.
double ReadWrittenNumber(const char* text, std::size_t length);

// The value of "%g" of x read back, found without the text. Returns false
// when that cannot be told for certain here: a rounding that is an exact tie,
// a magnitude far from 1, a value that is not finite.
bool SixDigitValue(double x, double& value);

// SixDigitValue for count values at once, without a branch on the values:
// values[i] is its value where certain[i] is 1 (where it is 0, the caller
// must write the text).
void SixDigitValues(const double* xs, std::size_t count, double* values, unsigned char* certain);

}  // namespace engine

#endif  // WORKBENCH_ENGINE_SIX_DIGITS_H
