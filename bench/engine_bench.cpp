// SPDX-License-Identifier: GPL-3.0-or-later
// EvaluateExpression parses every text afresh; EvaluateAtX runs the formula
// compiled once by SetCurrentExpression, thousands of times per user action.
// muparser is the peer, once re-parsing per call and once parsing only once
// (the same work as a compiled formula); for the integral, GSL's Romberg
// integration with muparser and with a C function. Allocations per call are counted
// alongside the time.
#include <benchmark/benchmark.h>
#include <gsl/gsl_integration.h>
#include <muParser.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>

#include "workbench/engine/evaluation.h"
#include "workbench/engine/expression.h"
#include "workbench/engine/power.h"
#include "workbench/math/calculus.h"
#include "workbench/math/series.h"

namespace {
std::atomic<long long> allocations{0};
}  // namespace

// Counting replacements, kept out of line: inlined, the compiler would pair
// malloc and free with the callers' new and delete and warn about a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* block) noexcept {
  std::free(block);
}
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}

namespace {

const std::string kShort = "sin(30)+log(2,8)*3";
const std::string kMedium =
    "sqrt(abs(sin(0.5)*cos(0.25)-2.5))+ln(3.7)*2^3/4-5*(1.5+2.25)/(0.75+log(2,8))";
const std::string kAbscissaFormula = "4/(1+x^2)";

std::string LongText() {
  std::string text = kMedium;
  while (text.size() + 1 + kMedium.size() <= 1000) text += "+" + kMedium;
  return text;
}
const std::string kLong = LongText();

const std::string& TextOf(int index) {
  static const std::string* texts[] = {&kShort, &kMedium, &kLong};
  return *texts[index];
}

// Allocations per iteration, measured over the timed loop only.
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state) : state_(state), start_(allocations) {}
  ~AllocationCounter() {
    state_.counters["allocs/call"] = benchmark::Counter(static_cast<double>(allocations - start_),
                                                        benchmark::Counter::kAvgIterations);
  }

 private:
  benchmark::State& state_;
  long long start_;
};

// muparser with the evaluator's names for the functions it lacks or reads
// differently, so both parse the very same texts.
double TwoArgumentLog(double base, double number) {
  return std::log(number) / std::log(base);
}

struct MuParser {
  mu::Parser parser;
  double x = 0;
  MuParser() {
    parser.DefineFun("log", TwoArgumentLog);
    parser.DefineVar("x", &x);
  }
};

void BM_EvaluateExpression(benchmark::State& state) {
  const std::string& text = TextOf(static_cast<int>(state.range(0)));
  state.SetLabel(std::to_string(text.size()) + " chars");
  AllocationCounter counter(state);
  for (auto _ : state)
    benchmark::DoNotOptimize(engine::EvaluateExpression(text.c_str(), engine::AngleRadians));
}
BENCHMARK(BM_EvaluateExpression)->Arg(0)->Arg(1)->Arg(2);

void BM_PeerMuParserReparse(benchmark::State& state) {
  const std::string& text = TextOf(static_cast<int>(state.range(0)));
  state.SetLabel(std::to_string(text.size()) + " chars");
  MuParser mu;
  AllocationCounter counter(state);
  for (auto _ : state) {
    mu.parser.SetExpr(text);
    benchmark::DoNotOptimize(mu.parser.Eval());
  }
}
BENCHMARK(BM_PeerMuParserReparse)->Arg(0)->Arg(1)->Arg(2);

void BM_PeerMuParserParsedOnce(benchmark::State& state) {
  const std::string& text = TextOf(static_cast<int>(state.range(0)));
  state.SetLabel(std::to_string(text.size()) + " chars");
  MuParser mu;
  mu.parser.SetExpr(text);
  mu.parser.Eval();
  AllocationCounter counter(state);
  for (auto _ : state) benchmark::DoNotOptimize(mu.parser.Eval());
}
BENCHMARK(BM_PeerMuParserParsedOnce)->Arg(0)->Arg(1)->Arg(2);

// The abscissas walk through [0, 1) so the six-digit value changes on every call.
double NextAbscissa(double& x) {
  x += 0.000123;
  if (x >= 1) x -= 1;
  return x;
}

void BM_EvaluateAtX(benchmark::State& state) {
  engine::SetCurrentExpression(kAbscissaFormula);
  engine::EvalErrorFlag = 0;
  double x = 0;
  AllocationCounter counter(state);
  for (auto _ : state) benchmark::DoNotOptimize(engine::EvaluateAtX(NextAbscissa(x)));
  if (engine::EvalErrorFlag) state.SkipWithError("evaluation failed");
}
BENCHMARK(BM_EvaluateAtX);

// The square in EvaluateAtX("4/(1+x^2)"): the power operator, which must give
// pow's double (muparser computes x*x instead, a different double for 137,068
// of the 3.2e7 six-digit values from 1e-15 to 1e21), against the C library's
// pow itself.
void BM_PowerOperatorSquareOfAbscissa(benchmark::State& state) {
  double x = 0;
  volatile double two = 2;
  for (auto _ : state) {
    double exponent = two;
    benchmark::DoNotOptimize(engine::Power(std::nearbyint(NextAbscissa(x) * 1e6) / 1e6, exponent));
  }
}
BENCHMARK(BM_PowerOperatorSquareOfAbscissa);

void BM_PeerPowOfAbscissa(benchmark::State& state) {
  double x = 0;
  volatile double two = 2;  // keeps the compiler from turning pow into a product
  for (auto _ : state) {
    double exponent = two;
    benchmark::DoNotOptimize(std::pow(std::nearbyint(NextAbscissa(x) * 1e6) / 1e6, exponent));
  }
}
BENCHMARK(BM_PeerPowOfAbscissa);

void BM_PeerMuParserReparseAtX(benchmark::State& state) {
  MuParser mu;
  AllocationCounter counter(state);
  for (auto _ : state) {
    mu.x = NextAbscissa(mu.x);
    mu.parser.SetExpr(kAbscissaFormula);
    benchmark::DoNotOptimize(mu.parser.Eval());
  }
}
BENCHMARK(BM_PeerMuParserReparseAtX);

void BM_PeerMuParserParsedOnceAtX(benchmark::State& state) {
  MuParser mu;
  mu.parser.SetExpr(kAbscissaFormula);
  mu.parser.Eval();
  AllocationCounter counter(state);
  for (auto _ : state) {
    mu.x = NextAbscissa(mu.x);
    benchmark::DoNotOptimize(mu.parser.Eval());
  }
}
BENCHMARK(BM_PeerMuParserParsedOnceAtX);

// Precision 1e-15 is never met with six-digit abscissas, so all 20 rows run:
// 2^19 + 1 evaluations.
void BM_DefiniteIntegralDepth20(benchmark::State& state) {
  engine::SetCurrentExpression(kAbscissaFormula);
  for (auto _ : state) {
    engine::ExprResult result = DefiniteIntegral(0, 1, 1e-15, 20);
    if (result.code != engine::EvalIntegralMeaningless) state.SkipWithError("converged early");
    benchmark::DoNotOptimize(result);
  }
  state.counters["evaluations"] = (1 << 19) + 1;
}
BENCHMARK(BM_DefiniteIntegralDepth20)->Unit(benchmark::kMillisecond);

// GSL's Romberg integration on the same formula and interval to the same 20
// rows (tolerances of 0 are never met): once with muparser evaluating the
// formula, once with the formula as a C function, the floor of any evaluator.
double MuParserAt(double x, void* parser) {
  MuParser& mu = *static_cast<MuParser*>(parser);
  mu.x = x;
  return mu.parser.Eval();
}

double CFunctionAt(double x, void*) {
  return 4 / (1 + x * x);
}

void RunGslRomberg(benchmark::State& state, gsl_function function) {
  gsl_integration_romberg_workspace* workspace = gsl_integration_romberg_alloc(20);
  std::size_t evaluations = 0;
  for (auto _ : state) {
    double result = 0;
    gsl_integration_romberg(&function, 0, 1, 0, 0, &result, &evaluations, workspace);
    benchmark::DoNotOptimize(result);
  }
  gsl_integration_romberg_free(workspace);
  state.counters["evaluations"] = static_cast<double>(evaluations);
}

void BM_PeerGslRombergMuParserDepth20(benchmark::State& state) {
  MuParser mu;
  mu.parser.SetExpr(kAbscissaFormula);
  mu.parser.Eval();
  RunGslRomberg(state, gsl_function{MuParserAt, &mu});
}
BENCHMARK(BM_PeerGslRombergMuParserDepth20)->Unit(benchmark::kMillisecond);

void BM_PeerGslRombergCFunctionDepth20(benchmark::State& state) {
  RunGslRomberg(state, gsl_function{CFunctionAt, nullptr});
}
BENCHMARK(BM_PeerGslRombergCFunctionDepth20)->Unit(benchmark::kMillisecond);

void BM_AccumulateSeriesMillionTerms(benchmark::State& state) {
  engine::SetCurrentExpression("1/x^2");
  for (auto _ : state) {
    engine::ExprResult result = AccumulateSeries(1, 1000000, 1, '+');
    if (result.code != engine::EvalOk) state.SkipWithError("series failed");
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_AccumulateSeriesMillionTerms)->Unit(benchmark::kMillisecond);

// The floor for the same million terms: muparser evaluating its parsed form.
void BM_PeerMuParserParsedOnceMillionTerms(benchmark::State& state) {
  MuParser mu;
  mu.parser.SetExpr("1/x^2");
  for (auto _ : state) {
    double sum = 0;
    for (mu.x = 1; mu.x <= 1000000; mu.x += 1) sum = mu.parser.Eval() + sum;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_PeerMuParserParsedOnceMillionTerms)->Unit(benchmark::kMillisecond);

}  // namespace
