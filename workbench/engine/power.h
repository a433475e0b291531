// SPDX-License-Identifier: GPL-3.0-or-later
// The power operator: the C library's pow, bit for bit, with squares mostly
// found without calling it.
#ifndef WORKBENCH_ENGINE_POWER_H
#define WORKBENCH_ENGINE_POWER_H

namespace engine {

// The double pow(base, exponent) returns.
double Power(double base, double exponent);

}  // namespace engine

#endif  // WORKBENCH_ENGINE_POWER_H
