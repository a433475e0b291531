// SPDX-License-Identifier: GPL-3.0-or-later
// The polynomial product engine against the plain linear-scan merge with the
// exchange sort, and against FLINT's multivariate multiplication.
#include <benchmark/benchmark.h>
#include <flint/fmpz_mpoly.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "workbench/math/poly_chain.h"
#include "workbench/math/poly_engine.h"

namespace {

struct Factor {
  std::string text;
  std::vector<long> coefficients;
  std::vector<int> exponents;  // of its letter
};

// 70 terms c * letter^k, k = 1..70, c in -3..3 without 0: the product with
// another such factor in a second letter has 4900 distinct terms and at most
// 49,000 columns, the largest the engine's limits allow.
Factor SeventyTerms(char letter, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  Factor factor;
  for (int k = 1; k <= 70; ++k) {
    long c = static_cast<long>(1 + random() % 3) * (random() % 2 ? 1 : -1);
    factor.text += c < 0 ? '-' : '+';
    factor.text += std::to_string(c < 0 ? -c : c);
    factor.text += letter;
    factor.text += std::to_string(k);
    factor.coefficients.push_back(c);
    factor.exponents.push_back(k);
  }
  return factor;
}

const Factor& First() {
  static const Factor factor = SeventyTerms('x', 1);
  return factor;
}
const Factor& Second() {
  static const Factor factor = SeventyTerms('y', 2);
  return factor;
}

void RunEngine(benchmark::State& state, math::poly::MergeStrategy strategy) {
  auto engine = std::make_unique<math::poly::ProductEngine>(strategy);
  auto picture = std::make_unique<math::poly::PolyPicture>();
  for (auto _ : state) {
    int result = engine->MultiplyPolynomials(First().text, Second().text, *picture);
    benchmark::DoNotOptimize(result);
  }
  if (engine->ResultTermCount() != 4900) state.SkipWithError("expected 4900 terms");
  state.counters["terms"] = engine->ResultTermCount();
  state.counters["columns"] = engine->PictureLength();
}

// Parsing, multiplying, ordering and laying out the picture: what the page waits for.
void BM_Product4900_Engine(benchmark::State& state) {
  RunEngine(state, math::poly::MergeStrategy::kIndexed);
}
BENCHMARK(BM_Product4900_Engine)->Unit(benchmark::kMillisecond);

void BM_Product4900_PlainScanAndExchangeSort(benchmark::State& state) {
  RunEngine(state, math::poly::MergeStrategy::kPlain);
}
BENCHMARK(BM_Product4900_PlainScanAndExchangeSort)->Unit(benchmark::kMillisecond);

// FLINT's multiplication alone, over the same 26 letters in lexicographic order;
// building the operands is not timed.
void BM_Product4900_FlintMultiplyOnly(benchmark::State& state) {
  fmpz_mpoly_ctx_t context;
  fmpz_mpoly_ctx_init(context, 26, ORD_LEX);
  fmpz_mpoly_t first, second, product;
  fmpz_mpoly_init(first, context);
  fmpz_mpoly_init(second, context);
  fmpz_mpoly_init(product, context);
  auto fill = [&](fmpz_mpoly_t poly, const Factor& factor, char letter) {
    for (std::size_t i = 0; i < factor.coefficients.size(); ++i) {
      ulong exponents[26] = {};
      exponents[letter - 'a'] = static_cast<ulong>(factor.exponents[i]);
      fmpz_mpoly_set_coeff_si_ui(poly, factor.coefficients[i], exponents, context);
    }
  };
  fill(first, First(), 'x');
  fill(second, Second(), 'y');
  for (auto _ : state) {
    fmpz_mpoly_mul(product, first, second, context);
    benchmark::ClobberMemory();
  }
  state.counters["terms"] = static_cast<double>(fmpz_mpoly_length(product, context));
  fmpz_mpoly_clear(product, context);
  fmpz_mpoly_clear(second, context);
  fmpz_mpoly_clear(first, context);
  fmpz_mpoly_ctx_clear(context);
}
BENCHMARK(BM_Product4900_FlintMultiplyOnly)->Unit(benchmark::kMillisecond);

std::string Repeated(const std::string& factor, int count) {
  std::string text = factor;
  for (int i = 1; i < count; ++i) text += "*" + factor;
  return text;
}

// The worker's whole chain: (a+b)^20 and (x+y+z+1)^8, each product flattened
// and read back as the next first factor.
void RunChain(benchmark::State& state, const std::string& input) {
  auto product = std::make_unique<math::poly::PolyProduct>();
  for (auto _ : state) {
    if (math::poly::MultiplyChain(input, *product) != math::poly::ChainOutcome::kDone) {
      state.SkipWithError("chain overflowed");
      break;
    }
  }
  state.counters["terms"] = product->term_count;
}
void BM_Chain_BinomialPower20(benchmark::State& state) {
  RunChain(state, Repeated("a+b", 20));
}
BENCHMARK(BM_Chain_BinomialPower20)->Unit(benchmark::kMicrosecond);
void BM_Chain_FourTermsPower8(benchmark::State& state) {
  RunChain(state, Repeated("x+y+z+1", 8));
}
BENCHMARK(BM_Chain_FourTermsPower8)->Unit(benchmark::kMicrosecond);

// A monitor that answers "stop" once another thread set its flag.
struct StopFlag final : math::ProgressMonitor {
  bool Continue(double) override { return !stop.load(std::memory_order_relaxed); }
  std::atomic<bool> stop{false};
};

// From the stop request to the worker's return, in a chain that would run for
// seconds.
void BM_Chain_StopLatency(benchmark::State& state) {
  std::string chain = "x+y";
  for (int i = 0; i < 2'000'000; ++i) chain += "*1";
  auto product = std::make_unique<math::poly::PolyProduct>();
  for (auto _ : state) {
    StopFlag stop;
    std::thread worker([&] { math::poly::MultiplyChain(chain, *product, &stop); });
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    auto start = std::chrono::steady_clock::now();
    stop.stop = true;
    worker.join();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(BM_Chain_StopLatency)->UseManualTime()->Iterations(50)->Unit(benchmark::kMicrosecond);

}  // namespace
