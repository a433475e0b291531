#include "workbench/math/parameter_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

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
  EXPECT_EQ(Split("\xA3"
                  "7"
                  "\xAC"
                  "8"),
            (Values{7, 8}));  // each byte separates by itself
  EXPECT_EQ(Split(", ,"), Values{});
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

TEST(ComputeWithParameterText, ChecksTheRowThenTheTextThenEvaluates) {
  EXPECT_EQ(ComputeWithParameterText(std::nullopt, "3,4").text, "请选择表达式");
  EXPECT_EQ(ComputeWithParameterText(std::nullopt, "").text, "请选择表达式");
  EXPECT_EQ(ComputeWithParameterText("a*b", "").text, "请输入参数表");
  EXPECT_TRUE(ComputeWithParameterText("a*b", "").refused);
  std::string fifty = "1";
  for (int i = 0; i < 49; ++i) fifty += " 1";
  EXPECT_EQ(ComputeWithParameterText("a", fifty).text, "参数个数不能超过49个");

  struct Case {
    const char* expression;
    const char* parameters;
    const char* text;
  } cases[] = {
      {"a*b", "3,4", "12"},
      {"a*b", "3 4", "12"},
      {"a*b", "3，4", "12"},
      {"x^2+y", "3,4", "13"},  // letters in alphabetical order
      {"a+b+c", "5", "5"},     // letters without a value read 0
      {"a/b", "1,0", "除数为零错误"},
  };
  for (const Case& c : cases) {
    ActionOutcome outcome = ComputeWithParameterText(c.expression, c.parameters);
    EXPECT_FALSE(outcome.refused);
    EXPECT_EQ(outcome.text, c.text) << c.expression << " with " << c.parameters;
  }
}

}  // namespace
