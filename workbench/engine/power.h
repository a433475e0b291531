// SPDX-License-Identifier: GPL-3.0-or-later
// The power operator: the C library's pow, bit for bit, with squares mostly
// found without calling it.
#ifndef WORKBENCH_ENGINE_POWER_H
#define WORKBENCH_ENGINE_POWER_H

#include <cstddef>

namespace engine {

// The double pow(base, exponent) returns.
double Power(double base, double exponent);

// values[i] = Power(values[i], 2) for count values: the squares that are
// certain are kept, and only the others (about one in five) are collected for
// pow, so no branch waits on which kind a value is.
void SquareValues(double* values, std::size_t count);

}  // namespace engine

#endif  // WORKBENCH_ENGINE_POWER_H
