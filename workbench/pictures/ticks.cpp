// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pictures/ticks.h"

#include <cmath>

#include "platform/crt/number_format.h"

namespace pictures {

double NiceStep(double span, int most) {
  if (!(span > 0) || !std::isfinite(span) || most < 1) return 1;
  const double rough = span / most;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 5.0, 10.0}) {
    // A little slack for the rounding of span / most.
    if (factor * power >= rough * (1 - 1e-9)) return factor * power;
  }
  return 10 * power;
}

std::vector<Tick> NiceTicks(Range range, int most) {
  std::vector<Tick> ticks;
  const double span = range.high - range.low;
  const double step = NiceStep(span, most);
  if (!(span > 0) || !std::isfinite(span)) return ticks;
  const double first = std::ceil(range.low / step - 1e-9);
  const double last = std::floor(range.high / step + 1e-9);
  for (double k = first; k <= last && ticks.size() < 100; ++k) {
    double value = k * step;
    // k × step is the tick; noise of the product must not print as 1e-017.
    if (std::fabs(value) < step * 1e-9) value = 0;
    ticks.push_back({value, NumberText(value)});
  }
  return ticks;
}

std::string NumberText(double value) {
  char text[crt::kFormatGBufferSize];
  const std::size_t length = crt::FormatG(value, 6, text);
  return std::string(text, length);
}

}  // namespace pictures
