// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/engine/six_digits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "platform/crt/number_format.h"

namespace engine {
namespace {

// What the evaluator reads from the "%g" text of x.
double ReadBack(double x) {
  char text[crt::kFormatGBufferSize];
  return engine::ReadWrittenNumber(text, crt::FormatG(x, 6, text));
}

bool SameDouble(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(ReadWrittenNumber, ReadsTheSignAndTheDecimalPrefix) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"0.333333", 0.333333}, {"-1.5e-007", -1.5e-7}, {"1e+006", 1e6}, {"-0", -0.0},
      {"1.#INF", 1},          {"-1.#INF", -1},        {"1.#QNAN", 1},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(SameDouble(engine::ReadWrittenNumber(c.text, std::strlen(c.text)), c.value))
        << c.text;
}

TEST(SixDigitValue, LeavesTiesAndNonFiniteValuesToTheText) {
  const double unsure[] = {1234565, 0.5e-20, 1e300, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
  double value;
  for (double x : unsure) EXPECT_FALSE(engine::SixDigitValue(x, value)) << x;
}

// Doubles of every magnitude the rounding takes, with random bits, and the
// decimals nearest to six-digit ties, which test the rounding's error sign.
TEST(SixDigitValue, GivesWhatTheTextReadsBackAs) {
  std::mt19937_64 random(12);
  std::uniform_int_distribution<int> exponents(-60, 75);
  std::uniform_int_distribution<long long> digits(100000, 999999);
  long long sure = 0;
  for (int i = 0; i < 400000; ++i) {
    double x;
    if (i % 2 == 0) {
      x = std::ldexp(std::uniform_real_distribution<double>(1, 2)(random), exponents(random));
    } else {  // within a few units of the last place of a tie
      double tie =
          (static_cast<double>(digits(random)) + 0.5) * std::pow(10.0, exponents(random) / 4);
      x = std::nextafter(tie, i % 4 == 1 ? 0.0 : INFINITY);
    }
    if (i % 3 == 0) x = -x;
    double value;
    if (!engine::SixDigitValue(x, value)) continue;
    ++sure;
    ASSERT_TRUE(SameDouble(value, ReadBack(x))) << x;
  }
  EXPECT_GT(sure, 300000);
  for (double x : {0.0, -0.0, 7.0, -999999.0, 0.000123, 0.999999, 2e6, 123456789.0}) {
    double value;
    ASSERT_TRUE(engine::SixDigitValue(x, value)) << x;
    EXPECT_TRUE(SameDouble(value, ReadBack(x))) << x;
  }
}

}  // namespace
}  // namespace engine
