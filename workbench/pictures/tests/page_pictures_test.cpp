// SPDX-License-Identifier: GPL-3.0-or-later
// What each page's picture shows and says: the integral's area in two tints,
// the tangent of the derivative, a series' terms and partial values (every
// one, or the least and greatest of each column for a long series, with the
// same final value), the histogram with its mean, and the graph with the
// route and the tree marked on their edges.
#include "workbench/pictures/page_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "workbench/actions/series.h"

namespace pictures {
namespace {

bool Says(const Picture& p, const std::string& words) {
  return p.description.find(words) != std::string::npos;
}

TEST(IntegralPicture, ShadesTheAreaAndSaysWhatIsDrawn) {
  const Picture p = IntegralPicture("4/(1+x^2)", 0, 1, "3.14159265358972");
  EXPECT_EQ(p.kind, Kind::kPlot);
  EXPECT_EQ(p.description, "y = 4/(1+x^2) on [0, 1], area 3.14159265358972 shaded");
  ASSERT_EQ(p.plot.areas.size(), 1u);
  EXPECT_EQ(p.plot.areas[0].ink, Ink::kAreaAbove);
  EXPECT_LE(p.plot.y.low, 0);  // the axis is in view under the area
  EXPECT_GE(p.plot.y.high, 4);
  EXPECT_DOUBLE_EQ(p.plot.x.low, 0);
  EXPECT_DOUBLE_EQ(p.plot.x.high, 1);
  EXPECT_FALSE(p.plot.x_ticks.empty());
}

TEST(IntegralPicture, AreasAboveAndBelowTheAxisHaveTheirOwnTints) {
  const Picture p = IntegralPicture("sin(x)", 0, 6.28318, "0");
  int above = 0, below = 0;
  for (const Area& a : p.plot.areas) (a.ink == Ink::kAreaAbove ? above : below)++;
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 1);
}

TEST(IntegralPicture, OneOverXAcrossZeroIsTwoBranchesMarkedWhereClipped) {
  const Picture p = IntegralPicture("1/x", -1, 1, "积分无意义");
  EXPECT_EQ(p.plot.curves.size(), 2u);
  EXPECT_TRUE(p.plot.areas.empty());  // no number, no area
  EXPECT_GE(p.plot.clipped.size(), 2u);
  EXPECT_TRUE(Says(p, "gaps where it cannot be evaluated")) << p.description;
}

TEST(IntegralPicture, SaysSoWhenTheFunctionFailsEverywhere) {
  const Picture p = IntegralPicture("sqrt(x)", -2, -1, "积分无意义");
  EXPECT_EQ(p.kind, Kind::kNone);
  EXPECT_EQ(p.note, "y = sqrt(x) cannot be evaluated anywhere on [-2, -1]");
}

TEST(DerivativePicture, DrawsTheTangentWithTheResultsSlope) {
  const Picture p = DerivativePicture("x^2", 1, "2");
  ASSERT_EQ(p.plot.curves.size(), 2u);
  const Polyline& tangent = p.plot.curves.back();
  EXPECT_EQ(tangent.ink, Ink::kTangent);
  const Point a = tangent.points.front(), b = tangent.points.back();
  EXPECT_NEAR((b.y - a.y) / (b.x - a.x), 2, 1e-12);
  EXPECT_NEAR(a.y + 2 * (1 - a.x), 1, 1e-12);  // through (1, 1)
  EXPECT_TRUE(Says(p, "tangent of slope 2 at (1, 1)")) << p.description;
}

TEST(SeriesPicture, ShowsEveryTermAndPartialSumWithTheFinalValueMarked) {
  const Picture p = SeriesPicture("x", 1, 10, 1, '+');
  ASSERT_EQ(p.plot.curves.size(), 2u);
  EXPECT_EQ(p.plot.curves[0].points.size(), 10u);
  EXPECT_EQ(p.plot.curves[1].points.back().y, 55);
  ASSERT_EQ(p.plot.markers.size(), 1u);
  EXPECT_EQ(p.plot.markers[0].label, "55");
  EXPECT_TRUE(Says(p, "sum 55 marked")) << p.description;
  const Picture product = SeriesPicture("x", 1, 5, 1, '*');
  EXPECT_TRUE(Says(product, "partial products")) << product.description;
  EXPECT_EQ(product.plot.markers[0].label, "120");
}

TEST(SeriesPicture, ALongSeriesKeepsEachColumnsExtremesAndTheSameValueAsThePage) {
  // 200001 terms of a curve that swings: each column keeps its least and greatest.
  const Picture p = SeriesPicture("sin(x)", 0, 200, 0.001, '+');
  const Polyline& terms = p.plot.curves[0];
  EXPECT_LE(terms.points.size(), 2u * kSeriesColumns);
  double least = INFINITY, greatest = -INFINITY;
  for (const Point& q : terms.points)
    least = std::min(least, q.y), greatest = std::max(greatest, q.y);
  EXPECT_NEAR(least, -1, 1e-4);
  EXPECT_NEAR(greatest, 1, 1e-4);
  const auto page = actions::series::Compute("sin(x)", 0, 200, 0.001, '+');
  ASSERT_FALSE(page.refused);
  EXPECT_TRUE(Says(p, "sum " + p.plot.markers.at(0).label)) << p.description;
  // The same loop as the page's: the very same sum (x gathers rounding, so
  // the last step passes 200 and the series has 200000 terms).
  char same[64];
  std::snprintf(same, sizeof same, "%.15g", p.plot.markers[0].at.y);
  EXPECT_EQ(same, page.text);
  EXPECT_TRUE(Says(p, "200000 terms")) << p.description;
}

// A monitor that never stops the loop.
class Unstopped : public math::ProgressMonitor {
 public:
  bool Continue(double) override { return true; }
};

void ExpectSamePoints(const std::vector<Point>& a, const std::vector<Point>& b,
                      const std::string& what) {
  ASSERT_EQ(a.size(), b.size()) << what;
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].x, b[i].x) << what << " point " << i;
    EXPECT_EQ(a[i].y, b[i].y) << what << " point " << i;
  }
}

TEST(SeriesPicture, GatheredByThePagesOwnLoopItIsThePictureOfAPassOfItsOwn) {
  struct Case {
    const char* term;
    double start, end, step;
    char operation;
  };
  const Case cases[] = {
      {"x", 1, 10, 1, '+'},            // every term drawn, with dots
      {"sin(x)", 0, 200, 0.001, '+'},  // decimated to the columns' extremes
      {"1+1/x^2", 1, 30000, 1, '*'},   // a long product
      {"1/(x-3)", 1, 9, 1, '+'},       // stops at the term that fails
  };
  for (const Case& c : cases) {
    SeriesPictureMaker maker(c.term, c.start, c.end, c.step, c.operation);
    Unstopped monitor;
    const auto page =
        actions::series::Compute(c.term, c.start, c.end, c.step, c.operation, monitor, &maker);
    ASSERT_TRUE(page.has_value());
    ASSERT_FALSE(page->refused) << c.term;
    const Picture gathered = maker.Finish();
    const Picture own = SeriesPicture(c.term, c.start, c.end, c.step, c.operation);
    EXPECT_EQ(gathered.description, own.description) << c.term;
    EXPECT_EQ(gathered.note, own.note) << c.term;
    ASSERT_EQ(gathered.plot.curves.size(), own.plot.curves.size()) << c.term;
    for (size_t i = 0; i < own.plot.curves.size(); ++i)
      ExpectSamePoints(gathered.plot.curves[i].points, own.plot.curves[i].points, c.term);
    EXPECT_EQ(gathered.plot.dots.size(), own.plot.dots.size()) << c.term;
    EXPECT_EQ(gathered.plot.markers.size(), own.plot.markers.size()) << c.term;
  }
}

TEST(StatisticsPicture, IsAHistogramWithTheMeanAndOneDeviationEitherSide) {
  const Picture p = StatisticsPicture("1 2 3 4 5");
  ASSERT_FALSE(p.plot.bars.empty());
  double counted = 0;
  for (const Bar& b : p.plot.bars) counted += b.height;
  EXPECT_EQ(counted, 5);
  ASSERT_EQ(p.plot.marks.size(), 3u);
  EXPECT_DOUBLE_EQ(p.plot.marks[0].x, 3);
  EXPECT_NEAR(p.plot.marks[2].x - p.plot.marks[0].x, std::sqrt(2.5), 1e-12);
  EXPECT_TRUE(Says(p, "histogram of 5 numbers")) << p.description;
  EXPECT_EQ(StatisticsPicture("").kind, Kind::kNone);
}

TEST(GraphPicture, MarksTheRouteAndTheTreeOnTheirEdges) {
  // A square 0-1-2-3-0 with a heavy diagonal 0-2.
  const char* matrix = "0 1 9 4\n1 0 2 0\n9 2 0 1\n4 0 1 0";
  const GraphInput input = GraphPageInput(4, matrix,
                                          "0\xA1\xFA"
                                          "1\xA1\xFA"
                                          "2",
                                          "0 1 0 0 1 0 2 0 0 2 0 1 0 0 1 0");
  EXPECT_EQ(input.route, (std::vector<int>{0, 1, 2}));
  ASSERT_EQ(input.tree.size(), 3u);
  const Picture p = GraphPicture(input);
  ASSERT_EQ(p.kind, Kind::kGraph);
  EXPECT_FALSE(p.graph.directed);
  ASSERT_EQ(p.graph.nodes.size(), 4u);
  ASSERT_EQ(p.graph.edges.size(), 5u);
  for (const GraphEdge& e : p.graph.edges) {
    const bool route = (e.from == 0 && e.to == 1) || (e.from == 1 && e.to == 2);
    const bool tree = route || (e.from == 2 && e.to == 3);
    const EdgeRole want = route  ? EdgeRole::kRouteAndTree
                          : tree ? EdgeRole::kTree
                                 : EdgeRole::kPlain;
    EXPECT_EQ(e.role, want) << e.from << "-" << e.to;
    EXPECT_FALSE(e.arrow);
    EXPECT_GE(e.path.size(), 4u);
  }
  EXPECT_EQ(p.description,
            "graph of 4 nodes and 5 edges with their weights, route 0\xA1\xFA"
            "1\xA1\xFA"
            "2 in red, spanning tree of 3 edges in green");
  // Nodes are where the layout put them, apart.
  EXPECT_GT(std::hypot(p.graph.nodes[0].centre.x - p.graph.nodes[2].centre.x,
                       p.graph.nodes[0].centre.y - p.graph.nodes[2].centre.y),
            p.graph.nodes[0].radius);
}

TEST(GraphPicture, AnUnsymmetricMatrixIsDirectedWithArrowsInRanks) {
  const GraphInput input = GraphPageInput(3, "0 2 3 0 0 4 0 0 0", "这两点不连通", "");
  EXPECT_TRUE(input.route.empty());
  const Picture p = GraphPicture(input);
  ASSERT_TRUE(p.graph.directed);
  ASSERT_EQ(p.graph.edges.size(), 3u);
  for (const GraphEdge& e : p.graph.edges) EXPECT_TRUE(e.arrow);
  // Ranks from left to right: 0 before 1 before 2.
  EXPECT_LT(p.graph.nodes[0].centre.x, p.graph.nodes[1].centre.x);
  EXPECT_LT(p.graph.nodes[1].centre.x, p.graph.nodes[2].centre.x);
  EXPECT_TRUE(Says(p, "directed graph of 3 nodes and 3 edges")) << p.description;
}

}  // namespace
}  // namespace pictures
