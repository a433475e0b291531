#include "workbench/actions/custom_expressions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(ComputeWithParameterText, ChecksTheRowThenTheTextThenEvaluates) {
  EXPECT_EQ(actions::ComputeWithParameterText(std::nullopt, "3,4").text, "请选择表达式");
  EXPECT_EQ(actions::ComputeWithParameterText(std::nullopt, "").text, "请选择表达式");
  EXPECT_EQ(actions::ComputeWithParameterText("a*b", "").text, "请输入参数表");
  EXPECT_TRUE(actions::ComputeWithParameterText("a*b", "").refused);
  std::string fifty = "1";
  for (int i = 0; i < 49; ++i) fifty += " 1";
  EXPECT_EQ(actions::ComputeWithParameterText("a", fifty).text, "参数个数不能超过49个");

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
    actions::ActionResult<> outcome = actions::ComputeWithParameterText(c.expression, c.parameters);
    EXPECT_FALSE(outcome.refused);
    EXPECT_EQ(outcome.text, c.text) << c.expression << " with " << c.parameters;
  }
}

}  // namespace
