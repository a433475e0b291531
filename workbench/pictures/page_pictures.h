// SPDX-License-Identifier: GPL-3.0-or-later
// A page's inputs and result turned into the picture of them: the one place
// that decides what the picture window shows and mathloom-cli --plot writes.
// Texts are GBK, numbers as the page read them.
#ifndef WORKBENCH_PICTURES_PAGE_PICTURES_H
#define WORKBENCH_PICTURES_PAGE_PICTURES_H

#include <atomic>
#include <string_view>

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
// final value marked. A long series looks at *stop now and then and gives up
// when it is set.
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
