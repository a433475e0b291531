#include "platform/win32/codepage.h"

#include <gtest/gtest.h>

namespace {

// "，" (full-width comma) and "→" in code page 936.
const std::string kGbkComma = "\xA3\xAC";
const std::string kGbkArrow = "\xA1\xFA";

TEST(CodePages, GbkRoundTripsThroughUtf16) {
  std::string gbk = "1" + kGbkComma + "2" + kGbkArrow + "\xCA\xFD\xD1\xA7";  // 数学
  std::u16string wide = win32::GbkToUtf16(gbk);
  EXPECT_EQ(wide, u"1，2→数学");
  EXPECT_EQ(win32::Utf16ToGbk(wide), gbk);
  EXPECT_EQ(win32::GbkToUtf8(gbk), "1，2→数学");
  EXPECT_EQ(win32::Utf8ToGbk("1，2→数学"), gbk);
}

TEST(CodePages, CharactersGbkLacksBecomeQuestionMarks) {
  EXPECT_EQ(win32::Utf16ToGbk(u"a\u0E01b😀c"), "a?b??c");  // Thai and an emoji
  BOOL usedDefault = FALSE;
  char out[16];
  int length = WideCharToMultiByte(CP_GBK, 0, u"\u0E01", 1, out, sizeof out, nullptr, &usedDefault);
  EXPECT_EQ(std::string(out, length), "?");
  EXPECT_TRUE(usedDefault);
}

TEST(CodePages, InvalidSourceBytesBecomeReplacementCharacters) {
  EXPECT_EQ(win32::Utf8ToUtf16("a\xFF" "b"), u"a\uFFFDb");
  EXPECT_EQ(win32::Utf8ToUtf16("a\xE6\x95"), u"a\uFFFD\uFFFD");  // cut off at the end
  EXPECT_EQ(win32::GbkToUtf16("a\xFF"), u"a\u30FB");
}

TEST(CodePages, MeasureThenConvertWithTheClosingZero) {
  const char* text = "\xCA\xFD x";  // 数 x
  int needed = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  ASSERT_EQ(needed, 4);  // three characters and the closing zero
  WCHAR wide[4];
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, text, -1, wide, needed), 4);
  EXPECT_EQ(std::u16string(wide), u"数 x");
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, text, -1, wide, 2), 0);  // too small

  int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  ASSERT_EQ(bytes, 6);
  char utf8[6];
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8, bytes, nullptr, nullptr), 6);
  EXPECT_STREQ(utf8, "数 x");
  EXPECT_EQ(MultiByteToWideChar(1252, 0, text, -1, wide, 4), 0);  // unknown code page
}

}  // namespace
