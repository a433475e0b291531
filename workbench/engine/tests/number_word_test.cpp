// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/engine/number_word.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/crt/number_read.h"

namespace engine {
namespace {

// Holds ReadNumberWord to the exact double crt::Atof gives for the same text, first on hand-picked
// words such as bare dots, unfinished exponents and out-of-range values, then on 200,000 generated
// ones. Atof supplies each expected value.
TEST(ReadNumberWord, ReadsTheDecimalPrefixLikeTheRuntime) {
  const char* const words[] = {
      "0",
      "7",
      "0.123456",
      "1e-005",
      "1e+006",
      "2.5e3",
      ".5",
      "1.",
      ".",
      "1.5.3",
      "2pi",
      "1e",
      "1e-",
      "1e+",
      "3E2",
      "1 ",
      "12345678901234567890123",
      "9007199254740993",
      "1e-310",
      "1e400",
      "0.1",
      "123456789012345678",
      "4.94066e-324",
      "1.7976931348623157e308",
      "0.30000000000000004",
      "1e22",
      "1e23",
      "1.#INF",
      "00000000000000000000001.5",
  };
  for (const char* word : words) EXPECT_EQ(ReadNumberWord(word), crt::Atof(word)) << word;
}

TEST(ReadNumberWord, AgreesWithTheRuntimeOnRandomNumbers) {
  // The fixed seed makes a failing word come up again on the next run.
  std::mt19937_64 random(20240611);
  std::uniform_int_distribution<int> digit(0, 9), length(1, 20), exponent(-40, 40), shape(0, 3);
  for (int n = 0; n < 200000; ++n) {
    std::string word;
    // A length of 12 gives no integer digits; the dot is then forced and at least one fraction
    // digit follows, so a word never lacks digits.
    int integer_digits = length(random) % 12;
    for (int i = 0; i < integer_digits; ++i) word += static_cast<char>('0' + digit(random));
    if (integer_digits == 0 || shape(random) > 0) {
      word += '.';
      int fraction_digits = length(random);
      for (int i = 0; i < fraction_digits; ++i) word += static_cast<char>('0' + digit(random));
    }
    if (shape(random) == 0) {
      word += 'e';
      word += std::to_string(exponent(random));
    }
    ASSERT_EQ(ReadNumberWord(word), crt::Atof(word)) << word;
  }
}

}  // namespace
}  // namespace engine
