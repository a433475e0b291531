// SPDX-License-Identifier: GPL-3.0-or-later
// Axis ticks at nice numbers: steps of 1, 2 or 5 times a power of ten, with
// labels written as the program writes numbers ("%g": six significant
// digits, exponents with at least three digits).
#ifndef WORKBENCH_PICTURES_TICKS_H
#define WORKBENCH_PICTURES_TICKS_H

#include <string>
#include <vector>

#include "workbench/pictures/picture.h"

namespace pictures {

// The step of 1, 2 or 5 × 10^k that cuts the range into at most `most` parts
// and the fewest such parts beyond that.
double NiceStep(double span, int most);

// The ticks inside the range, at multiples of the nice step (about `most`
// of them).
std::vector<Tick> NiceTicks(Range range, int most = 7);

// A number as the program writes it with "%g".
std::string NumberText(double value);

}  // namespace pictures

#endif  // WORKBENCH_PICTURES_TICKS_H
