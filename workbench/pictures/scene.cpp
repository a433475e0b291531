// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pictures/scene.h"

#include <algorithm>
#include <cmath>

#include "platform/win32/codepage.h"

namespace pictures {
namespace {

// Turns a Picture into a flat list of shapes in pixel coordinates, with no drawing of its own.
// LayOutScene puts down the background and caption, hands the content to DrawPlot or DrawGraph,
// then adds the note and the veil of an old picture. Each step goes through one Canvas, which
// appends to the scene's shape list, so the order of calls is the stacking order: what is added
// later lies on top. Both drawing functions first work out a mapping from the picture's units to
// pixels, with y turned over because pixel rows count downwards.
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kFrame{90, 90, 90, 255};
constexpr Rgba kGrid{225, 225, 225, 255};
constexpr Rgba kAxis{120, 120, 120, 255};
constexpr Rgba kText{40, 40, 40, 255};
constexpr Rgba kNode{255, 250, 235, 255};
constexpr Rgba kPlainEdge{150, 150, 150, 255};
constexpr Rgba kRoute{210, 30, 30, 255};
constexpr Rgba kTree{30, 150, 60, 255};

constexpr double kCaption = 13;  // the description's font height
constexpr double kLabel = 11;    // ticks, legend, weights

// Keeps a reference to the scene, so the scene must outlive it. Shapes are only appended, never
// changed or reordered afterwards.
class Canvas {
 public:
  explicit Canvas(Scene& scene) : scene_(scene) {}

  void Polygon(std::vector<Point> points, Rgba fill, Rgba stroke = {0, 0, 0, 0}) {
    Shape s;
    s.type = Shape::Type::kPolygon;
    s.points = std::move(points);
    s.fill = fill;
    s.stroke = stroke;
    scene_.shapes.push_back(std::move(s));
  }
  void Line(std::vector<Point> points, Rgba stroke, double width, bool dashed = false) {
    // One point makes no line, so it is dropped without a word; a caller that wants it seen must
    // draw something else, as DrawPlot does with a circle.
    if (points.size() < 2) return;
    Shape s;
    s.type = Shape::Type::kPolyline;
    s.points = std::move(points);
    s.stroke = stroke;
    s.width = width;
    s.dashed = dashed;
    scene_.shapes.push_back(std::move(s));
  }
  void Circle(Point centre, double radius, Rgba fill, Rgba stroke, double width = 1) {
    Shape s;
    s.type = Shape::Type::kCircle;
    s.points = {centre};
    s.radius = radius;
    s.fill = fill;
    s.stroke = stroke;
    s.width = width;
    scene_.shapes.push_back(std::move(s));
  }
  void Text(Point at, const std::string& gbk, double size, Anchor anchor, Rgba colour = kText,
            bool bold = false, double fit = 0) {
    Shape s;
    s.type = Shape::Type::kText;
    s.points = {at};
    // Callers pass GBK bytes while a scene holds UTF-8, so the conversion happens here, once for
    // each text. ASCII is the same in both.
    s.text = win32::GbkToUtf8(gbk);
    s.size = size;
    s.anchor = anchor;
    s.stroke = colour;
    s.bold = bold;
    s.fit = fit;
    scene_.shapes.push_back(std::move(s));
  }
  // Stays in force for the shapes appended after it until Unclip, so the two must be called in
  // pairs.
  void Clip(double left, double top, double right, double bottom) {
    Shape s;
    s.type = Shape::Type::kClip;
    s.points = {{left, top}, {right, bottom}};
    scene_.shapes.push_back(std::move(s));
  }
  void Unclip() {
    Shape s;
    s.type = Shape::Type::kUnclip;
    scene_.shapes.push_back(std::move(s));
  }
  void Rect(double left, double top, double right, double bottom, Rgba fill,
            Rgba stroke = {0, 0, 0, 0}) {
    Polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, fill, stroke);
  }

 private:
  Scene& scene_;
};

Rgba Faded(Rgba c, std::uint8_t alpha) {
  c.a = alpha;
  return c;
}

// Maps values linearly to pixels inside the box. Both ranges must have high above low, or X and Y
// divide by zero. With top 30, bottom 430 and y from 0 to 4, the value 1 lands at 430 - 0.25 * 400
// = 330.
struct Frame {
  double left, top, right, bottom;
  Range x, y;
  double X(double v) const { return left + (v - x.low) / (x.high - x.low) * (right - left); }
  double Y(double v) const { return bottom - (v - y.low) / (y.high - y.low) * (bottom - top); }
  Point At(Point p) const { return {X(p.x), Y(p.y)}; }
};

// Values far outside the frame are brought near it, so that a renderer never
// meets coordinates its arithmetic cannot hold; the clip hides the rest.
Point Tame(Point p, const Frame& f) {
  // Ten times the frame's width and height together: a 720 by 400 frame lets points go 11200
  // pixels beyond each side, far enough that a line towards such a point still leaves the frame.
  const double reach = 10 * (f.bottom - f.top + f.right - f.left);
  return {std::clamp(p.x, f.left - reach, f.right + reach),
          std::clamp(p.y, f.top - reach, f.bottom + reach)};
}

void Legend(Canvas& canvas, const std::vector<LegendEntry>& legend, const Frame& f) {
  // y is a text baseline; the colour sample sits 4 pixels above it, about the middle of the
  // letters.
  double y = f.top + 16;
  for (const LegendEntry& entry : legend) {
    const double x = f.right - 150;
    canvas.Line({{x, y - 4}, {x + 18, y - 4}}, ColourOf(entry.ink), 3);
    canvas.Text({x + 24, y}, entry.text, kLabel, Anchor::kLeft);
    y += 16;
  }
}

// Layers from back to front: grid and tick labels, then the clipped content, then wedges, markers
// and mean labels, and last the frame and legend. Tick labels lie outside the frame, so they have
// to come before the clip is set.
void DrawPlot(Canvas& canvas, const Plot& plot, double width, double height) {
  // The margins hold the y labels on the left, the caption above and the x labels below. The lower
  // limits of 80 and 50 keep the frame at least 16 by 20 pixels on a tiny canvas, so right stays
  // beyond left and bottom below top.
  Frame f{64, 30, std::max(80.0, width - 16), std::max(50.0, height - 34), plot.x, plot.y};
  // Written as a negation so that a NaN upper end is caught as well as an empty or reversed range.
  // Only the local frame is widened, not the plot's own range.
  if (!(f.x.high > f.x.low)) f.x.high = f.x.low + 1;
  if (!(f.y.high > f.y.low)) f.y.high = f.y.low + 1;
  canvas.Rect(f.left, f.top, f.right, f.bottom, kWhite);
  for (const Tick& t : plot.x_ticks) {
    const double x = f.X(t.value);
    canvas.Line({{x, f.top}, {x, f.bottom}}, kGrid, 1);
    canvas.Line({{x, f.bottom}, {x, f.bottom + 4}}, kFrame, 1);
    canvas.Text({x, f.bottom + 17}, t.label, kLabel, Anchor::kCentre);
  }
  for (const Tick& t : plot.y_ticks) {
    const double y = f.Y(t.value);
    canvas.Line({{f.left, y}, {f.right, y}}, kGrid, 1);
    canvas.Line({{f.left - 4, y}, {f.left, y}}, kFrame, 1);
    canvas.Text({f.left - 7, y + 4}, t.label, kLabel, Anchor::kRight);
  }
  canvas.Clip(f.left, f.top, f.right, f.bottom);
  // An axis is drawn only when zero lies strictly inside the range; at the very edge the frame's
  // outline already runs there.
  if (f.y.low < 0 && f.y.high > 0) canvas.Line({{f.left, f.Y(0)}, {f.right, f.Y(0)}}, kAxis, 1);
  if (f.x.low < 0 && f.x.high > 0) canvas.Line({{f.X(0), f.top}, {f.X(0), f.bottom}}, kAxis, 1);
  for (const Area& area : plot.areas) {
    std::vector<Point> outline;
    for (const Point& p : area.outline) outline.push_back(Tame(f.At(p), f));
    canvas.Polygon(std::move(outline), Faded(ColourOf(area.ink), 90));
  }
  for (const Bar& bar : plot.bars) {
    // Bars stand on the value 0, not on the bottom of the frame, so a range that starts below zero
    // leaves room under them.
    canvas.Rect(f.X(bar.left), f.Y(bar.height), f.X(bar.right), f.Y(0),
                Faded(ColourOf(Ink::kBar), 170), kFrame);
  }
  for (const VerticalMark& mark : plot.marks) {
    const double x = f.X(mark.x);
    canvas.Line({{x, f.top}, {x, f.bottom}}, ColourOf(mark.ink), 2, mark.ink == Ink::kDeviation);
  }
  for (const Polyline& line : plot.curves) {
    std::vector<Point> points;
    for (const Point& p : line.points) points.push_back(Tame(f.At(p), f));
    // A piece with a single sample would vanish in Line, so it becomes a dot. An empty piece goes
    // to Line and is dropped there.
    if (points.size() == 1)
      canvas.Circle(points[0], 1.5, ColourOf(line.ink), ColourOf(line.ink));
    else
      canvas.Line(std::move(points), ColourOf(line.ink), line.ink == Ink::kTangent ? 1.5 : 2);
  }
  for (const Marker& dot : plot.dots)
    canvas.Circle(Tame(f.At(dot.at), f), 2.5, ColourOf(dot.ink), ColourOf(dot.ink));
  canvas.Unclip();
  // Where a curve leaves the range shown: a small wedge on the frame.
  for (const Point& p : plot.clipped) {
    const double x = f.X(p.x);
    if (x < f.left - 0.5 || x > f.right + 0.5) continue;
    // The wedge's tip touches the edge the curve left by and its base lies 6 pixels inside. A
    // point that is not at or above the upper end counts as having left through the bottom.
    const bool top = p.y >= f.y.high;
    const double y = top ? f.top : f.bottom;
    const double d = top ? 6 : -6;
    canvas.Polygon({{x - 4, y + d}, {x + 4, y + d}, {x, y}}, ColourOf(Ink::kClipped));
  }
  for (const Marker& marker : plot.markers) {
    const Point at = f.At(marker.at);
    // Markers are drawn after the clip is lifted, so that a ring on the edge stays whole; those
    // outside the frame must therefore be skipped by hand, with one pixel allowed for rounding.
    if (at.x < f.left - 1 || at.x > f.right + 1 || at.y < f.top - 1 || at.y > f.bottom + 1)
      continue;
    canvas.Circle(at, 4.5, kWhite, ColourOf(marker.ink), 2);
    if (!marker.label.empty())
      canvas.Text({at.x - 8, at.y - 9}, marker.label, kLabel, Anchor::kRight, ColourOf(marker.ink),
                  true);
  }
  for (const VerticalMark& mark : plot.marks) {
    if (mark.label.empty() || mark.ink != Ink::kMean) continue;
    canvas.Text({f.X(mark.x) + 4, f.bottom - 6}, mark.label, kLabel, Anchor::kLeft,
                ColourOf(mark.ink));
  }
  // The fill is transparent: this pass only restores the outline over the content, and an opaque
  // fill would hide the plot.
  canvas.Rect(f.left, f.top, f.right, f.bottom, {0, 0, 0, 0}, kFrame);
  Legend(canvas, plot.legend, f);
}

// The points of a path of Bézier pieces, flattened.
std::vector<Point> Flatten(const std::vector<Point>& p) {
  std::vector<Point> out;
  if (p.empty()) return out;
  out.push_back(p[0]);
  // Neighbouring pieces share an end point, so n pieces take 3n + 1 points: 7 points are two
  // pieces, starting at 0 and 3. Points left over at the end that make no full piece are ignored.
  for (size_t i = 0; i + 3 < p.size(); i += 3) {
    // With both control points on the ends the piece is a straight line, and one step draws it
    // exactly.
    const bool straight = p[i].x == p[i + 1].x && p[i].y == p[i + 1].y &&
                          p[i + 2].x == p[i + 3].x && p[i + 2].y == p[i + 3].y;
    const int steps = straight ? 1 : 12;
    for (int k = 1; k <= steps; ++k) {
      const double t = static_cast<double>(k) / steps, u = 1 - t;
      const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
      out.push_back({a * p[i].x + b * p[i + 1].x + c * p[i + 2].x + d * p[i + 3].x,
                     a * p[i].y + b * p[i + 1].y + c * p[i + 2].y + d * p[i + 3].y});
    }
  }
  return out;
}

void DrawGraph(Canvas& canvas, const Graph& graph, double width, double height) {
  const double left = 16, top = 30, right = width - 16, bottom = height - 16;
  // A single node, or nodes all in one row, has no extent in some direction; at least 1 keeps the
  // scale sensible.
  const double w = std::max(1.0, graph.x.high - graph.x.low),
               h = std::max(1.0, graph.y.high - graph.y.low);
  // The layout's node radius, in layout units, sets the margin.
  const double node_radius = graph.nodes.empty() ? 13 : graph.nodes[0].radius;
  // A small graph is not blown up beyond twice its layout; the circles keep
  // the layout's size, so the edges Graphviz ended at them still meet them.
  const double scale = std::min(2.0, std::min((right - left) / (w + 2 * node_radius),
                                              (bottom - top) / (h + 2 * node_radius)));
  const double radius = node_radius * scale;
  // Centres the drawing in the space left over: 768 pixels available and a layout 300 wide at
  // scale 2 leave 168, so ox is 16 + 84 = 100.
  const double ox = left + ((right - left) - w * scale) / 2,
               oy = top + ((bottom - top) - h * scale) / 2;
  auto at = [&](Point p) {
    return Point{ox + (p.x - graph.x.low) * scale, oy + (graph.y.high - p.y) * scale};
  };
  // Plain edges first, the tree over them, the route on top.
  for (int pass = 0; pass < 3; ++pass) {
    for (const GraphEdge& e : graph.edges) {
      const bool route = e.role == EdgeRole::kRoute || e.role == EdgeRole::kRouteAndTree;
      const bool tree = e.role == EdgeRole::kTree || e.role == EdgeRole::kRouteAndTree;
      // Pass 0 takes the plain edges alone and the later passes leave them out. An edge in both
      // route and tree is drawn twice: green 7 wide, then red 2.5 wide, so green shows on both
      // sides.
      if ((pass == 0) != (!route && !tree)) continue;
      if (pass == 1 && !tree) continue;
      if (pass == 2 && !route) continue;
      std::vector<Point> points;
      for (const Point& p : Flatten(e.path)) points.push_back(at(p));
      const Rgba colour = pass == 0 ? kPlainEdge : pass == 1 ? kTree : kRoute;
      const double line = pass == 0 ? 1 : pass == 1 ? (route ? 7 : 3.5) : 2.5;
      Point tip = e.arrow ? at(e.tip) : Point{};
      if (e.arrow) {
        // The line ends where the arrow head begins.
        const Point from = points.size() >= 2 ? points[points.size() - 2] : points.back();
        const double dx = tip.x - from.x, dy = tip.y - from.y, len = std::hypot(dx, dy);
        // The head points along the last stretch of the line; with no length there is no
        // direction, and no head is drawn. Coming from (0, 0) to a tip at (30, 0), the base is
        // (21, 0) and the corners are (21, 4) and (21, -4).
        if (len > 0) {
          const double ux = dx / len, uy = dy / len, head = 9;
          const Point base{tip.x - ux * head, tip.y - uy * head};
          // A path that already reaches the tip is pulled back to the base, so the stroke does not
          // blunt the point; one that stops short is led on to it.
          if (std::hypot(points.back().x - tip.x, points.back().y - tip.y) < 0.5)
            points.back() = base;
          else
            points.push_back(base);
          canvas.Polygon(
              {tip, {base.x - uy * 4, base.y + ux * 4}, {base.x + uy * 4, base.y - ux * 4}},
              colour);
        }
      }
      canvas.Line(std::move(points), colour, line);
    }
  }
  // A separate loop after all the passes, so that no edge crosses a weight drawn earlier. The
  // nodes follow and cover the line ends.
  for (const GraphEdge& e : graph.edges) {
    const Point p = at(e.label_at);
    // A pale box under the weight keeps it readable over its line.
    const double half = 0.3 * kLabel * static_cast<double>(e.weight.size()) + 2;
    canvas.Rect(p.x - half, p.y - 6, p.x + half, p.y + 6, {246, 246, 246, 220});
    canvas.Text({p.x, p.y + 4}, e.weight, kLabel * 0.9, Anchor::kCentre, {70, 70, 160, 255});
  }
  for (const GraphNode& n : graph.nodes) {
    const Point c = at(n.centre);
    canvas.Circle(c, radius, kNode, kFrame, 1.2);
    // The baseline goes a little below the centre so that the digits look centred in the circle.
    canvas.Text({c.x, c.y + radius * 0.4}, std::to_string(n.number), std::min(20.0, radius * 1.05),
                Anchor::kCentre, kBlack, true);
  }
  // y moves down only when the route has its row, so a tree alone takes the first one.
  double y = top + 14;
  if (graph.has_route) {
    canvas.Line({{left, y - 4}, {left + 18, y - 4}}, kRoute, 3);
    canvas.Text({left + 24, y}, "shortest path", kLabel, Anchor::kLeft);
    y += 16;
  }
  if (graph.has_tree) {
    canvas.Line({{left, y - 4}, {left + 18, y - 4}}, kTree, 3);
    canvas.Text({left + 24, y}, "spanning tree", kLabel, Anchor::kLeft);
  }
}

}  // namespace

Rgba ColourOf(Ink ink) {
  switch (ink) {
    case Ink::kCurve:
      return {20, 70, 190, 255};
    case Ink::kSecondCurve:
      return {230, 120, 20, 255};
    case Ink::kTangent:
      return {200, 30, 30, 255};
    case Ink::kAreaAbove:
      return {60, 140, 230, 255};
    case Ink::kAreaBelow:
      return {230, 80, 80, 255};
    case Ink::kBar:
      return {120, 160, 210, 255};
    case Ink::kMean:
      return {200, 30, 30, 255};
    case Ink::kDeviation:
      return {230, 120, 20, 255};
    case Ink::kMarker:
      return {150, 20, 150, 255};
    case Ink::kClipped:
      return {200, 30, 30, 255};
  }
  // Reached by a value that matches no case; without a default, compilers can warn when an
  // enumerator is left out.
  return kBlack;
}

Scene LayOutScene(const Picture& picture, double width, double height, bool old) {
  Scene scene;
  scene.width = width;
  scene.height = height;
  Canvas canvas(scene);
  canvas.Rect(0, 0, width, height, {246, 246, 246, 255});
  // A picture says what it shows above it; a picture of nothing says it in its middle.
  if (picture.kind != Kind::kNone)
    canvas.Text({8, 18}, picture.description, kCaption, Anchor::kLeft, kText, false, width - 16);
  if (picture.kind == Kind::kPlot) DrawPlot(canvas, picture.plot, width, height);
  if (picture.kind == Kind::kGraph) DrawGraph(canvas, picture.graph, width, height);
  // A note that differs from the description is a message of its own and goes in red over the
  // middle, whatever the kind. When the two are equal, a picture with content has already shown
  // the words as its caption, and only a picture of nothing still needs them, in plain text.
  if (!picture.note.empty() && picture.note != picture.description)
    canvas.Text({width / 2, height / 2}, picture.note, kCaption, Anchor::kCentre,
                ColourOf(Ink::kClipped), true, width - 32);
  if (picture.kind == Kind::kNone && picture.note == picture.description)
    canvas.Text({width / 2, height / 2}, picture.note, kCaption, Anchor::kCentre, kText, true,
                width - 32);
  // The veil must follow everything else, since it fades just what lies beneath it; the words come
  // after it and keep their full colour.
  if (old) {
    canvas.Rect(0, 0, width, height, {246, 246, 246, 150});
    canvas.Text({width - 10, height - 10}, "旧图形：上次的计算未被接受", kCaption, Anchor::kRight,
                ColourOf(Ink::kClipped), true);
  }
  return scene;
}

}  // namespace pictures
