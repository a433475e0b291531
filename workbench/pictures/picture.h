// SPDX-License-Identifier: GPL-3.0-or-later
// What a picture shows, free of any window or file: a plot (curves in pieces,
// shaded areas, points, bars, marked lines, axes with their ticks) or a graph
// (nodes and edges where the layout put them), its title, and the sentence
// that says in words what is drawn. The picture window paints it, the command
// line writes it to a file; both only render what is described here.
// Texts are GBK, as the program's text is everywhere.
#ifndef WORKBENCH_PICTURES_PICTURE_H
#define WORKBENCH_PICTURES_PICTURE_H

#include <string>
#include <vector>

namespace pictures {

struct Point {
  double x = 0;
  double y = 0;
};

struct Range {
  double low = 0;
  double high = 1;
};

// The roles decide the colours, so every renderer draws a role alike.
enum class Ink {
  kCurve,        // the function, the partial values
  kSecondCurve,  // the terms of a series, beside their partial values
  kTangent,
  kAreaAbove,  // integral above the axis
  kAreaBelow,  // integral below the axis
  kBar,
  kMean,
  kDeviation,
  kMarker,   // a marked value (the result)
  kClipped,  // where a curve leaves the range shown
};

// A connected piece of a curve: never joined to the next piece.
struct Polyline {
  Ink ink = Ink::kCurve;
  std::vector<Point> points;
};

// A shaded region between a piece of the curve and y = 0.
struct Area {
  Ink ink = Ink::kAreaAbove;
  std::vector<Point> outline;  // closed polygon
};

struct Bar {
  double left = 0, right = 0, height = 0;
};

struct VerticalMark {
  Ink ink = Ink::kMean;
  double x = 0;
  std::string label;
};

struct Marker {
  Ink ink = Ink::kMarker;
  Point at;
  std::string label;
};

struct Tick {
  double value = 0;
  std::string label;  // in the program's number format
};

struct LegendEntry {
  Ink ink = Ink::kCurve;
  std::string text;
};

struct Plot {
  Range x, y;
  std::vector<LegendEntry> legend;
  std::vector<Tick> x_ticks, y_ticks;
  std::vector<Area> areas;
  std::vector<Bar> bars;
  std::vector<Polyline> curves;
  std::vector<VerticalMark> marks;
  std::vector<Marker> markers;
  // Points drawn as dots (a series' terms and partial values).
  std::vector<Marker> dots;
  // Places (x, at the top or bottom edge) where a curve was clipped.
  std::vector<Point> clipped;
};

enum class EdgeRole { kPlain, kRoute, kTree, kRouteAndTree };

struct GraphNode {
  int number = 0;
  Point centre;       // layout units, y upwards
  double radius = 0;  // layout units
};

struct GraphEdge {
  int from = 0, to = 0;
  EdgeRole role = EdgeRole::kPlain;
  bool arrow = false;
  // The edge as cubic Bézier pieces: p0, c1, c2, p1, c1, c2, p2, ...
  std::vector<Point> path;
  Point tip;  // where the arrow points, for a directed edge
  Point label_at;
  std::string weight;
};

struct Graph {
  bool directed = false;
  bool has_route = false;
  bool has_tree = false;
  Range x, y;  // the bounding box of the layout
  std::vector<GraphNode> nodes;
  std::vector<GraphEdge> edges;
};

enum class Kind { kNone, kPlot, kGraph };

struct Picture {
  Kind kind = Kind::kNone;
  std::string title;
  // What is drawn, in words, for a screen reader and for the files' titles.
  std::string description;
  // Said over the picture when there is nothing to draw, or of what failed.
  std::string note;
  Plot plot;
  Graph graph;
};

}  // namespace pictures

#endif  // WORKBENCH_PICTURES_PICTURE_H
