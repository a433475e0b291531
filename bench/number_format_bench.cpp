// SPDX-License-Identifier: GPL-3.0-or-later
// "%g" is written millions of times per user action by the evaluation
// services; the runtime's own snprintf is the peer.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "platform/crt/number_format.h"

namespace {

const double kValues[] = {0.5, 1e10, -3.14159265358979, 1e-5, 123456.789, 0.0001};

void BM_FormatG(benchmark::State& state) {
  char buffer[crt::kFormatGBufferSize];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(crt::FormatG(kValues[i++ % 6], 6, buffer));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FormatG);

void BM_PeerSnprintfG(benchmark::State& state) {
  char buffer[64];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%g", kValues[i++ % 6]));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PeerSnprintfG);

}  // namespace
