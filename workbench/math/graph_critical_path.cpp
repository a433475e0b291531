// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/graph_algorithms.h"

namespace math {
namespace {

// The single node whose column (incoming weights, diagonal included) sums to
// 0, or -1 when there is none or more than one.
int StartNode(int n, const GraphGrid& w) {
  int start = -1;
  for (int i = 0; i < n; ++i) {
    double incoming = 0.0;
    for (int j = 0; j < n; ++j) incoming += w[j][i];
    if (incoming != 0.0) continue;
    if (start >= 0) return -1;
    start = i;
  }
  return start;
}

bool PredecessorsFinished(int n, const GraphGrid& w, const bool* finished, int i) {
  for (int j = 0; j < n; ++j)
    if (j != i && w[j][i] != 0.0 && !finished[j]) return false;
  return true;
}

// Longest way in: the best of value[j] + W[j][i] over the predecessors j, and
// never below 0.
double LongestArrival(int n, const GraphGrid& w, const double* value, int i) {
  double best = 0.0;
  for (int j = 0; j < n; ++j)
    if (j != i && w[j][i] != 0.0 && value[j] + w[j][i] > best) best = value[j] + w[j][i];
  return best;
}

}  // namespace

double CriticalPathLength(int t) {
  const int n = GraphWorkspace.node_count;
  if (n <= 0 || t < 0 || t >= n) return -1;
  const GraphGrid& w = GraphWorkspace.weights;
  const int start = StartNode(n, w);
  if (start < 0) return -1;

  bool finished[kMaxGraphNodes] = {};
  double value[kMaxGraphNodes];
  finished[start] = true;
  for (int v = 0; v < n; ++v) value[v] = w[start][v];
  while (!finished[t]) {
    bool progress = false;
    for (int i = 0; i < n; ++i) {
      if (finished[i] || !PredecessorsFinished(n, w, finished, i)) continue;
      value[i] = LongestArrival(n, w, value, i);
      finished[i] = true;
      progress = true;
    }
    if (!progress) return -1;  // t waits on a cycle
  }
  return value[t];
}

}  // namespace math
