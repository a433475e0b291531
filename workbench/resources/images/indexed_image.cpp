// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/resources/images/indexed_image.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace images {
namespace {

// Reduces pictures to 8-bit palette images. For a palette of the picture's own, the pixels are
// counted by colour, the counted colours are cut into boxes that each give one averaged entry, and
// a second pass maps the pixels to their nearest entries. A fixed palette goes straight to that
// mapping. Alpha is set to 255 wherever a colour serves as a key, so equal colours meet in one
// count and one lookup.
struct ColourCount {
  QRgb colour;
  int64_t count;
};

int Channel(QRgb colour, int axis) {
  switch (axis) {
    case 0:
      return qRed(colour);
    case 1:
      return qGreen(colour);
    default:
      return qBlue(colour);
  }
}

// One box of the median cut: a run [begin, end) of the colour table.
struct Box {
  size_t begin;
  size_t end;
  // Pixels of the picture, not colours of the run: the sum of the counts.
  int64_t pixels;
  int widest_axis;
  int width;
};

Box MakeBox(const std::vector<ColourCount>& colours, size_t begin, size_t end) {
  // Width starts at -1 so that a box of one colour, with range 0 on each axis, still ends with
  // width 0.
  Box box{begin, end, 0, 0, -1};
  std::array<int, 3> low{255, 255, 255};
  std::array<int, 3> high{0, 0, 0};
  for (size_t i = begin; i < end; ++i) {
    box.pixels += colours[i].count;
    for (int axis = 0; axis < 3; ++axis) {
      low[axis] = std::min(low[axis], Channel(colours[i].colour, axis));
      high[axis] = std::max(high[axis], Channel(colours[i].colour, axis));
    }
  }
  for (int axis = 0; axis < 3; ++axis) {
    if (high[axis] - low[axis] > box.width) {
      box.width = high[axis] - low[axis];
      box.widest_axis = axis;
    }
  }
  return box;
}

QRgb MeanColour(const std::vector<ColourCount>& colours, const Box& box) {
  std::array<int64_t, 3> sum{0, 0, 0};
  for (size_t i = box.begin; i < box.end; ++i) {
    for (int axis = 0; axis < 3; ++axis)
      sum[axis] += Channel(colours[i].colour, axis) * colours[i].count;
  }
  // Adding half the divisor rounds to the nearest value: a sum of 11 over 4 pixels gives (11 + 2)
  // / 4 = 3.
  auto mean = [&](int axis) { return static_cast<int>((sum[axis] + box.pixels / 2) / box.pixels); };
  return qRgb(mean(0), mean(1), mean(2));
}

// If there are no more colours than entries, the cutting goes on until each colour has a box to
// itself and is kept exactly.
QList<QRgb> MedianCutPalette(std::vector<ColourCount> colours, size_t size) {
  if (colours.empty() || size == 0) return {};
  std::vector<Box> boxes{MakeBox(colours, 0, colours.size())};
  while (boxes.size() < size) {
    // Split the box that weighs most: many pixels spread over a wide range of one channel.
    auto heaviest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
      return a.pixels * a.width < b.pixels * b.width;
    });
    // A weight of 0 at the top means that every box holds a single colour, so the palette may stay
    // shorter than asked.
    if (heaviest->width <= 0) break;
    Box box = *heaviest;
    auto first = colours.begin() + box.begin;
    auto last = colours.begin() + box.end;
    // Sorts this box's run alone, so the index ranges of the other boxes stay valid.
    std::sort(first, last, [axis = box.widest_axis](const ColourCount& a, const ColourCount& b) {
      return Channel(a.colour, axis) < Channel(b.colour, axis);
    });
    int64_t half = 0;
    size_t split = box.begin;
    // Stops before the left part would pass half the pixels: counts 3, 2, 3 have half 4, so the
    // split falls after the first colour. The bound leaves at least one colour on the right.
    while (split + 1 < box.end && half + colours[split].count <= box.pixels / 2) {
      half += colours[split++].count;
    }
    // A first colour with more than half the pixels stops the loop at once; it still has to form a
    // left part.
    split = std::max(split, box.begin + 1);
    *heaviest = MakeBox(colours, box.begin, split);
    // Comes last because push_back may move the boxes and leave heaviest dangling.
    boxes.push_back(MakeBox(colours, split, box.end));
  }
  QList<QRgb> palette;
  for (const Box& box : boxes) palette.append(MeanColour(colours, box));
  return palette;
}

int Distance(QRgb a, QRgb b) {
  int red = qRed(a) - qRed(b);
  int green = qGreen(a) - qGreen(b);
  int blue = qBlue(a) - qBlue(b);
  return 3 * red * red + 4 * green * green + 2 * blue * blue;
}

int NearestIndex(QRgb colour, const QList<QRgb>& palette) {
  int best = 0;
  for (int i = 1; i < palette.size(); ++i) {
    // The strict comparison gives a tie to the lower index: qRgb(64, 64, 64) is 9 × 64² = 36864
    // from both black and qRgb(128, 128, 128), and takes whichever stands first.
    if (Distance(colour, palette[i]) < Distance(colour, palette[best])) best = i;
  }
  return best;
}

// The image must have 32 bits per pixel, since its lines are read as QRgb; both callers convert
// first.
QImage MapToPalette(const QImage& rgb, const QList<QRgb>& palette) {
  QImage indexed(rgb.size(), QImage::Format_Indexed8);
  indexed.setColorTable(palette);
  std::unordered_map<QRgb, uchar> nearest;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* source = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    uchar* target = indexed.scanLine(y);
    for (int x = 0; x < rgb.width(); ++x) {
      QRgb colour = source[x] | 0xff000000u;
      auto found = nearest.find(colour);
      if (found == nearest.end()) {
        found = nearest.emplace(colour, static_cast<uchar>(NearestIndex(colour, palette))).first;
      }
      target[x] = found->second;
    }
  }
  return indexed;
}

}  // namespace

QImage ToIndexed8(const QImage& picture, const QList<QRgb>& exact_colours) {
  QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  QList<QRgb> palette;
  for (QRgb colour : exact_colours) palette.append(colour | 0xff000000u);
  std::unordered_map<QRgb, int64_t> histogram;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      QRgb colour = line[x] | 0xff000000u;
      // Exact colours stay out of the count, so the cut spends no entries on them; one exact
      // colour leaves it 255.
      if (!palette.contains(colour)) ++histogram[colour];
    }
  }
  std::vector<ColourCount> colours;
  colours.reserve(histogram.size());
  for (const auto& [colour, count] : histogram) colours.push_back({colour, count});
  palette.append(MedianCutPalette(std::move(colours), 256 - palette.size()));
  return MapToPalette(rgb, palette);
}

QImage ToFixedPalette(const QImage& picture, const QList<QRgb>& palette) {
  return MapToPalette(picture.convertToFormat(QImage::Format_RGB32), palette);
}

QList<QRgb> StandardPalette16() {
  return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
          qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
          qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
          qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

}  // namespace images
