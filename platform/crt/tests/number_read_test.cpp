// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/crt/number_read.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/crt/number_read_reference.h"

namespace {

// Checks the number readers against fixed tables, the C library's strtod and the slower two-pass
// reader in crt::reference. ExpectAsTheReference carries the main comparison: it runs one text
// through both readers and demands the same length and the same bits. Edge cases, random texts and
// a sweep over point positions are fed to it, and the sweep also calls the inline quick path
// directly. The random generators have fixed seeds, so a failing text comes up again on the next
// run. The last tests cover the scanning and field functions, which differ in what they accept
// after the number.
struct ReadCase {
  const char* text;
  double value;
  std::size_t used;
};

TEST(ReadDecimalPrefix, ReadsOnlyTheLongestDecimalPrefix) {
  // In the second row four blanks and the five characters of "-.5e1" make 9. "0x10" is the number
  // 0 followed by an x, so one character is used, whereas "." and "-" have no digit and use none.
  const ReadCase cases[] = {
      {"42", 42, 2},       {"  \t\n-.5e1xyz", -5, 9},
      {"+3.25", 3.25, 5},  {"1e", 1, 1},
      {"1e+", 1, 1},       {"1E-2", 0.01, 4},
      {"2.e3", 2000, 4},   {"5.", 5, 2},
      {".", 0, 0},         {"-", 0, 0},
      {"abc", 0, 0},       {"", 0, 0},
      {"0x10", 0, 1},      {"inf", 0, 0},
      {"-infinity", 0, 0}, {"nan", 0, 0},
      {"12abc", 12, 2},    {"1,2", 1, 1},
      {"007", 7, 3},
  };
  for (const ReadCase& c : cases) {
    // Starting at 99 shows up a reader that leaves the count unset when there is no number.
    std::size_t used = 99;
    EXPECT_EQ(crt::ReadDecimalPrefix(c.text, &used), c.value) << c.text;
    EXPECT_EQ(used, c.used) << c.text;
  }
}

TEST(ReadDecimalPrefix, RoundsCorrectlyAndKeepsRangeEnds) {
  EXPECT_EQ(crt::Atof("0.1"), 0.1);
  // Just below the smallest normal double, 2.2250738585072014e-308, so the result is subnormal.
  EXPECT_EQ(crt::Atof("2.2250738585072011e-308"), 2.2250738585072011e-308);
  EXPECT_EQ(crt::Atof("9007199254740993"), 9007199254740992.0);  // ties to even
  EXPECT_EQ(crt::Atof("1e400"), HUGE_VAL);
  EXPECT_EQ(crt::Atof("-1e400"), -HUGE_VAL);
  EXPECT_EQ(crt::Atof("4e-320"), 4e-320);
  EXPECT_EQ(crt::Atof("1e-400"), 0.0);
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  // With a mantissa within 10 either way, the largest magnitude is about 1e301, short of overflow.
  std::uniform_int_distribution<int> exponent(-300, 300);
  for (int i = 0; i < 5000; ++i) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17ge%d", mantissa(random), exponent(random));
    EXPECT_EQ(crt::Atof(text), std::strtod(text, nullptr)) << text;
  }
}

// The one-pass reader gives the bytes and the length of the two-pass one it
// replaced, at the edges of its exact path above all.
void ExpectAsTheReference(const std::string& text) {
  std::size_t used = 0;
  std::size_t reference_used = 0;
  double value = crt::ReadDecimalPrefix(text, &used);
  double reference = crt::reference::ReadDecimalPrefix(text, &reference_used);
  EXPECT_EQ(used, reference_used) << text;
  // Comparing bytes tells -0 from 0, which == would treat as equal.
  EXPECT_EQ(std::memcmp(&value, &reference, sizeof value), 0)
      << text << ": " << value << " vs " << reference;
}

TEST(ReadDecimalPrefix, AgreesBitForBitWithTheTwoPassReader) {
  // 1e22 is the largest power of ten a double holds exactly, hence the pairs at 22 and 23. Near
  // the top of the range, 1.7976931348623157e308 is the largest double and the text ending in
  // 159e308 rounds to infinity.
  const std::vector<std::string> edges = {
      "999999999999999",
      "9999999999999999",
      "9007199254740993",
      "123456789012345e22",
      "123456789012345e23",
      "1e-22",
      "1e-23",
      "0.000000000000000000000001",
      "-0",
      "-0.0e5",
      "0e99999",
      "1e99999999999",
      "-1e-99999999999",
      "4.9406564584124654e-324",
      "2.2250738585072011e-308",
      "1.7976931348623157e308",
      "1.7976931348623159e308",
      "000000000000000000001.5",
      "1.000000000000000000000000001",
      "0.1",
      "0.3",
      "3.14159265358979",
      "7.0e-10",
      "12345678901234567890",
      "1234567890123456789e-5",
      ".000000000000000000000000000000001e30",
      "  +.5E+0x",
      "9.e",
      "1e+",
      "-.e1",
      "inf",
      "nan",
      "0x1p3",
  };
  for (const std::string& text : edges) ExpectAsTheReference(text);
  std::mt19937_64 random(20270103);
  for (int trial = 0; trial < 200000; ++trial) {
    std::string text;
    if (random() % 4 == 0) text += random() % 2 ? '-' : '+';
    int digits = 1 + static_cast<int>(random() % 24);
    // The range is -1 to digits. Neither end is reached by the loop below, so both mean no point;
    // 0 puts the point first, as in ".123".
    int point = static_cast<int>(random() % (digits + 2)) - 1;
    for (int d = 0; d < digits; ++d) {
      if (d == point) text += '.';
      // Zeros are drawn about 40% of the time, which makes leading and trailing runs of them
      // common.
      text += static_cast<char>('0' + (random() % 3 == 0 ? 0 : random() % 10));
    }
    if (random() % 3 == 0) {
      text += 'e';
      if (random() % 2) text += '-';
      text += std::to_string(random() % 40);
    }
    ExpectAsTheReference(text);
    // and as a number inside a longer text, where runs of digits are read
    // eight bytes at a time
    static const char* const kTails[] = {",0.5,-7e3,1,2,3,4,5", " 12345678901234567",
                                         ".5.5.5.5.5.5.5.5.5",  "e+5 and some more",
                                         "E-x1234567890123",    "0123456789012345"};
    // A tail may change the number itself: digits lengthen it, "e+5" gives it an exponent if it
    // had none, and "E-x" must be left unread. The reference sees the same joined text, so no
    // expected value has to be worked out here.
    ExpectAsTheReference(text + kTails[trial % 6]);
    // The helper's EXPECT checks do not stop the test, so this ends it at the first bad trial
    // instead of reporting up to 200000.
    if (HasFailure()) return;
  }
}

// The quick path joins the digits either side of the point in one word; every
// place of the point in runs of 1 to 16 digits, before each kind of byte that
// can follow, reads as the two-pass reader reads it, and the quick path itself
// (where it takes the text) gives the same bytes and length.
TEST(ReadDecimalPrefix, JoinsTheDigitsAroundEveryPlaceOfThePoint) {
  // Each tail has at least 19 characters, so the quick path never refuses for want of its 18
  // bytes. After "E+25" it needs three or more fraction digits to bring the power down to 22.
  static const char* const kAfter[] = {",1234567890123456789", ".1234567890123456789",
                                       "e-5,123456789012345",  "E+25 123456789012345",
                                       "x1234567890123456789", "91234567890123456789"};
  int quick = 0;
  for (int digits = 1; digits <= 16; ++digits) {
    for (int point = -1; point <= digits; ++point) {
      for (const char* sign : {"", "-", "+"}) {
        std::string number = sign;
        for (int d = 0; d < digits; ++d) {
          if (d == point) number += '.';
          // The digits run 3, 0, 7, 4, 1, 8, 5, 2, 9, 6 before repeating, so swapped neighbours
          // change the value. Four digits with the point at 2 give "30.74".
          number += static_cast<char>('0' + (d * 7 + 3) % 10);
        }
        if (point == digits) number += '.';
        for (const char* after : kAfter) {
          const std::string text = number + after;
          ExpectAsTheReference(text);
          double value = 0;
          std::size_t used = 0;
          // A refusal is no failure, since the quick path may decline a text, for example one with
          // eight digits before the point.
          if (crt::ReadShortDecimal(text.data(), text.data() + text.size(), &value, &used)) {
            std::size_t reference_used = 0;
            const double reference = crt::reference::ReadDecimalPrefix(text, &reference_used);
            EXPECT_EQ(used, reference_used) << text;
            EXPECT_EQ(std::memcmp(&value, &reference, sizeof value), 0) << text;
            ++quick;
          }
        }
      }
    }
  }
  // Without this floor, a quick path that refused all 3024 texts would pass unnoticed.
  EXPECT_GT(quick, 500);  // the quick path took its share of them
}

TEST(ScanDouble, LeavesTheTargetAloneWithoutANumber) {
  double value = 7;
  EXPECT_FALSE(crt::ScanDouble("x1", &value));
  EXPECT_EQ(value, 7);
  // What follows the number is ignored here, while a number field refuses "1 2".
  EXPECT_TRUE(crt::ScanDouble(" 1.5 2", &value));
  EXPECT_EQ(value, 1.5);
}

TEST(NumberFields, RefuseAnythingButBlanksAroundTheNumber) {
  double value = 0;
  EXPECT_TRUE(crt::ParseNumberField(" 0.0001 ", &value));
  EXPECT_EQ(value, 0.0001);
  EXPECT_TRUE(crt::ParseNumberField("-1e-005", &value));
  EXPECT_EQ(value, -1e-5);
  // Several of these begin with a readable number, such as the 1 of "1.#INF"; the rest of the text
  // is what makes the field unreadable.
  for (const char* bad : {"", "  ", "12abc", "abc", "1.#INF", "0x10", "1 2", "inf"})
    EXPECT_FALSE(crt::ParseNumberField(bad, &value)) << bad;

  std::int64_t number = 0;
  EXPECT_TRUE(crt::ParseIntegerField(" 100 ", 0, 1000, &number));
  EXPECT_EQ(number, 100);
  EXPECT_TRUE(crt::ParseIntegerField("-3", -10, 10, &number));
  EXPECT_EQ(number, -3);
  // "2000" is well formed but above the maximum of 1000, and the twenty nines do not even fit 64
  // bits.
  for (const char* bad : {"", "1.5", "12a", "+-3", "99999999999999999999", "2000"})
    EXPECT_FALSE(crt::ParseIntegerField(bad, 0, 1000, &number)) << bad;
}

}  // namespace
