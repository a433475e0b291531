// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pictures/sampling.h"

#include <algorithm>
#include <cmath>

namespace pictures {
namespace {

// A bend smaller than this many pixels off the chord is drawn as the chord.
constexpr double kFlatEnough = 0.35;
// Deepest refinement of one pixel column: 2^8 samples.
constexpr int kDeepest = 8;
// Bisections that find where the evaluator starts or stops failing, or where
// a curve jumps.
constexpr int kEdgeSearches = 30;
// Refinement stops after this many evaluations per pixel column on average.
constexpr int kBudgetPerColumn = 48;
// A step higher than this share of the picture between two neighbours that no
// refinement brings closer is a jump, not a steep piece of curve.
constexpr double kJumpShare = 0.25;

struct Sample {
  double x = 0;
  double y = 0;
  bool ok = false;
};

class Sampler {
 public:
  Sampler(const XFunction& f, SampledCurve& out) : f_(f), out_(out) {}

  Sample At(double x) {
    ++out_.evaluations;
    const engine::ExprResult r = f_.At(x);
    Sample s{x, r.value, r.code == engine::EvalOk && std::isfinite(r.value)};
    if (!s.ok) ++out_.failures;
    return s;
  }

  // Whether a point between a and b is still a different abscissa for the formula.
  bool Divisible(double a, double b) const {
    const double m = 0.5 * (a + b);
    const double seen = f_.Seen(m);
    return m > a && m < b && seen != f_.Seen(a) && seen != f_.Seen(b);
  }

  // Where the failing side meets the working side between a (ok) and b (failed),
  // or the other way round: the working sample nearest the edge.
  Sample Edge(Sample ok, Sample failed) {
    for (int i = 0;
         i < kEdgeSearches && Divisible(std::min(ok.x, failed.x), std::max(ok.x, failed.x)); ++i) {
      Sample m = At(0.5 * (ok.x + failed.x));
      (m.ok ? ok : failed) = m;
    }
    return ok;
  }

  const XFunction& f_;
  SampledCurve& out_;
};

double Quantile(const std::vector<double>& sorted, double q) {
  const double at = q * static_cast<double>(sorted.size() - 1);
  const size_t i = static_cast<size_t>(at);
  if (i + 1 >= sorted.size()) return sorted.back();
  return sorted[i] + (at - static_cast<double>(i)) * (sorted[i + 1] - sorted[i]);
}

}  // namespace

Range RobustRange(std::vector<double> values, const double* include) {
  values.erase(
      std::remove_if(values.begin(), values.end(), [](double v) { return !std::isfinite(v); }),
      values.end());
  Range r;
  if (values.empty()) {
    r = include ? Range{*include - 1, *include + 1} : Range{-1, 1};
    return r;
  }
  std::sort(values.begin(), values.end());
  double low = values.front(), high = values.back();
  const double q1 = Quantile(values, 0.25), q3 = Quantile(values, 0.75);
  const double spread = std::max(q3 - q1, 1e-12 * std::max(std::fabs(q1), std::fabs(q3)));
  // Values far outside the bulk are clipped; values near it are kept.
  if (values.size() >= 8 && high - low > 20 * spread) {
    low = std::max(low, Quantile(values, 0.02) - 1.5 * spread);
    high = std::min(high, Quantile(values, 0.98) + 1.5 * spread);
  }
  if (include) {
    low = std::min(low, *include);
    high = std::max(high, *include);
  }
  if (!(high > low)) {
    const double pad = low == 0 ? 1 : std::fabs(low) * 0.1;
    low -= pad;
    high += pad;
  } else {
    const double pad = 0.05 * (high - low);
    low -= pad;
    high += pad;
  }
  return {low, high};
}

SampledCurve SampleFunction(const XFunction& f, double low, double high, int columns, int rows) {
  SampledCurve out;
  if (!(high > low) || columns < 1) {
    out.y = {-1, 1};
    return out;
  }
  Sampler sampler(f, out);
  // One sample per pixel column first: enough to judge the range.
  std::vector<Sample> grid(static_cast<size_t>(columns) + 1);
  for (int i = 0; i <= columns; ++i) {
    const double x = i == columns ? high : low + (high - low) * i / columns;
    grid[static_cast<size_t>(i)] = sampler.At(x);
  }
  std::vector<double> ys;
  for (const Sample& s : grid)
    if (s.ok) ys.push_back(s.y);
  out.y = RobustRange(ys);
  const double y_scale = rows / (out.y.high - out.y.low);

  std::vector<Point>* piece = nullptr;
  auto end_piece = [&] { piece = nullptr; };
  auto add = [&](const Sample& s) {
    if (!piece) {
      out.pieces.emplace_back();
      piece = &out.pieces.back();
    }
    if (piece->empty() || piece->back().x != s.x) piece->push_back({s.x, s.y});
  };

  // Which side of the range shown a value lies on: -1 below, 1 above, 0 inside.
  auto side = [&](double y) { return y < out.y.low ? -1 : y > out.y.high ? 1 : 0; };
  const int budget = kBudgetPerColumn * columns;

  // Refines (a, b], both working, into the current piece; breaks the piece
  // where the evaluator fails between them or the curve jumps.
  auto refine = [&](auto&& self, const Sample& a, const Sample& b, int depth) -> void {
    const int sa = side(a.y), sb = side(b.y);
    // Beyond the range on one side: whatever happens there is clipped away.
    const bool hidden = sa != 0 && sa == sb;
    const bool crossing = sa != 0 && sb == -sa;
    const double dy = std::fabs(b.y - a.y) * y_scale;
    if (hidden || out.evaluations >= budget || depth >= kDeepest + kEdgeSearches ||
        !sampler.Divisible(a.x, b.x)) {
      // Neighbours at the formula's own resolution far apart with opposite
      // signs stand either side of a pole: never joined.
      if (!hidden && dy > kJumpShare * rows && (a.y < 0) != (b.y < 0))
        end_piece();
      else
        add(a);
      add(b);
      return;
    }
    const Sample m = sampler.At(0.5 * (a.x + b.x));
    if (!m.ok) {
      add(sampler.Edge(a, m));
      end_piece();
      add(sampler.Edge(b, m));
      add(b);
      return;
    }
    const double off = std::fabs(m.y - 0.5 * (a.y + b.y)) * y_scale;
    const bool bent = off > kFlatEnough && depth < kDeepest;
    const bool steep = dy > kJumpShare * rows || crossing;
    if (bent || steep) {
      self(self, a, m, depth + 1);
      self(self, m, b, depth + 1);
      return;
    }
    add(a);
    add(m);
    add(b);
  };

  for (size_t i = 0; i + 1 < grid.size(); ++i) {
    const Sample& a = grid[i];
    const Sample& b = grid[i + 1];
    if (a.ok && b.ok) {
      if (!piece) add(a);
      refine(refine, a, b, 0);
    } else if (a.ok) {
      add(sampler.Edge(a, b));
      end_piece();
    } else if (b.ok) {
      end_piece();
      add(sampler.Edge(b, a));
    } else {
      end_piece();
    }
  }
  // A lone point is a piece too (drawn as a dot).
  return out;
}

}  // namespace pictures
