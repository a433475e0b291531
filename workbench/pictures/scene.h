// SPDX-License-Identifier: GPL-3.0-or-later
// A picture laid out on a canvas of a given size: the few shapes every
// renderer can draw (filled polygons, lines, circles, texts at an anchor) in
// pixel coordinates, with the colours of each role. The window's painter and
// the file writers draw the same scene, so the picture on screen and the one
// in a file are the same drawing. Texts here are UTF-8.
#ifndef WORKBENCH_PICTURES_SCENE_H
#define WORKBENCH_PICTURES_SCENE_H

#include <cstdint>
#include <string>
#include <vector>

#include "workbench/pictures/picture.h"

namespace pictures {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

enum class Anchor { kLeft, kCentre, kRight };

struct Shape {
  enum class Type { kPolygon, kPolyline, kCircle, kText, kClip, kUnclip } type = Type::kPolygon;
  std::vector<Point>
      points;  // polygon, line; a circle's centre; a text's baseline point; clip box corners
  Rgba fill{0, 0, 0, 0};    // polygons, circles
  Rgba stroke{0, 0, 0, 0};  // lines, outlines, text
  double width = 1;         // line width; a circle's radius is `radius`
  double radius = 0;
  bool dashed = false;
  // Texts.
  std::string text;
  double size = 12;  // pixel height of the font
  bool bold = false;
  Anchor anchor = Anchor::kLeft;
  double fit = 0;  // > 0: the text is made smaller until it is no wider than this
};

struct Scene {
  double width = 0, height = 0;
  std::vector<Shape> shapes;
};

// The picture on a canvas of width × height pixels. An old picture (the last
// action was refused) is drawn faded, with a word saying so.
Scene LayOutScene(const Picture& picture, double width, double height, bool old = false);

// The colour of a role.
Rgba ColourOf(Ink ink);

}  // namespace pictures

#endif  // WORKBENCH_PICTURES_SCENE_H
