// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/crt/number_format.h"
#include "workbench/math/graph_algorithms.h"

namespace math {
namespace {

// Distances at or above this bound are never chosen.
constexpr double kSelectionBound = 1e10;

struct Route {
  int length = 0;
  unsigned char nodes[kMaxGraphNodes] = {};
};

// Without this, a 0 off the diagonal would act as a free edge in the relaxation. It rewrites the
// shared workspace, which is why LoadGraph has to refill it before another algorithm runs.
void MarkMissingEdges(int n) {
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      if (i != j && GraphWorkspace.weights[i][j] == 0.0)
        GraphWorkspace.weights[i][j] = GraphInfinity;
}

}  // namespace

double ShortestPath(int s, int t) {
  const int n = GraphWorkspace.node_count;
  if (s < 0 || s >= n || t < 0 || t >= n) return -1;
  const GraphGrid& w = GraphWorkspace.weights;

  double distance[kMaxGraphNodes];
  bool finished[kMaxGraphNodes] = {};
  Route routes[kMaxGraphNodes];
  int order[kMaxGraphNodes];
  int order_count = 0;
  for (int v = 0; v < n; ++v) {
    distance[v] = w[s][v];
    if (distance[v] == 0.0 && v != s) distance[v] = GraphInfinity;
    routes[v].length = 1;
    routes[v].nodes[0] = static_cast<unsigned char>(s);
  }
  MarkMissingEdges(n);
  finished[s] = true;
  order[order_count++] = s;

  int u = -1;  // the node chosen by the previous iteration
  // Each round first relaxes through the node chosen last, then picks the nearest unfinished one.
  // The first round has nothing to relax, because row s already seeded the distances. With edges
  // 0-1 = 2, 1-2 = 3 and 0-2 = 10, node 1 is chosen first, distance[2] drops from 10 to 5, and the
  // route becomes 0, 1, 2.
  for (int iteration = 0; iteration < n; ++iteration) {
    if (u >= 0) {
      for (int v = 0; v < n; ++v)
        if (!finished[v] && distance[u] + w[u][v] < distance[v])
          distance[v] = distance[u] + w[u][v];
    }
    u = -1;
    double nearest = kSelectionBound;
    for (int v = 0; v < n; ++v) {
      if (!finished[v] && distance[v] < nearest) {
        nearest = distance[v];
        u = v;
      }
    }
    if (u < 0) continue;
    order[order_count++] = u;
    // The predecessor is the first finished node, in the order of finishing,
    // whose distance and edge add up to u's distance exactly; u itself is last.
    for (int k = 0; k < order_count; ++k) {
      const int p = order[k];
      // Exact comparison works because a relaxed distance was stored from this same sum.
      if (distance[p] + w[p][u] != distance[u]) continue;
      // If only u itself matches, the route falls back to the direct one from s.
      Route route = p == u ? routes[s] : routes[p];
      if (route.length < kMaxGraphNodes)
        route.nodes[route.length++] = static_cast<unsigned char>(u);
      routes[u] = route;
      break;
    }
    // An unreachable node can still be chosen, since its 1e9 lies below the selection bound of
    // 1e10; this test keeps it from being reported as a route.
    if (u == t && distance[t] < GraphInfinity) {
      GraphWorkspace.path_length = routes[t].length;
      for (int k = 0; k < routes[t].length; ++k) GraphWorkspace.path_nodes[k] = routes[t].nodes[k];
      return distance[t];
    }
    finished[u] = true;
  }
  return -1;
}

std::string FormatShortestPath() {
  std::string text;
  for (int k = 0; k < GraphWorkspace.path_length; ++k) {
    const int node = GraphWorkspace.path_nodes[k];
    text +=
        k + 1 < GraphWorkspace.path_length ? crt::Sprintf("%d→", node) : crt::Sprintf("%d", node);
  }
  return text;
}

}  // namespace math
