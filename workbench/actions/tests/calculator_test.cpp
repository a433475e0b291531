// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/actions/calculator.h"

#include <gtest/gtest.h>

#include <string>

#include "workbench/engine/evaluation.h"

namespace {

TEST(CalculateLine, LowerCasesTheLineBeforeEvaluatingIt) {
  std::string line = "SIN(30)";
  actions::ActionResult<engine::ExprResult> result =
      actions::calculator::Calculate(line, engine::AngleDegrees);
  EXPECT_EQ(line, "sin(30)");
  EXPECT_FALSE(result.refused);
  EXPECT_EQ(result.payload.code, engine::EvalOk);
  EXPECT_NEAR(result.payload.value, 0.5, 1e-15);
  EXPECT_EQ(result.text, "0.5");

  std::string too_long(1024, '1');
  actions::ActionResult<engine::ExprResult> too_long_line =
      actions::calculator::Calculate(too_long, engine::AngleRadians);
  EXPECT_EQ(too_long_line.payload.code, engine::EvalBadInput);
  EXPECT_EQ(too_long_line.text,
            engine::FormatExprResult(engine::ExprResult{0.0, engine::EvalBadInput}));
}

TEST(LowerCaseGbk, LeavesTheTrailBytesOfDoubleByteCharactersAlone) {
  // "荷" is 0xBA 0xC9 and "ABC" is plain; 0x81 0x41 is a character whose trail
  // byte is the code of "A".
  std::string text =
      "\xBA\xC9"
      "ABC\x81"
      "Az";
  actions::calculator::LowerCaseGbk(text);
  EXPECT_EQ(text,
            "\xBA\xC9"
            "abc\x81"
            "Az");
}

}  // namespace
