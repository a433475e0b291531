// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/parameter_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds parameter lists to SplitParameterText and checks the values, their tokens and the limit on
// their number. The value cases go through Split, which also expects each slot past the count to
// hold 0, so no case has to look at the unused slots itself. The other tests call the function
// directly, because they look at tokens and at a refused text.
std::vector<double> Split(std::string_view text) {
  ParameterValues parameters;
  EXPECT_TRUE(SplitParameterText(text, parameters)) << text;
  for (std::size_t i = parameters.count; i < kParameterSlots; ++i)
    EXPECT_EQ(parameters.values[i], 0) << "slot " << i;
  return {parameters.values.begin(), parameters.values.begin() + parameters.count};
}

TEST(SplitParameterText, SeparatesAtCommasSpacesAndTheFullWidthCommaRunsCountingOnce) {
  using Values = std::vector<double>;
  EXPECT_EQ(Split("3,4"), (Values{3, 4}));
  EXPECT_EQ(Split("3 4"), (Values{3, 4}));
  EXPECT_EQ(Split("3，4"), (Values{3, 4}));  // 0xA3 0xAC in GBK
  EXPECT_EQ(Split(" ,1,,  2 ，，"), (Values{1, 2}));
  EXPECT_EQ(Split("-2.5,1e3x,abc"), (Values{-2.5, 1000, 0}));  // the decimal prefix, or 0
  // The literal is cut into pieces because a hex escape takes in every hex digit after it: "\xA37"
  // would be one escape, not the byte 0xA3 and the digit 7.
  EXPECT_EQ(Split("\xA3"
                  "7"
                  "\xAC"
                  "8"),
            (Values{7, 8}));  // each byte separates by itself
  EXPECT_EQ(Split(", ,"), Values{});
}

TEST(SplitParameterText, ReportsEachValuesTokenAndHowMuchOfItTheNumberTook) {
  const std::string text = "-2.5, 1e3x,abc";
  ParameterValues parameters;
  ASSERT_TRUE(SplitParameterText(text, parameters));
  ASSERT_EQ(parameters.count, 3u);
  const std::pair<const char*, std::size_t> expected[] = {{"-2.5", 4}, {"1e3x", 3}, {"abc", 0}};
  for (std::size_t i = 0; i < 3; ++i) {
    const math::NumberToken& token = parameters.tokens[i];
    // The token spans the whole piece between separators, while used counts only the characters
    // read as a number: 1e3x is 4 long with 3 used.
    EXPECT_EQ(text.substr(token.start, token.length), expected[i].first);
    EXPECT_EQ(token.used, expected[i].second) << expected[i].first;
  }
}

TEST(SplitParameterText, TakesFortyNineValuesAndRefusesMore) {
  std::string text = "1";
  for (int i = 2; i <= 49; ++i) {
    text += ',';
    text += std::to_string(i);
  }
  ParameterValues parameters;
  ASSERT_TRUE(SplitParameterText(text, parameters));
  EXPECT_EQ(parameters.count, 49u);
  EXPECT_EQ(parameters.values[48], 49);
  EXPECT_EQ(parameters.values[49], 0);  // the closing 0
  EXPECT_FALSE(SplitParameterText(text + ",50", parameters));
  EXPECT_EQ(parameters.count, 49u);
}

}  // namespace
