// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/crt/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// The conversions of the C library, with the exponent widened to three digits.
std::string LibraryG(double value, int precision) {
  char expected[64];
  std::snprintf(expected, sizeof expected, "%.*g", precision, value);
  std::string widened = expected;
  std::size_t e = widened.find('e');
  // e + 2 is the index just past the 'e' and its sign, so the subtraction counts the exponent's
  // digits. "1e+10" has two and gets one '0' at index 3, giving "1e+010"; three digits stay as
  // they are.
  if (e != std::string::npos && widened.size() - (e + 2) < 3)
    widened.insert(e + 2, 3 - (widened.size() - (e + 2)), '0');
  return widened;
}

struct GCase {
  double value;
  int precision;
  const char* expected;
};

TEST(FormatG, WritesThreeDigitExponentsWithSign) {
  // The rows sit on the edges of %g: at precision 6 an exponent of 5 stays fixed (100000) and 6
  // turns scientific (1e+006), while -4 stays fixed and -5 does not. Precision 0 counts as 1, and
  // 2.5, an exact tie, goes to the even 2. 1e-320 is subnormal, so its nearest double shows as
  // 9.99989e-321.
  const GCase cases[] = {
      {1e10, 6, "1e+010"},
      {1e-5, 6, "1e-005"},
      {1e20, 15, "1e+020"},
      {1.5e100, 6, "1.5e+100"},
      {-2.5e-300, 6, "-2.5e-300"},
      {1e-320, 6, "9.99989e-321"},
      {123456789.0, 6, "1.23457e+008"},
      {100000.0, 6, "100000"},
      {1000000.0, 6, "1e+006"},
      {0.0001, 6, "0.0001"},
      {0.00001234, 6, "1.234e-005"},
      {0.333333333333333, 15, "0.333333333333333"},
      {1.0 / 3.0, 15, "0.333333333333333"},
      {0.1 + 0.2, 15, "0.3"},
      {0.0, 6, "0"},
      {-0.0, 6, "-0"},
      {55.0, 15, "55"},
      {2.5, 0, "2"},
  };
  for (const GCase& c : cases) {
    char buffer[crt::kFormatGBufferSize];
    std::size_t length = crt::FormatG(c.value, c.precision, buffer);
    EXPECT_STREQ(buffer, c.expected) << c.value << " at precision " << c.precision;
    // The returned length does not count the terminating null.
    EXPECT_EQ(length, std::string(c.expected).size());
  }
}

TEST(FormatG, NonFiniteValuesHaveOneTextEverywhere) {
  char buffer[crt::kFormatGBufferSize];
  const double inf = std::numeric_limits<double>::infinity();
  crt::FormatG(inf, 6, buffer);
  EXPECT_STREQ(buffer, "1.#INF");
  crt::FormatG(-inf, 15, buffer);
  EXPECT_STREQ(buffer, "-1.#INF");
  crt::FormatG(std::nan(""), 6, buffer);
  EXPECT_STREQ(buffer, "1.#QNAN");
  // The same texts must come out of %e and %f, whatever the precision.
  EXPECT_EQ(crt::Sprintf("%g|%.15g|%e|%f", inf, -inf, std::nan(""), inf),
            "1.#INF|-1.#INF|1.#QNAN|1.#INF");
}

TEST(FormatG, MatchesTheCLibraryApartFromTheExponentWidth) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    std::uint64_t bits = random();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    // Random bits reach every binary exponent, subnormals included, but also infinities and NaNs.
    // Those are skipped because the C library spells them differently from FormatG.
    if (!std::isfinite(value)) continue;
    for (int precision : {6, 15}) {
      char buffer[crt::kFormatGBufferSize];
      crt::FormatG(value, precision, buffer);
      // The raw bits are printed because a value shown in a few digits could not be rebuilt
      // exactly.
      ASSERT_EQ(LibraryG(value, precision), buffer) << "bits " << bits;
    }
  }
}

TEST(FormatG, MatchesTheCLibraryAtEveryPrecisionOverTheUsualRange) {
  std::mt19937_64 random(5);
  std::uniform_int_distribution<int> exponent(-80, 140);
  for (int i = 0; i < 100000; ++i) {
    // The shift leaves a 53-bit integer, which a double holds exactly; ldexp then puts the value
    // below 2^exponent, so at most about 1.4e42.
    double value = std::ldexp(static_cast<double>(random() >> 11), exponent(random) - 53);
    if (i % 2) value = -value;
    // Precisions run from 1 to 17. As 2 and 17 share no factor, both signs meet every precision.
    int precision = 1 + i % 17;
    char buffer[crt::kFormatGBufferSize];
    crt::FormatG(value, precision, buffer);
    ASSERT_EQ(LibraryG(value, precision), buffer) << value << " at precision " << precision;
  }
}

TEST(FormatG, MatchesTheCLibraryOnShortAndHalfwayDecimals) {
  std::mt19937_64 random(3);
  // Even rounds turn 12345678 into 12345650, whose seventh digit is a 5 with nothing after it: a
  // tie at precision 6. Scaling by a power of ten may round the product, so some values land just
  // beside the tie instead.
  std::uniform_int_distribution<long long> mantissa(-99999999, 99999999);
  std::uniform_int_distribution<int> exponent(-30, 30);
  for (int i = 0; i < 50000; ++i) {
    // a few digits, or a 5 right after the sixth digit, at every scale
    double value = (i % 2 ? mantissa(random) : mantissa(random) / 100 * 100 + 50) *
                   std::pow(10.0, exponent(random));
    for (int precision : {1, 6, 15}) {
      char buffer[crt::kFormatGBufferSize];
      crt::FormatG(value, precision, buffer);
      ASSERT_EQ(LibraryG(value, precision), buffer) << value << " at precision " << precision;
    }
  }
}

TEST(FormatG, MatchesTheCLibraryNextToTiesAndPowersOfTen) {
  // The few ulps on either side of each halfway point and power of ten are
  // where a quick scaling could round the wrong way or pick the wrong exponent.
  std::mt19937_64 random(11);
  std::uniform_int_distribution<int> exponent(-45, 45);
  auto check_around = [](double centre) {
    double value = centre;
    // Three steps down, then seven values upward, cover the centre and three neighbours on each
    // side. This needs a positive centre below 1e300, or nextafter would walk the wrong way.
    for (int step = 0; step < 3; ++step) value = std::nextafter(value, 0.0);
    for (int step = 0; step < 7; ++step, value = std::nextafter(value, 1e300)) {
      for (int precision = 1; precision <= 9; ++precision) {
        char buffer[crt::kFormatGBufferSize];
        crt::FormatG(value, precision, buffer);
        // A failed ASSERT_EQ returns from the lambda only: the rest of this centre is dropped, and
        // the caller goes on to the next.
        ASSERT_EQ(LibraryG(value, precision), buffer) << value << " at precision " << precision;
        crt::FormatG(-value, precision, buffer);
        ASSERT_EQ(LibraryG(-value, precision), buffer) << -value << " at precision " << precision;
      }
    }
  };
  for (int power = -40; power <= 40; ++power) check_around(std::stod("1e" + std::to_string(power)));
  for (int i = 0; i < 20000; ++i) {
    const int precision = 1 + i % 8;
    std::uniform_int_distribution<long long> digits(1, 99999999);
    // The remainder keeps at most precision digits. At precision 3 a lead of 427 gives "4275", a
    // tie between 427 and 428, while the nines give "9995", which rounds up to 1e+004 and so
    // changes the exponent.
    long long lead = digits(random) % (10 * static_cast<long long>(std::pow(10, precision - 1)));
    // lead and a 5 after it, or a run of nines that rounds up to the next power
    std::string text = i % 5 ? std::to_string(lead) + "5" : std::string(precision, '9') + "5";
    check_around(std::stod(text + "e" + std::to_string(exponent(random))));
  }
}

// The list writer works on pairs of numbers and then on the one left over:
// every count, with a number off the quick path (zero, subnormal, huge,
// non-finite, a tie to round) at each place of the pair or of the rest, must
// give each number as the C library does, a separator after each.
TEST(FormatGList, WritesEveryCountWithSlowNumbersAtEveryPlace) {
  const double quick[] = {-0.0123457, 1.5e-05, 271.828, -3.14159e+12, 0.5, 123456.0, 7.0e-4};
  const double slow[] = {0.0,     -0.0, 4.9e-324, 1e300, -std::numeric_limits<double>::infinity(),
                         2.5e-07, 1e40};
  for (int precision : {6, 3, 15}) {
    for (std::size_t count = 0; count <= 7; ++count) {
      // slow_at == count puts no slow number in the list, so the all-quick case is covered too.
      // With count 7, the index (i + count) % 7 brings each of the seven slow values in once.
      for (std::size_t slow_at = 0; slow_at <= count; ++slow_at) {
        double values[8];
        for (std::size_t i = 0; i < count; ++i)
          values[i] = i == slow_at ? slow[(i + count) % 7] : quick[(i + slow_at) % 7];
        char list[8 * crt::kFormatGBufferSize];
        const std::size_t length = crt::FormatGList(values, count, precision, ',', list);
        std::string expected;
        for (std::size_t i = 0; i < count; ++i) {
          // Infinities are spelled out here because LibraryG would give the C library's own word
          // for them.
          if (std::isinf(values[i]))
            expected += values[i] < 0 ? crt::kNegativeInfinityText : crt::kPositiveInfinityText;
          else
            expected += LibraryG(values[i], precision);
          expected += ',';
        }
        ASSERT_EQ(expected, std::string(list, length))
            << "count " << count << ", slow at " << slow_at << ", precision " << precision;
      }
    }
  }
}

TEST(Sprintf, FormatsEachConversionOnItsOwn) {
  EXPECT_EQ(crt::Sprintf("(%g)", 1e-5), "(1e-005)");
  EXPECT_EQ(crt::Sprintf("%lg", 2.5e7), "2.5e+007");
  EXPECT_EQ(crt::Sprintf("%e", 12345.678), "1.234568e+004");
  EXPECT_EQ(crt::Sprintf("%E", 1.0), "1.000000E+000");
  // Only the output of a conversion is widened; the "e+05" in the literal text must stay as
  // written.
  EXPECT_EQ(crt::Sprintf("e+05 %g e-07", 1e5), "e+05 100000 e-07");
  EXPECT_EQ(crt::Sprintf("%d  %lu", -42, 42ul), "-42  42");
  EXPECT_EQ(crt::Sprintf("%I64u", static_cast<unsigned long long>(18446744073709551615ull)),
            "18446744073709551615");
  // The minimum is written as a subtraction because 9223372036854775808 does not fit a long long
  // literal.
  EXPECT_EQ(crt::Sprintf("%I64d", static_cast<long long>(-9223372036854775807ll - 1)),
            "-9223372036854775808");
  EXPECT_EQ(crt::Sprintf("%c  ", 'A'), "A  ");
  EXPECT_EQ(crt::Sprintf("%s=%.15g", "x0", 2.0), "x0=2");
  EXPECT_EQ(crt::Sprintf("100%%"), "100%");
}

TEST(Sprintf, PadsAfterWideningTheExponent) {
  // "1e+010" has six characters, so six blanks fill the width of 12. Padding before widening would
  // give seven blanks and a field of 13.
  EXPECT_EQ(crt::Sprintf("[%12g]", 1e10), "[      1e+010]");
  EXPECT_EQ(crt::Sprintf("[%-12g]", 1e10), "[1e+010      ]");
  // Zero padding goes between the sign and the digits: five zeros bring the seven characters of
  // "-1e+010" to 12.
  EXPECT_EQ(crt::Sprintf("[%012g]", -1e10), "[-000001e+010]");
  EXPECT_EQ(crt::Sprintf("[%5d|%-5d|%05d]", 42, 42, -42), "[   42|42   |-0042]");
  EXPECT_EQ(crt::Sprintf("[%*d]", 4, 7), "[   7]");
  EXPECT_EQ(crt::Sprintf("[%.2f]", 3.14159), "[3.14]");
  EXPECT_EQ(crt::Sprintf("[%+g]", 3.0), "[+3]");
}

}  // namespace
