// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/engine/power.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace engine {
namespace {

volatile double two = 2;  // keeps the compiler from turning pow into a product

bool Same(double got, double expected) {
  return std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(expected) ||
         (std::isnan(got) && std::isnan(expected));
}

bool SameAsPow(double base) {
  return Same(Power(base, two), std::pow(base, two));
}

// SquareValues over the bases, in blocks of every length up to a few hundred
// so the four-at-a-time part and its remainder both see every case; the first
// base that does not get pow's square, or -1.
long FirstSquareUnlikePow(const std::vector<double>& bases) {
  std::vector<double> squares = bases;
  for (std::size_t start = 0, length = 1; start < squares.size();
       start += length, length = length % 300 + 1)
    SquareValues(squares.data() + start, std::min(length, squares.size() - start));
  for (std::size_t i = 0; i < bases.size(); ++i)
    if (!Same(squares[i], std::pow(bases[i], two))) return static_cast<long>(i);
  return -1;
}

// Every abscissa the formula pages evaluate has six significant digits; for
// each of them from 1e-15 to 1e21 the square is pow's, bit for bit (the plain
// product differs for 137,068 of them).
TEST(PowerOfTwo, AgreesWithPowForEverySixDigitValue) {
  std::int64_t products_differing = 0;
  for (int exponent = -20; exponent <= 15; ++exponent) {
    const double scale = std::pow(10.0, std::abs(exponent));  // exact up to 1e22
    std::vector<double> values;
    for (int digits = 100000; digits <= 999999; ++digits) {
      const double value = exponent < 0 ? digits / scale : digits * scale;
      if (!SameAsPow(value)) FAIL() << digits << "e" << exponent;
      products_differing += value * value != std::pow(value, two);
      values.push_back(value);
    }
    const long unlike = FirstSquareUnlikePow(values);
    if (unlike >= 0) FAIL() << "SquareValues: " << values[unlike];
  }
  EXPECT_GT(products_differing, 100000);  // the cases the product alone gets wrong were met
}

TEST(PowerOfTwo, AgreesWithPowForAnyDouble) {
  std::mt19937_64 random(20261221);
  std::uniform_real_distribution<double> near_one(-1000, 1000);
  std::vector<double> bases;
  for (int i = 0; i < 1000000; ++i) {
    const double any = std::bit_cast<double>(random());
    ASSERT_TRUE(SameAsPow(any)) << std::hexfloat << any;
    const double moderate = near_one(random);
    ASSERT_TRUE(SameAsPow(moderate)) << std::hexfloat << moderate;
    bases.push_back(any);
    bases.push_back(moderate);
  }
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  for (double edge : {0.0, -0.0, 1.0, -1.0, 0x1p-400, 0x1p400, 0x1.fffffffffffffp-401,
                      0x1.0000000000001p400, 0x1p-537, 0x1p512, 1e-320, kInfinity, -kInfinity,
                      std::numeric_limits<double>::quiet_NaN(), 67108864.0, 94906267.0}) {
    EXPECT_TRUE(SameAsPow(edge)) << std::hexfloat << edge;
    bases.push_back(edge);
  }
  const long unlike = FirstSquareUnlikePow(bases);
  EXPECT_EQ(unlike, -1) << std::hexfloat << (unlike >= 0 ? bases[unlike] : 0.0);
}

// The squares whose rounding error lies close to half a unit are where pow may
// round the other way: for bases near 1 the product is trusted up to 0.485
// unit, elsewhere up to 0.45. Bases on both sides of both margins, in both
// ranges and at their edges, all get pow's double.
TEST(PowerOfTwo, AgreesWithPowWhereTheSquareIsNearlyHalfway) {
  std::mt19937_64 random(20270103);
  std::vector<double> bases;
  int near_one_pow_differs = 0;
  for (int exponent_span : {31, 399}) {
    std::uniform_int_distribution<int> exponent(-exponent_span - 1, exponent_span);
    int collected = 0;
    while (collected < 200000) {
      const std::uint64_t fraction = random() & kFractionBits;
      const int binary_exponent = exponent(random);
      const double base = std::bit_cast<double>(
          (static_cast<std::uint64_t>(binary_exponent + 1023) << 52) | fraction);
      const double hi = base * base;
      const double unit =
          std::bit_cast<double>(std::bit_cast<std::uint64_t>(hi) & kExponentBits) * 0x1p-52;
      const double error = std::fabs(std::fma(base, base, -hi)) / unit;
      if (error < 0.44) continue;  // far from halfway: the common case, tested above
      ++collected;
      bases.push_back(base);
      bases.push_back(-base);
      ASSERT_TRUE(SameAsPow(base)) << std::hexfloat << base;
      if (exponent_span == 31 && hi != std::pow(base, two)) ++near_one_pow_differs;
    }
  }
  for (double edge : {kSmallestNearOne, kLargestNearOne, std::nextafter(kSmallestNearOne, 0.0),
                      std::nextafter(kLargestNearOne, 1e300), 0x1.6a09e667f3bcdp-16})
    EXPECT_TRUE(SameAsPow(edge)) << std::hexfloat << edge;
  EXPECT_GT(near_one_pow_differs, 100);  // the cases where the margin matters were met
  const long unlike = FirstSquareUnlikePow(bases);
  EXPECT_EQ(unlike, -1) << std::hexfloat << (unlike >= 0 ? bases[unlike] : 0.0);
}

}  // namespace
}  // namespace engine
