// SPDX-License-Identifier: GPL-3.0-or-later
// A page's inputs and result turned into the picture of them: the one place
// that decides what the picture window shows and mathloom-cli --plot writes.
// Texts are GBK, numbers as the page read them.
#ifndef WORKBENCH_PICTURES_PAGE_PICTURES_H
#define WORKBENCH_PICTURES_PAGE_PICTURES_H

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/math/series.h"
#include "workbench/pictures/graph_layout.h"
#include "workbench/pictures/picture.h"

namespace pictures {

// The integrand over [lower, upper] with the area shaded, above and below the
// axis in two tints; result_text is what the result box shows.
Picture IntegralPicture(std::string_view integrand, double lower, double upper,
                        std::string_view result_text);

// The function around the point with the tangent whose slope the result box
// shows.
Picture DerivativePicture(std::string_view expression, double point, std::string_view result_text);

// More terms than this are drawn as the least and the greatest value of each
// of kSeriesColumns columns, gathered in the one pass that also sums.
inline constexpr long long kMostSeriesPoints = 10000;
inline constexpr int kSeriesColumns = 1000;

// The terms and the partial sums (operation '+') or products against x, the
// final value marked, made from the terms the series loop hands over as it
// combines them (AccumulateSeries with this as its observer): the picture
// costs no pass of its own. Give it the terms of one run only, then Finish.
class SeriesPictureMaker : public SeriesObserver {
 public:
  SeriesPictureMaker(std::string_view term, double start, double end, double step, char operation);
  void Terms(const double* xs, const double* terms, const std::uint8_t* codes,
             const double* partials, std::size_t count) override;
  // One term: its abscissa, value, evaluation code and the partial value after it.
  void Add(double x, double term, std::uint8_t code, double partial);
  Picture Finish() const;

 private:
  struct Column {
    bool used = false;
    Point term_low, term_high, part_low, part_high;
  };
  std::string term_;
  double start_, end_, step_;
  bool sum_;
  bool has_terms_;
  bool decimate_;
  double accumulated_;
  long long count_ = 0;
  std::string failure_;
  Polyline terms_, partials_;
  std::vector<Column> columns_;
};

// The same picture made by a pass of its own (when the page's pass has gone
// unwatched), through an evaluator of its own: it may run beside the pages.
// It looks at *stop now and then and gives up when it is set.
Picture SeriesPicture(std::string_view term, double start, double end, double step, char operation,
                      const std::atomic<bool>* stop = nullptr);

// The histogram of the list with the mean and one standard deviation either
// side marked.
Picture StatisticsPicture(std::string_view data);

// The graph of the page's matrix with the route of its last shortest path
// ("0→2→5", as the page shows it; any other text is no route) and the edges
// of its last spanning tree (the tree's matrix text, "" for none).
GraphInput GraphPageInput(int nodes, std::string_view matrix_text, std::string_view route_text,
                          std::string_view tree_text);
Picture GraphPicture(const GraphInput& input);

// A picture with nothing but the note.
Picture NotePicture(std::string_view title, std::string_view note);

}  // namespace pictures

#endif  // WORKBENCH_PICTURES_PAGE_PICTURES_H
