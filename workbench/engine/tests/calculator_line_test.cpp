#include "workbench/engine/calculator_line.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CalculateLine, LowerCasesTheLineBeforeEvaluatingIt) {
  std::string line = "SIN(30)";
  ExprResult result = CalculateLine(line, AngleDegrees);
  EXPECT_EQ(line, "sin(30)");
  EXPECT_EQ(result.code, EvalOk);
  EXPECT_NEAR(result.value, 0.5, 1e-15);

  std::string tooLong(1024, '1');
  EXPECT_EQ(CalculateLine(tooLong, AngleRadians).code, EvalBadInput);
}

TEST(LowerCaseGbk, LeavesTheTrailBytesOfDoubleByteCharactersAlone) {
  // "荷" is 0xBA 0xC9 and "ABC" is plain; 0x81 0x41 is a character whose trail
  // byte is the code of "A".
  std::string text =
      "\xBA\xC9"
      "ABC\x81"
      "Az";
  LowerCaseGbk(text);
  EXPECT_EQ(text,
            "\xBA\xC9"
            "abc\x81"
            "Az");
}

}  // namespace
