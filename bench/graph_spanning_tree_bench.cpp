// SPDX-License-Identifier: GPL-3.0-or-later
// The minimum spanning tree of a full 50-node graph: ours (Prim keeping each
// outside node's lightest edge in, with the rescan's tie-breaking) beside a
// textbook O(n²) Prim on the same matrix, and the rescan of every
// tree-to-outside edge per step that ours replaced.
#include <benchmark/benchmark.h>

#include <random>

#include "workbench/math/graph_algorithms.h"
#include "workbench/math/graph_workspace.h"

namespace {

constexpr int kNodes = 50;

void LoadRandomGraph() {
  static math::GraphGrid grid;
  std::mt19937 random(20270103);
  for (int i = 0; i < kNodes; ++i)
    for (int j = 0; j < kNodes; ++j)
      grid[i][j] = i == j ? 0.0 : static_cast<double>(1 + random() % 1000);
  math::LoadGraph(kNodes, grid);
}

void BM_SpanningTree50_Ours(benchmark::State& state) {
  LoadRandomGraph();
  static math::GraphGrid tree;
  for (auto _ : state) {
    benchmark::DoNotOptimize(math::MinimumSpanningTree(tree));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SpanningTree50_Ours);

// The peer: Prim with a key per node, the first lightest taken.
void BM_SpanningTree50_TextbookPrim(benchmark::State& state) {
  LoadRandomGraph();
  const math::GraphGrid& w = math::GraphWorkspace.weights;
  for (auto _ : state) {
    double key[kNodes];
    int parent[kNodes];
    bool in_tree[kNodes] = {};
    for (int j = 0; j < kNodes; ++j) key[j] = math::GraphInfinity, parent[j] = -1;
    key[0] = 0;
    double total = 0;
    for (int step = 0; step < kNodes; ++step) {
      int u = -1;
      for (int j = 0; j < kNodes; ++j)
        if (!in_tree[j] && (u < 0 || key[j] < key[u])) u = j;
      in_tree[u] = true;
      total += key[u];
      for (int j = 0; j < kNodes; ++j)
        if (!in_tree[j] && w[u][j] != 0.0 && w[u][j] < key[j]) key[j] = w[u][j], parent[j] = u;
    }
    benchmark::DoNotOptimize(total);
    benchmark::DoNotOptimize(parent);
  }
}
BENCHMARK(BM_SpanningTree50_TextbookPrim);

// The rescan ours replaced.
void BM_SpanningTree50_FormerRescan(benchmark::State& state) {
  LoadRandomGraph();
  static math::GraphGrid tree;
  for (auto _ : state) {
    const math::GraphGrid* weights = &math::GraphWorkspace.weights;
    benchmark::DoNotOptimize(weights);
    const math::GraphGrid& w = *weights;
    bool in_tree[kNodes] = {};
    for (int i = 0; i < kNodes; ++i)
      for (int j = 0; j < kNodes; ++j) tree[i][j] = 0.0;
    in_tree[0] = true;
    for (int reached = 1; reached < kNodes; ++reached) {
      double best = math::GraphInfinity;
      int from = -1, to = -1;
      for (int i = 0; i < kNodes; ++i) {
        if (!in_tree[i]) continue;
        for (int j = 0; j < kNodes; ++j)
          if (!in_tree[j] && w[i][j] != 0.0 && w[i][j] < best) best = w[i][j], from = i, to = j;
      }
      if (from < 0) break;
      in_tree[to] = true;
      tree[to][from] = tree[from][to] = best;
    }
    benchmark::DoNotOptimize(&tree[0][0]);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SpanningTree50_FormerRescan);

}  // namespace
