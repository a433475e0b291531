#include "platform/win32/codepage.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <random>
#include <string>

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
  EXPECT_EQ(win32::Utf8ToUtf16("a\xFF"
                               "b"),
            u"a\uFFFDb");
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

// The plain reading: iconv over the whole text, a replacement and one unit
// skipped wherever it stops.
std::string WholeTextIconv(const char* to, const char* from, std::string_view input,
                           std::string_view replacement, std::size_t skip) {
  iconv_t handle = iconv_open(to, from);
  std::string out;
  char* in = const_cast<char*>(input.data());
  std::size_t inLeft = input.size();
  while (inLeft > 0) {
    char buffer[256];
    char* cursor = buffer;
    std::size_t outLeft = sizeof buffer;
    std::size_t result = iconv(handle, &in, &inLeft, &cursor, &outLeft);
    out.append(buffer, static_cast<std::size_t>(cursor - buffer));
    if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    out.append(replacement);
    std::size_t skipped = std::min(skip, inLeft);
    in += skipped;
    inLeft -= skipped;
  }
  iconv_close(handle);
  return out;
}

std::u16string AsUtf16(const std::string& bytes) {
  return std::u16string(reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / 2);
}
std::string_view AsBytes(const std::u16string& text) {
  return {reinterpret_cast<const char*>(text.data()), text.size() * 2};
}

// Characters below 0x80 are copied and only the runs between them are
// converted; on texts mixing digits, letters, GBK and UTF-8 characters and
// broken sequences, that gives exactly what converting the whole text gives.
TEST(CodePages, CopyingPlainCharactersGivesWhatTheWholeConversionGives) {
  const unsigned char alphabet[] = {'1',  ' ',  ',',  '\r', '\n', 'e',  'A',  0x7F, 0x40, 0x80,
                                    0x81, 0xA3, 0xAC, 0xB0, 0xA1, 0xFE, 0xFF, 0xE6, 0x95, 0xB0};
  const char16_t units[] = {u'1', u' ', u'e', 0x7F, 0x80, 0xFF0C, 0x6570, 0x0E01, 0xD83D, 0xDE00};
  std::mt19937 random(7);
  for (int round = 0; round < 3000; ++round) {
    std::string bytes;
    std::u16string wide;
    const int length = static_cast<int>(random() % 12);
    for (int i = 0; i < length; ++i) {
      bytes += static_cast<char>(alphabet[random() % sizeof alphabet]);
      wide += units[random() % (sizeof units / sizeof units[0])];
    }
    const char16_t gbkReplacement = u'\u30FB';
    const char16_t utf8Replacement = u'\uFFFD';
    EXPECT_EQ(win32::GbkToUtf16(bytes),
              AsUtf16(WholeTextIconv("UTF-16LE", "CP936", bytes,
                                     {reinterpret_cast<const char*>(&gbkReplacement), 2}, 1)));
    EXPECT_EQ(win32::Utf8ToUtf16(bytes),
              AsUtf16(WholeTextIconv("UTF-16LE", "UTF-8", bytes,
                                     {reinterpret_cast<const char*>(&utf8Replacement), 2}, 1)));
    EXPECT_EQ(win32::Utf16ToGbk(wide), WholeTextIconv("CP936", "UTF-16LE", AsBytes(wide), "?", 2));
    EXPECT_EQ(win32::Utf16ToUtf8(wide),
              WholeTextIconv("UTF-8", "UTF-16LE", AsBytes(wide), "\xEF\xBF\xBD", 2));
  }
}

}  // namespace
