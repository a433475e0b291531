// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures from start to finish as the picture window makes them: sampled,
// laid out and painted into an image of the window's size. The integral of
// 4/(1+x^2) on [0, 1] is to be ready within 20 ms, a complete graph of 50
// nodes within 300 ms. Peers in the same run: a plain plot (one evaluation
// per pixel column, one polyline, no refinement, no axes) for the curve;
// Graphviz laying out the same graph and rendering it itself with its cairo
// plug-in for the graph; the series' sum alone for the series picture, which
// the page gathers in the loop of its sum (and the window makes by a pass of
// its own only when it opens after the sum).
#include <benchmark/benchmark.h>
#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <cstdlib>
#include <string>

#include "workbench/actions/series.h"
#include "workbench/pictures/page_pictures.h"
#include "workbench/pictures/qt_painter.h"
#include "workbench/pictures/x_function.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;

void EnsureGui() {
  static QGuiApplication* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "bench_pictures";
    static char* argv[] = {name, nullptr};
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
}

void Paint(const pictures::Picture& picture) {
  QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  pictures::PaintPicture(&painter, picture, kWidth, kHeight, false);
  painter.end();
  benchmark::DoNotOptimize(image.constBits());
}

void BM_IntegralPicture(benchmark::State& state) {
  EnsureGui();
  for (auto _ : state) Paint(pictures::IntegralPicture("4/(1+x^2)", 0, 1, "3.14159265358972"));
}
BENCHMARK(BM_IntegralPicture)->Unit(benchmark::kMillisecond);

void BM_IntegralPlainPlotPeer(benchmark::State& state) {
  EnsureGui();
  for (auto _ : state) {
    const pictures::XFunction f("4/(1+x^2)");
    QPolygonF line;
    for (int i = 0; i <= kWidth; ++i) {
      const double x = static_cast<double>(i) / kWidth;
      line << QPointF(i, kHeight - f.At(x).value * 100);
    }
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPolyline(line);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_IntegralPlainPlotPeer)->Unit(benchmark::kMillisecond);

pictures::GraphInput CompleteGraph(int n) {
  pictures::GraphInput input;
  input.nodes = n;
  input.weights.assign(static_cast<size_t>(n * n), 0);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      if (i != j) input.weights[static_cast<size_t>(i * n + j)] = 1 + (i + j) % 9;
  return input;
}

void BM_CompleteGraphPicture(benchmark::State& state) {
  EnsureGui();
  const pictures::GraphInput input = CompleteGraph(50);
  for (auto _ : state) Paint(pictures::GraphPicture(input));
}
BENCHMARK(BM_CompleteGraphPicture)->Unit(benchmark::kMillisecond);

// Graphviz alone: the same graph, its own layout and its own PNG rendering.
void BM_CompleteGraphGraphvizPeer(benchmark::State& state) {
  const pictures::GraphInput input = CompleteGraph(50);
  for (auto _ : state) {
    GVC_t* gvc = gvContext();
    Agraph_t* g = agopen(const_cast<char*>("g"), Agundirected, nullptr);
    agattr(g, AGRAPH, const_cast<char*>("splines"), const_cast<char*>("false"));
    agattr(g, AGRAPH, const_cast<char*>("overlap"), const_cast<char*>("false"));
    agattr(g, AGRAPH, const_cast<char*>("size"), const_cast<char*>("8.9,6.7"));
    agattr(g, AGNODE, const_cast<char*>("shape"), const_cast<char*>("circle"));
    agattr(g, AGNODE, const_cast<char*>("width"), const_cast<char*>("0.36"));
    agattr(g, AGNODE, const_cast<char*>("fixedsize"), const_cast<char*>("true"));
    agattr(g, AGEDGE, const_cast<char*>("len"), const_cast<char*>("1.3"));
    agattr(g, AGEDGE, const_cast<char*>("label"), const_cast<char*>(""));
    std::vector<Agnode_t*> nodes;
    for (int i = 0; i < input.nodes; ++i) {
      std::string name = std::to_string(i);
      nodes.push_back(agnode(g, name.data(), 1));
    }
    for (int i = 0; i < input.nodes; ++i) {
      for (int j = i + 1; j < input.nodes; ++j) {
        Agedge_t* e =
            agedge(g, nodes[static_cast<size_t>(i)], nodes[static_cast<size_t>(j)], nullptr, 1);
        std::string weight = std::to_string(
            static_cast<int>(input.weights[static_cast<size_t>(i * input.nodes + j)]));
        agset(e, const_cast<char*>("label"), weight.data());
      }
    }
    gvLayout(gvc, g, "neato");
    char* data = nullptr;
    unsigned int length = 0;
    gvRenderData(gvc, g, "png", &data, &length);
    benchmark::DoNotOptimize(data);
    gvFreeRenderData(data);
    gvFreeLayout(gvc, g);
    agclose(g);
    gvFreeContext(gvc);
  }
}
BENCHMARK(BM_CompleteGraphGraphvizPeer)->Unit(benchmark::kMillisecond);

// A million terms: the page's sum with its picture gathered in the same loop,
// finished and painted, beside the sum alone.
class Unstopped : public math::ProgressMonitor {
 public:
  bool Continue(double) override { return true; }
};

void BM_SeriesSumWithPictureMillionTerms(benchmark::State& state) {
  EnsureGui();
  Unstopped monitor;
  for (auto _ : state) {
    pictures::SeriesPictureMaker maker("sin(x)/x", 1, 1000000, 1, '+');
    benchmark::DoNotOptimize(
        actions::series::Compute("sin(x)/x", 1, 1000000, 1, '+', monitor, &maker));
    Paint(maker.Finish());
  }
}
BENCHMARK(BM_SeriesSumWithPictureMillionTerms)->Unit(benchmark::kMillisecond);

// The window's own pass, when it opens after the sum.
void BM_SeriesPictureMillionTerms(benchmark::State& state) {
  EnsureGui();
  for (auto _ : state) Paint(pictures::SeriesPicture("sin(x)/x", 1, 1000000, 1, '+'));
}
BENCHMARK(BM_SeriesPictureMillionTerms)->Unit(benchmark::kMillisecond);

void BM_SeriesSumAlonePeer(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(actions::series::Compute("sin(x)/x", 1, 1000000, 1, '+'));
}
BENCHMARK(BM_SeriesSumAlonePeer)->Unit(benchmark::kMillisecond);

}  // namespace
