// SPDX-License-Identifier: GPL-3.0-or-later
// Reading 1 MiB of 15-digit numbers: the decimal-prefix reader beside
// std::from_chars walking the same text, the two-pass reader it replaced, and
// the statistics page's whole list reading (one pass: each token read where it lies).
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/crt/number_read.h"
#include "platform/crt/number_read_reference.h"
#include "workbench/math/number_text.h"

namespace {

// Builds the text once, on the first call, from a fixed seed, so the benchmarks here all parse the
// same bytes. The size is tested before each append, so the text ends with a whole number and its
// blank, at or a few bytes past 1 MiB.
const std::string& Numbers() {
  static const std::string text = [] {
    std::mt19937_64 random(20270103);
    std::uniform_real_distribution<double> value(0.0, 1000.0);
    std::string out;
    char buffer[32];
    while (out.size() < (std::size_t{1} << 20)) {
      std::snprintf(buffer, sizeof buffer, "%.15g ", value(random));
      out += buffer;
    }
    return out;
  }();
  return text;
}

// Counts the real length of the text, which may exceed 1 MiB, times the iterations run, so it
// belongs after the timing loop.
void SetBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Numbers().size()));
}

void BM_Read1MiB_FromChars(benchmark::State& state) {
  const std::string& text = Numbers();
  for (auto _ : state) {
    const char* p = text.data();
    const char* end = p + text.size();
    double sum = 0;
    while (p < end) {
      while (p < end && *p == ' ') ++p;
      double value;
      auto result = std::from_chars(p, end, value);
      // from_chars skips no blanks itself. Once the closing blank is skipped, p equals end and the
      // empty range gives invalid_argument, so the loop ends here, before the unset value is
      // added.
      if (result.ec != std::errc()) break;
      sum += value;
      p = result.ptr;
    }
    benchmark::DoNotOptimize(sum);
  }
  SetBytes(state);
}
BENCHMARK(BM_Read1MiB_FromChars)->Unit(benchmark::kMillisecond);

// Read returns a value and stores the bytes it consumed. Nothing here skips blanks, so Read must
// consume the one before a number; a count of 0 there would end the loop early.
template <double (*Read)(std::string_view, std::size_t*)>
void ReadAll(benchmark::State& state) {
  const std::string& text = Numbers();
  for (auto _ : state) {
    std::string_view rest = text;
    double sum = 0;
    std::size_t used = 0;
    while (true) {
      sum += Read(rest, &used);
      if (used == 0) break;
      rest.remove_prefix(used);
    }
    benchmark::DoNotOptimize(sum);
  }
  SetBytes(state);
}

double Ours(std::string_view text, std::size_t* used) {
  return crt::ReadDecimalPrefix(text, used);
}
double Reference(std::string_view text, std::size_t* used) {
  return crt::reference::ReadDecimalPrefix(text, used);
}

void BM_Read1MiB_DecimalPrefix(benchmark::State& state) {
  ReadAll<Ours>(state);
}
BENCHMARK(BM_Read1MiB_DecimalPrefix)->Unit(benchmark::kMillisecond);

void BM_Read1MiB_DecimalPrefixTwoPass(benchmark::State& state) {
  ReadAll<Reference>(state);
}
BENCHMARK(BM_Read1MiB_DecimalPrefixTwoPass)->Unit(benchmark::kMillisecond);

void BM_Read1MiB_StatisticsNumberList(benchmark::State& state) {
  // Declared outside the loop, so its construction and destruction are not timed in each
  // iteration.
  std::vector<double> values;
  for (auto _ : state) {
    math::ReadNumberList(Numbers(), values);
    benchmark::DoNotOptimize(values.data());
  }
  SetBytes(state);
}
BENCHMARK(BM_Read1MiB_StatisticsNumberList)->Unit(benchmark::kMillisecond);

}  // namespace
