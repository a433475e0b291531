// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/crt/number_read.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace {

// Checks the number readers from the bottom up: a table fixes both value and consumed length of
// the prefix reader, random texts compare it with strtod, and the last tests cover what the
// scanning and field functions accept or refuse. Each row pairs a text with both results, since a
// value of 0 alone wouldn't show whether a number was found.
struct ReadCase {
  const char* text;
  double value;
  std::size_t used;
};

TEST(ReadDecimalPrefix, ReadsOnlyTheLongestDecimalPrefix) {
  // In the second row four white-space characters and the five of "-.5e1" make 9; "xyz" is left
  // over. "0x10" stops after its zero.
  const ReadCase cases[] = {
      {"42", 42, 2},
      {"  \t\n-.5e1xyz", -5, 9},
      {"+3.25", 3.25, 5},
      {"1e", 1, 1},
      {"1e+", 1, 1},
      {"1E-2", 0.01, 4},
      {"2.e3", 2000, 4},
      {"5.", 5, 2},
      {".", 0, 0},
      {"-", 0, 0},
      {"abc", 0, 0},
      {"", 0, 0},
      {"0x10", 0, 1},
      {"inf", 0, 0},
      {"-infinity", 0, 0},
      {"nan", 0, 0},
      {"12abc", 12, 2},
      {"1,2", 1, 1},
      {"007", 7, 3},
  };
  for (const ReadCase& c : cases) {
    // Starts at a value no row expects, so a count that was never written shows up.
    std::size_t used = 99;
    EXPECT_EQ(crt::ReadDecimalPrefix(c.text, &used), c.value) << c.text;
    EXPECT_EQ(used, c.used) << c.text;
  }
}

TEST(ReadDecimalPrefix, RoundsCorrectlyAndKeepsRangeEnds) {
  EXPECT_EQ(crt::Atof("0.1"), 0.1);
  EXPECT_EQ(crt::Atof("2.2250738585072011e-308"), 2.2250738585072011e-308);
  // This is 2^53 + 1, halfway between two neighbouring doubles.
  EXPECT_EQ(crt::Atof("9007199254740993"), 9007199254740992.0);  // ties to even
  EXPECT_EQ(crt::Atof("1e400"), HUGE_VAL);
  EXPECT_EQ(crt::Atof("-1e400"), -HUGE_VAL);
  EXPECT_EQ(crt::Atof("4e-320"), 4e-320);
  EXPECT_EQ(crt::Atof("1e-400"), 0.0);
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-300, 300);
  for (int i = 0; i < 5000; ++i) {
    char text[64];
    // A mantissa below 0.0001 prints its own exponent; both readers then stop before the second
    // one.
    std::snprintf(text, sizeof text, "%.17ge%d", mantissa(random), exponent(random));
    EXPECT_EQ(crt::Atof(text), std::strtod(text, nullptr)) << text;
  }
}

TEST(ScanDouble, LeavesTheTargetAloneWithoutANumber) {
  double value = 7;
  EXPECT_FALSE(crt::ScanDouble("x1", &value));
  EXPECT_EQ(value, 7);
  EXPECT_TRUE(crt::ScanDouble(" 1.5 2", &value));
  EXPECT_EQ(value, 1.5);
}

TEST(NumberFields, RefuseAnythingButBlanksAroundTheNumber) {
  double value = 0;
  EXPECT_TRUE(crt::ParseNumberField(" 0.0001 ", &value));
  EXPECT_EQ(value, 0.0001);
  EXPECT_TRUE(crt::ParseNumberField("-1e-005", &value));
  EXPECT_EQ(value, -1e-5);
  // "1.#INF" has the readable prefix "1.", but the "#" after it makes the field fail.
  for (const char* bad : {"", "  ", "12abc", "abc", "1.#INF", "0x10", "1 2", "inf"})
    EXPECT_FALSE(crt::ParseNumberField(bad, &value)) << bad;

  std::int64_t number = 0;
  EXPECT_TRUE(crt::ParseIntegerField(" 100 ", 0, 1000, &number));
  EXPECT_EQ(number, 100);
  EXPECT_TRUE(crt::ParseIntegerField("-3", -10, 10, &number));
  EXPECT_EQ(number, -3);
  // The twenty nines overflow 64 bits, while 2000 converts and fails only the upper limit of 1000.
  for (const char* bad : {"", "1.5", "12a", "+-3", "99999999999999999999", "2000"})
    EXPECT_FALSE(crt::ParseIntegerField(bad, 0, 1000, &number)) << bad;
}

}  // namespace
