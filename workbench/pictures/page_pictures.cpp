// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pictures/page_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "workbench/math/number_text.h"
#include "workbench/math/series.h"
#include "workbench/pictures/histogram.h"
#include "workbench/pictures/sampling.h"
#include "workbench/pictures/ticks.h"

namespace pictures {
namespace {

// Turns a page's inputs and result texts into a Picture: a plot for an integral, a derivative, a
// series or a list of numbers, a laid-out graph for a matrix. A curve is sampled into pieces,
// PlotCurve fixes the y range from them, shading or a tangent may be added, and MarkClipped and
// SetAxes then read the finished curves and ranges. A series is gathered term by term in
// SeriesPictureMaker and becomes a plot only in Finish. Input that gives nothing to draw ends as a
// NotePicture, whose text takes the place of the plot.
constexpr const char* kTitle = "图形";

// The value of a result box's text, when it shows a number rather than a message.
bool ResultValue(std::string_view text, double& value) {
  if (text.empty()) return false;
  std::string copy(text);
  char* end = nullptr;
  value = std::strtod(copy.c_str(), &end);
  // The whole text has to be consumed: "1.5" counts, "1.5 approx" does not, and "inf" parses but
  // fails the finite test.
  return end == copy.c_str() + copy.size() && std::isfinite(value);
}

std::string Interval(double low, double high) {
  return "[" + NumberText(low) + ", " + NumberText(high) + "]";
}

void SetAxes(Plot& plot) {
  plot.x_ticks = NiceTicks(plot.x);
  plot.y_ticks = NiceTicks(plot.y);
}

// Where each piece leaves the range shown, at the top or the bottom edge.
void MarkClipped(Plot& plot) {
  for (const Polyline& line : plot.curves) {
    const std::vector<Point>& p = line.points;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
      for (double edge : {plot.y.low, plot.y.high}) {
        const bool a_out = edge == plot.y.high ? p[i].y > edge : p[i].y < edge;
        const bool b_out = edge == plot.y.high ? p[i + 1].y > edge : p[i + 1].y < edge;
        // Both ends lie on the same side of this edge, so there is no crossing; a point exactly on
        // the edge counts as inside.
        if (a_out == b_out) continue;
        // Just one end is beyond the edge, so the heights differ and the divisor is not zero. From
        // y = 2 to y = 6 with the edge at 4, t is (4 - 2) / (6 - 2) = 0.5, halfway along x.
        const double t = (edge - p[i].y) / (p[i + 1].y - p[i].y);
        plot.clipped.push_back({p[i].x + t * (p[i + 1].x - p[i].x), edge});
      }
    }
    // A piece that starts or ends beyond the range leaves it there too.
    for (const Point* end : {&p.front(), &p.back()}) {
      if (end->y > plot.y.high) plot.clipped.push_back({end->x, plot.y.high});
      if (end->y < plot.y.low) plot.clipped.push_back({end->x, plot.y.low});
    }
  }
}

// The areas between each piece and the axis, split where the curve crosses it.
void ShadeAreas(Plot& plot, const std::vector<std::vector<Point>>& pieces) {
  for (const std::vector<Point>& piece : pieces) {
    if (piece.size() < 2) continue;
    std::vector<Point> run;
    // Zero counts as above, here and in the loop, so a piece that only touches the axis from above
    // stays one area.
    bool above = piece.front().y >= 0;
    auto close_run = [&] {
      if (run.size() >= 2) {
        Area area;
        area.ink = above ? Ink::kAreaAbove : Ink::kAreaBelow;
        // The outline starts and ends on the axis. The heights between are clamped to the range
        // shown, so a spike cannot carry the fill outside the plot.
        area.outline.push_back({run.front().x, 0});
        for (const Point& p : run)
          area.outline.push_back({p.x, std::clamp(p.y, plot.y.low, plot.y.high)});
        area.outline.push_back({run.back().x, 0});
        plot.areas.push_back(std::move(area));
      }
      run.clear();
    };
    for (size_t i = 0; i < piece.size(); ++i) {
      const Point& p = piece[i];
      const bool here = p.y >= 0;
      if (i > 0 && here != above) {
        const Point& q = piece[i - 1];
        // The signs differ, so the divisor is not zero. From (1, -1) to (2, 3), t is -1 / (-1 - 3)
        // = 0.25 and the crossing lies at x = 1.25; it ends one run and starts the next, so the
        // two areas meet without a gap.
        const double t = q.y / (q.y - p.y);
        const Point zero{q.x + t * (p.x - q.x), 0};
        run.push_back(zero);
        close_run();
        // close_run sees this variable by reference, so it may change only after the finished run
        // has been given its ink.
        above = here;
        run.push_back(zero);
      }
      run.push_back(p);
    }
    close_run();
  }
}

// The sampled pieces as curves, in a range that holds the axis when asked.
void PlotCurve(Plot& plot, const SampledCurve& curve, bool with_axis) {
  std::vector<double> ys;
  for (const auto& piece : curve.pieces)
    for (const Point& p : piece) ys.push_back(p.y);
  const double zero = 0;
  // The integral asks for the axis because its areas stand on y = 0; the derivative passes null
  // and does not need it in view.
  plot.y = RobustRange(ys, with_axis ? &zero : nullptr);
  for (const auto& piece : curve.pieces) plot.curves.push_back({Ink::kCurve, piece});
}

std::string FailedEverywhere(std::string_view expression, double low, double high) {
  return "y = " + std::string(expression) + " cannot be evaluated anywhere on " +
         Interval(low, high);
}

}  // namespace

Picture NotePicture(std::string_view title, std::string_view note) {
  Picture picture;
  picture.kind = Kind::kNone;
  picture.title = title;
  picture.note = note;
  picture.description = note;
  return picture;
}

Picture IntegralPicture(std::string_view integrand, double lower, double upper,
                        std::string_view result_text) {
  Picture picture;
  picture.title = kTitle;
  // Reversed bounds are sorted for sampling only: from 3 to 1 the curve is drawn over 1 to 3,
  // while the description keeps the order given.
  const double low = std::min(lower, upper), high = std::max(lower, upper);
  // Written as a negation so that a bound that is not a number also lands here.
  if (!(high > low) || !std::isfinite(low) || !std::isfinite(high)) {
    return NotePicture(kTitle, "y = " + std::string(integrand) + " on the empty interval " +
                                   Interval(lower, upper) + ", area " + std::string(result_text));
  }
  const XFunction f(integrand);
  const SampledCurve curve = SampleFunction(f, low, high);
  if (curve.pieces.empty()) return NotePicture(kTitle, FailedEverywhere(integrand, low, high));
  picture.kind = Kind::kPlot;
  Plot& plot = picture.plot;
  plot.x = {low, high};
  PlotCurve(plot, curve, true);
  double area = 0;
  const bool shaded = ResultValue(result_text, area);
  // Needs the y range PlotCurve has set, since the outlines are clamped to it. A result text that
  // is a message leaves the curve unshaded.
  if (shaded) ShadeAreas(plot, curve.pieces);
  MarkClipped(plot);
  SetAxes(plot);
  picture.description = "y = " + std::string(integrand) + " on " + Interval(lower, upper);
  if (shaded)
    picture.description += ", area " + std::string(result_text) + " shaded";
  else
    picture.description += ", integral: " + std::string(result_text);
  if (curve.failures > 0) picture.description += "; gaps where it cannot be evaluated";
  if (!plot.clipped.empty())
    picture.description += "; clipped to y in " + Interval(plot.y.low, plot.y.high);
  return picture;
}

Picture DerivativePicture(std::string_view expression, double point, std::string_view result_text) {
  // The window grows with the point's size but never falls below 1 either side: a point of 10
  // shows 5 to 15, a point of 0.5 shows -0.5 to 1.5.
  const double half = std::max(1.0, 0.5 * std::fabs(point));
  const double low = point - half, high = point + half;
  const XFunction f(expression);
  const SampledCurve curve = SampleFunction(f, low, high);
  if (curve.pieces.empty()) return NotePicture(kTitle, FailedEverywhere(expression, low, high));
  Picture picture;
  picture.title = kTitle;
  picture.kind = Kind::kPlot;
  Plot& plot = picture.plot;
  plot.x = {low, high};
  PlotCurve(plot, curve, false);
  picture.description = "y = " + std::string(expression) + " around x = " + NumberText(point);
  double slope = 0;
  const engine::ExprResult at = f.At(point);
  // A numeric result is not enough for a tangent: the expression must also have a finite value at
  // the point, because the line is drawn through it.
  const bool on_curve = at.code == engine::EvalOk && std::isfinite(at.value);
  if (ResultValue(result_text, slope) && on_curve) {
    Polyline tangent{Ink::kTangent, {}};
    // Two ends fix the line. With value 9 and slope 2 at x = 3, the window is 1.5 to 4.5 and the
    // ends are at y = 6 and y = 12.
    for (double x : {low, high}) tangent.points.push_back({x, at.value + slope * (x - point)});
    // Added after PlotCurve has chosen the y range, so a steep tangent does not flatten the curve;
    // MarkClipped marks where it leaves the range.
    plot.curves.push_back(std::move(tangent));
    plot.legend = {{Ink::kCurve, "y = " + std::string(expression)}, {Ink::kTangent, "tangent"}};
    plot.markers.push_back({Ink::kMarker, {point, at.value}, ""});
    picture.description += ", tangent of slope " + std::string(result_text) + " at (" +
                           NumberText(point) + ", " + NumberText(at.value) + ")";
  } else {
    picture.description += ", derivative: " + std::string(result_text);
  }
  MarkClipped(plot);
  SetAxes(plot);
  return picture;
}

// Any operation but '+' is treated as a product, whose running value starts at 1. decimate_ reads
// has_terms_ and columns_ reads decimate_, so the class must declare them in that order. From 0 to
// 10 by 2.5 the estimate is floor(4) + 1 = 5 terms.
SeriesPictureMaker::SeriesPictureMaker(std::string_view term, double start, double end, double step,
                                       char operation)
    : term_(term),
      start_(start),
      end_(end),
      step_(step),
      sum_(operation == '+'),
      has_terms_(!(start > end) && CheckSeriesStep(start, end, step) == SeriesStep::kReachesEnd),
      // About how many terms there are: decides whether every one is drawn.
      decimate_(has_terms_ &&
                std::floor((end - start) / step) + 1 > static_cast<double>(kMostSeriesPoints)),
      accumulated_(sum_ ? 0 : 1),
      terms_{Ink::kSecondCurve, {}},
      partials_{Ink::kCurve, {}},
      columns_(decimate_ ? kSeriesColumns : 0) {}

// Takes a batch as four parallel arrays of count entries. The partials are the caller's running
// values; they are drawn as given and not added up again, so batches must arrive in the order of
// the series.
void SeriesPictureMaker::Terms(const double* xs, const double* terms, const std::uint8_t* codes,
                               const double* partials, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) Add(xs[i], terms[i], codes[i], partials[i]);
}

void SeriesPictureMaker::Add(double x, double term, std::uint8_t code, double partial) {
  // The first term that fails closes the series: later ones are ignored, and accumulated_ keeps
  // the last good partial value.
  if (!has_terms_ || !failure_.empty()) return;
  if (code != engine::EvalOk) {
    failure_ = "the term cannot be evaluated at x = " + NumberText(x);
    return;
  }
  accumulated_ = partial;
  ++count_;
  if (decimate_) {
    // Per column: the least and greatest term and partial value, in the order met.
    auto keep = [](Point& low, Point& high, Point p, bool first) {
      // The first point of a column fills both ends; afterwards only a strictly lower or higher
      // value replaces one, so of equal values the earliest stays.
      if (first || p.y < low.y) low = p;
      if (first || p.y > high.y) high = p;
    };
    const double share = (x - start_) / (end_ - start_);
    // An x at the end of the range has a share of 1, which would index one past the last column;
    // the clamp puts it in the last.
    const int c = std::clamp(static_cast<int>(share * kSeriesColumns), 0, kSeriesColumns - 1);
    Column& col = columns_[static_cast<size_t>(c)];
    keep(col.term_low, col.term_high, {x, term}, !col.used);
    keep(col.part_low, col.part_high, {x, partial}, !col.used);
    // Set only after both calls have read it; set sooner, the column's first term would be
    // compared with its initial points.
    col.used = true;
  } else {
    terms_.points.push_back({x, term});
    partials_.points.push_back({x, partial});
  }
}

Picture SeriesPictureMaker::Finish() const {
  const std::string partial_name = sum_ ? "partial sums" : "partial products";
  const std::string final_name = sum_ ? "sum" : "product";
  if (!has_terms_) return NotePicture(kTitle, "the series of " + term_ + " has no terms to draw");
  Picture picture;
  picture.title = kTitle;
  picture.kind = Kind::kPlot;
  Plot& plot = picture.plot;
  // Finish works on copies, so the collected points stay as they are and it can be called again.
  Polyline terms = terms_, partials = partials_;
  if (decimate_) {
    // Each column's extremes in the order of x, so the line runs through both.
    auto push = [](Polyline& line, Point a, Point b) {
      if (a.x > b.x) std::swap(a, b);
      line.points.push_back(a);
      // A column whose extremes are one and the same point adds it once.
      if (b.x != a.x || b.y != a.y) line.points.push_back(b);
    };
    for (const Column& col : columns_) {
      if (!col.used) continue;
      push(terms, col.term_low, col.term_high);
      push(partials, col.part_low, col.part_high);
    }
  }
  std::vector<double> ys;
  for (const Polyline* line : {&terms, &partials})
    for (const Point& p : line->points) ys.push_back(p.y);
  // Add fills both lines together, so past this check each has a last point. A failure at the very
  // first term leaves only its message to show.
  if (ys.empty()) return NotePicture(kTitle, failure_);
  plot.y = RobustRange(ys);
  // At least half a step wide, so a single term does not give an empty range: one term at 1 with
  // step 2 shows 1 to 2.
  plot.x = {start_, std::max(terms.points.back().x, start_ + step_ * 0.5)};
  if (!decimate_ && count_ <= 200) {
    for (const Point& p : terms.points) plot.dots.push_back({Ink::kSecondCurve, p, ""});
    for (const Point& p : partials.points) plot.dots.push_back({Ink::kCurve, p, ""});
  }
  plot.curves.push_back(std::move(terms));
  plot.curves.push_back(std::move(partials));
  plot.legend = {{Ink::kSecondCurve, "terms"}, {Ink::kCurve, partial_name}};
  const bool finite = std::isfinite(accumulated_);
  picture.description = "terms and " + partial_name + " of " + term_ + " for x from " +
                        NumberText(start_) + " to " + NumberText(end_) + " step " +
                        NumberText(step_) + ", " + std::to_string(count_) + " terms";
  if (decimate_) picture.description += " (least and greatest of each column drawn)";
  // A failed term takes precedence over a value that is not finite, and in both cases no final
  // value is marked.
  if (!failure_.empty()) {
    picture.note = failure_;
    picture.description += "; " + failure_;
  } else if (!finite) {
    picture.note = "the " + final_name + " is not finite";
    picture.description += "; " + picture.note;
  } else {
    // The partial values were added to the curves last, so the back is theirs; swapping the two
    // additions would put the marker on the terms.
    const Point last = plot.curves.back().points.back();
    // The height is accumulated_, not last.y: when columns are drawn, the last point is an extreme
    // of its column and need not be the final value.
    plot.markers.push_back({Ink::kMarker, {last.x, accumulated_}, NumberText(accumulated_)});
    picture.description += ", " + final_name + " " + NumberText(accumulated_) + " marked";
  }
  MarkClipped(plot);
  SetAxes(plot);
  return picture;
}

Picture SeriesPicture(std::string_view term, double start, double end, double step, char operation,
                      const std::atomic<bool>* stop) {
  SeriesPictureMaker maker(term, start, end, step, operation);
  // The maker has made the same check, so Finish answers with its note about having no terms.
  if (start > end || CheckSeriesStep(start, end, step) != SeriesStep::kReachesEnd)
    return maker.Finish();
  const bool sum = operation == '+';
  const XFunction f(term);
  double accumulated = sum ? 0 : 1;
  long long count = 0;
  double x = start;
  for (;;) {
    const engine::ExprResult r = f.At(x);
    // A failed term leaves the running value alone but still goes to Add, which records where the
    // series broke off.
    if (r.code == engine::EvalOk) accumulated = sum ? r.value + accumulated : r.value * accumulated;
    maker.Add(x, r.value, r.code, accumulated);
    if (r.code != engine::EvalOk) break;
    // The flag is looked at once in 4096 terms, which keeps the check cheap. A stop drops
    // everything gathered so far.
    if (stop && ++count % 4096 == 0 && stop->load(std::memory_order_relaxed))
      return NotePicture(kTitle, "stopped");
    const double next = x + step;
    // A step too small to change x would loop forever: at 1e16 neighbouring doubles are 2 apart,
    // so adding 1 gives 1e16 again.
    if (next == x) break;
    x = next;
    if (!(x <= end)) break;
  }
  return maker.Finish();
}

Picture StatisticsPicture(std::string_view data) {
  std::vector<double> values;
  const int n = math::ReadNumberList(data, values);
  if (n == 0) return NotePicture(kTitle, "no numbers to draw");
  // The histogram sorts and filters its own copy, so values still holds the non-finite numbers and
  // the loops below must skip them.
  const Histogram h = FreedmanDiaconis(values);
  if (h.counts.empty()) return NotePicture(kTitle, "no finite numbers to draw");
  Picture picture;
  picture.title = kTitle;
  picture.kind = Kind::kPlot;
  Plot& plot = picture.plot;
  int tallest = 0;
  for (size_t i = 0; i < h.counts.size(); ++i) {
    const double left = h.low + h.width * static_cast<double>(i);
    plot.bars.push_back({left, left + h.width, static_cast<double>(h.counts[i])});
    tallest = std::max(tallest, h.counts[i]);
  }
  double mean = 0;
  int finite = 0;
  for (double v : values)
    if (std::isfinite(v)) mean += v, ++finite;
  // finite is at least 1, because a list without finite numbers has already returned for want of
  // bins.
  mean /= finite;
  double squares = 0;
  for (double v : values)
    if (std::isfinite(v)) squares += (v - mean) * (v - mean);
  // The sample deviation, dividing by one less than the count: 2, 4, 6 have mean 4 and squares 8,
  // so it is sqrt(8 / 2) = 2. A single number gives 0.
  const double deviation = finite > 1 ? std::sqrt(squares / (finite - 1)) : 0;
  const double right = h.low + h.width * static_cast<double>(h.counts.size());
  // The range covers the bars and both deviation marks, which can lie outside the bins.
  plot.x = {std::min(h.low, mean - deviation), std::max(right, mean + deviation)};
  const double pad = 0.03 * (plot.x.high - plot.x.low);
  // For 2, 4, 6 the range is 2 to 6, the pad 0.12, and the plot shows 1.88 to 6.12.
  plot.x = {plot.x.low - pad, plot.x.high + pad};
  plot.y = {0, tallest * 1.1};
  plot.marks.push_back({Ink::kMean, mean, "mean " + NumberText(mean)});
  if (deviation > 0) {
    plot.marks.push_back({Ink::kDeviation, mean - deviation, "-1 sd"});
    plot.marks.push_back({Ink::kDeviation, mean + deviation, "+1 sd"});
  }
  plot.legend = {
      {Ink::kBar, "count"}, {Ink::kMean, "mean"}, {Ink::kDeviation, "mean \xA1\xC0 1 sd"}};
  SetAxes(plot);
  // Counts are whole numbers: no tick between them.
  plot.y_ticks.erase(std::remove_if(plot.y_ticks.begin(), plot.y_ticks.end(),
                                    [](const Tick& t) { return t.value != std::floor(t.value); }),
                     plot.y_ticks.end());
  picture.description = "histogram of " + std::to_string(finite) + " numbers in " +
                        std::to_string(h.counts.size()) + " bins of width " + NumberText(h.width) +
                        " from " + NumberText(h.low) + ", mean " + NumberText(mean) +
                        ", standard deviation " + NumberText(deviation) + " marked either side";
  return picture;
}

GraphInput GraphPageInput(int nodes, std::string_view matrix_text, std::string_view route_text,
                          std::string_view tree_text) {
  GraphInput input;
  // A count outside 1 to 50 returns the default input with no nodes, which GraphPicture reports as
  // no graph.
  if (nodes < 1 || nodes > 50) return input;
  input.nodes = nodes;
  input.weights.assign(static_cast<size_t>(nodes * nodes), 0);
  // The weights were zeroed first, so a cell the reader leaves alone means no edge.
  math::ReadNumberGrid(matrix_text, nodes, nodes, input.weights.data(), nodes);
  // "0→2→5": numbers joined by the arrow (GBK A1 FA) and nothing else.
  std::vector<int> route;
  bool is_route = !route_text.empty();
  size_t i = 0;
  while (is_route && i < route_text.size()) {
    size_t j = i;
    while (j < route_text.size() && route_text[j] >= '0' && route_text[j] <= '9') ++j;
    // No digit where a number should start, as in a message: the text is not a route.
    if (j == i) {
      is_route = false;
      break;
    }
    const int node = std::atoi(std::string(route_text.substr(i, j - i)).c_str());
    // Nodes are numbered from 0, so in a graph of 5 the number 5 already rejects the whole route.
    if (node >= nodes) is_route = false;
    route.push_back(node);
    i = j;
    if (i == route_text.size()) break;
    if (route_text.substr(i, 2) != "\xA1\xFA") {
      is_route = false;
      break;
    }
    i += 2;
  }
  // A route needs two nodes to make a step; the text in the example above becomes {0, 2, 5}.
  if (is_route && route.size() >= 2) input.route = route;
  if (!tree_text.empty()) {
    std::vector<double> tree(static_cast<size_t>(nodes * nodes), 0);
    // The tree is taken only when every cell was read; a message or a partial grid leaves it
    // empty.
    if (math::ReadNumberGrid(tree_text, nodes, nodes, tree.data(), nodes) == nodes * nodes) {
      // Only cells above the diagonal are read, so an edge entered in both halves is taken once,
      // smaller node first.
      for (int a = 0; a < nodes; ++a)
        for (int b = a + 1; b < nodes; ++b)
          if (tree[static_cast<size_t>(a * nodes + b)] != 0) input.tree.push_back({a, b});
    }
  }
  return input;
}

Picture GraphPicture(const GraphInput& input) {
  Picture picture;
  picture.title = kTitle;
  if (input.nodes < 1) return NotePicture(kTitle, "no graph to draw");
  if (!LayOutGraph(input, picture.graph))
    return NotePicture(kTitle, "the graph could not be laid out");
  picture.kind = Kind::kGraph;
  const Graph& g = picture.graph;
  int route_edges = 0, tree_edges = 0;
  for (const GraphEdge& e : picture.graph.edges) {
    // An edge used by both counts in both totals.
    if (e.role == EdgeRole::kRoute || e.role == EdgeRole::kRouteAndTree) ++route_edges;
    if (e.role == EdgeRole::kTree || e.role == EdgeRole::kRouteAndTree) ++tree_edges;
  }
  // The flags follow the edges drawn, not the input: a route whose steps have no edge in the graph
  // sets nothing and is left out of the description.
  picture.graph.has_route = route_edges > 0;
  picture.graph.has_tree = tree_edges > 0;
  picture.description = std::string(g.directed ? "directed graph" : "graph") + " of " +
                        std::to_string(input.nodes) + " nodes and " +
                        std::to_string(g.edges.size()) + " edges with their weights";
  if (g.directed) picture.description += ", laid out in ranks";
  if (!input.route.empty() && route_edges > 0) {
    std::string route;
    for (size_t i = 0; i < input.route.size(); ++i)
      route += (i ? "\xA1\xFA" : "") + std::to_string(input.route[i]);
    picture.description += ", route " + route + " in red";
  }
  if (tree_edges > 0)
    picture.description += ", spanning tree of " + std::to_string(tree_edges) + " edges in green";
  return picture;
}

}  // namespace pictures
