// SPDX-License-Identifier: GPL-3.0-or-later
// How the picture window's tests read a saved picture back on the Qt side: an
// SVG through an XML reader, a PNG through Qt's image reader. Paths UTF-8.
#ifndef WORKBENCH_PAGES_TESTS_PICTURE_PROBE_H
#define WORKBENCH_PAGES_TESTS_PICTURE_PROBE_H

#include <string>
#include <vector>

class CWnd;

namespace picture_probe {

// The file is well-formed XML whose root element is <svg>; "" or what is wrong.
std::string SvgProblem(const std::string& path);

// A window as it is painted now, in device pixels (on a screen scaled by
// QT_SCALE_FACTOR, more than its size in the window's units): the ratio of
// the two and the colours, row by row, as 0xRRGGBB.
struct DevicePixels {
  int width = 0, height = 0;
  double ratio = 0;
  std::vector<unsigned> rgb;
  unsigned At(int x, int y) const { return rgb[static_cast<size_t>(y * width + x)]; }
};
DevicePixels GrabDevicePixels(CWnd* window);

// The PNG's width and height as Qt reads it; 0 × 0 when Qt cannot.
struct ImageSize {
  int width = 0, height = 0;
};
ImageSize PngSize(const std::string& path);

}  // namespace picture_probe

#endif  // WORKBENCH_PAGES_TESTS_PICTURE_PROBE_H
