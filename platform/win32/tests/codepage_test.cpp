// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/codepage.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <string>

namespace {

// "，" (full-width comma) and "→" in code page 936.
const std::string kGbkComma = "\xA3\xAC";
const std::string kGbkArrow = "\xA1\xFA";

// Mixes one-byte digits with two-byte characters, so a conversion that loses step with the pairs
// would show in the text after them.
TEST(CodePages, GbkRoundTripsThroughUtf16) {
  std::string gbk = "1" + kGbkComma + "2" + kGbkArrow + "\xCA\xFD\xD1\xA7";  // 数学
  std::u16string wide = win32::GbkToUtf16(gbk);
  EXPECT_EQ(wide, u"1，2→数学");
  EXPECT_EQ(win32::Utf16ToGbk(wide), gbk);
  EXPECT_EQ(win32::GbkToUtf8(gbk), "1，2→数学");
  EXPECT_EQ(win32::Utf8ToGbk("1，2→数学"), gbk);
}

TEST(CodePages, CharactersGbkLacksBecomeQuestionMarks) {
  // The emoji is a surrogate pair in UTF-16 and gives two question marks, one for each unit, while
  // the Thai letter gives one.
  EXPECT_EQ(win32::Utf16ToGbk(u"a\u0E01b😀c"), "a?b??c");  // Thai and an emoji
  BOOL used_default = FALSE;
  char out[16];
  int length =
      WideCharToMultiByte(CP_GBK, 0, u"\u0E01", 1, out, sizeof out, nullptr, &used_default);
  // The source length was given as 1, so no closing zero is written and the string has to be built
  // from the returned length.
  EXPECT_EQ(std::string(out, length), "?");
  EXPECT_TRUE(used_default);
}

TEST(CodePages, InvalidSourceBytesBecomeReplacementCharacters) {
  // The literal is split because a hexadecimal escape takes in all hexadecimal digits that follow:
  // unsplit, the "b" would become part of the escape.
  EXPECT_EQ(win32::Utf8ToUtf16("a\xFF"
                               "b"),
            u"a\uFFFDb");
  // E6 opens a three-byte sequence of which only two bytes are there; each of the two gets its own
  // replacement.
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
  // The UTF-8 half below reads wide again, so it also relies on this failed call leaving the text
  // in place.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, text, -1, wide, 2), 0);  // too small

  // Three bytes for 数, one each for the space and the x, and one for the closing zero make 6.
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
  // iconv asks for a pointer to non-const text but only moves the pointer forward; the input bytes
  // are not written.
  char* in = const_cast<char*>(input.data());
  std::size_t in_left = input.size();
  while (in_left > 0) {
    char buffer[256];
    char* cursor = buffer;
    std::size_t out_left = sizeof buffer;
    std::size_t result = iconv(handle, &in, &in_left, &cursor, &out_left);
    out.append(buffer, static_cast<std::size_t>(cursor - buffer));
    // E2BIG only says that the 256-byte buffer is full: its content is already saved, and the next
    // turn goes on with an empty one. Other failures leave in at the start of the sequence that
    // could not be converted.
    if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    out.append(replacement);
    // skip is 1 for byte encodings and 2 for UTF-16, the size of one unit. The minimum keeps
    // in_left, which is unsigned, from wrapping below zero when fewer bytes remain.
    std::size_t skipped = std::min(skip, in_left);
    in += skipped;
    in_left -= skipped;
  }
  iconv_close(handle);
  return out;
}

// Takes the bytes in the machine's own order, so the UTF-16LE output of iconv reads correctly on a
// little-endian machine.
std::u16string AsUtf16(const std::string& bytes) {
  return std::u16string(reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / 2);
}
// The result points into text and is valid only as long as text lives unchanged.
std::string_view AsBytes(const std::u16string& text) {
  return {reinterpret_cast<const char*>(text.data()), text.size() * 2};
}

// Characters below 0x80 are copied and only the runs between them are
// converted; on texts mixing digits, letters, GBK and UTF-8 characters and
// broken sequences, that gives exactly what converting the whole text gives.
TEST(CodePages, CopyingPlainCharactersGivesWhatTheWholeConversionGives) {
  // A byte below 0x80 is not always a character of its own: 0x40, 'A' and 'e' can also be the
  // second byte of a GBK pair, so 0x81 0x40 must be converted together. E6 95 B0 in a row is 数 in
  // UTF-8.
  const unsigned char alphabet[] = {'1',  ' ',  ',',  '\r', '\n', 'e',  'A',  0x7F, 0x40, 0x80,
                                    0x81, 0xA3, 0xAC, 0xB0, 0xA1, 0xFE, 0xFF, 0xE6, 0x95, 0xB0};
  // 0xD83D followed by 0xDE00 is a whole emoji; in any other order or alone they are lone
  // surrogates.
  const char16_t units[] = {u'1', u' ', u'e', 0x7F, 0x80, 0xFF0C, 0x6570, 0x0E01, 0xD83D, 0xDE00};
  // The fixed seed gives the same texts in every run, so a failure can be repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 3000; ++round) {
    std::string bytes;
    std::u16string wide;
    // Lengths run from 0 to 11, so empty texts are covered too.
    const int length = static_cast<int>(random() % 12);
    for (int i = 0; i < length; ++i) {
      bytes += static_cast<char>(alphabet[random() % sizeof alphabet]);
      wide += units[random() % (sizeof units / sizeof units[0])];
    }
    const char16_t gbk_replacement = u'\u30FB';
    const char16_t utf8_replacement = u'\uFFFD';
    EXPECT_EQ(win32::GbkToUtf16(bytes),
              AsUtf16(WholeTextIconv("UTF-16LE", "CP936", bytes,
                                     {reinterpret_cast<const char*>(&gbk_replacement), 2}, 1)));
    EXPECT_EQ(win32::Utf8ToUtf16(bytes),
              AsUtf16(WholeTextIconv("UTF-16LE", "UTF-8", bytes,
                                     {reinterpret_cast<const char*>(&utf8_replacement), 2}, 1)));
    EXPECT_EQ(win32::Utf16ToGbk(wide), WholeTextIconv("CP936", "UTF-16LE", AsBytes(wide), "?", 2));
    EXPECT_EQ(win32::Utf16ToUtf8(wide),
              WholeTextIconv("UTF-8", "UTF-16LE", AsBytes(wide), "\xEF\xBF\xBD", 2));
  }
}

// The same on random texts of every byte and unit, heavy in invalid bytes,
// characters GBK lacks and lone surrogates: as many replacements as iconv
// restarted after each failure gives.
TEST(CodePages, EveryConversionGivesWhatIconvGivesRestartedAfterEachFailure) {
  std::mt19937 random(21);
  const std::u16string gbk_replacement = u"\u30FB";
  const std::u16string utf8_replacement = u"\uFFFD";
  for (int round = 0; round < 3000; ++round) {
    std::string bytes(random() % 40, '\0');
    for (char& byte : bytes) {
      // About one byte in four is a letter; the others lie from 0x80 to 0xFF, where sequences
      // start, continue or break.
      const unsigned pick = random() % 4;
      byte = static_cast<char>(pick == 0 ? 'a' + random() % 26 : 0x80 + random() % 128);
    }
    std::u16string units(random() % 20, u'\0');
    for (char16_t& unit : units) {
      // Of five picks, one gives a capital letter, one a surrogate (0xD800 to 0xDFFF), one a unit
      // from 0x4E00 to 0x9FFF, and two any unit at all.
      const unsigned pick = random() % 5;
      unit = static_cast<char16_t>(pick == 0   ? 'A' + random() % 26
                                   : pick == 1 ? 0xD800 + random() % 0x800
                                   : pick == 2 ? 0x4E00 + random() % 0x5200
                                               : random() % 0x10000);
    }
    ASSERT_EQ(win32::GbkToUtf16(bytes),
              AsUtf16(WholeTextIconv("UTF-16LE", "CP936", bytes, AsBytes(gbk_replacement), 1)));
    ASSERT_EQ(win32::Utf8ToUtf16(bytes),
              AsUtf16(WholeTextIconv("UTF-16LE", "UTF-8", bytes, AsBytes(utf8_replacement), 1)));
    ASSERT_EQ(win32::Utf16ToGbk(units),
              WholeTextIconv("CP936", "UTF-16LE", AsBytes(units), "?", 2));
    ASSERT_EQ(win32::Utf16ToUtf8(units),
              WholeTextIconv("UTF-8", "UTF-16LE", AsBytes(units), "\xEF\xBF\xBD", 2));
    // The direct conversions must equal the way through UTF-16, so a replacement made in the first
    // step is itself converted by the second.
    ASSERT_EQ(win32::Utf8ToGbk(bytes), win32::Utf16ToGbk(win32::Utf8ToUtf16(bytes)));
    ASSERT_EQ(win32::GbkToUtf8(bytes), win32::Utf16ToUtf8(win32::GbkToUtf16(bytes)));
  }
}

TEST(CodePages, EveryGbkPairAndEveryBasicPlaneUnitAsIconvMapsIt) {
  const std::u16string replacement = u"\u30FB";
  // The ranges overshoot what GBK allows: leads 0x80 and 0xFF and trails from 0x30 to 0x3F form no
  // pair, so the borders are checked as well. That makes 128 * 208 = 26624 texts.
  for (unsigned lead = 0x80; lead <= 0xFF; ++lead) {
    for (unsigned trail = 0x30; trail <= 0xFF; ++trail) {
      // Braces make a string of these two characters; parentheses would mean a count and a fill
      // character.
      const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
      ASSERT_EQ(win32::GbkToUtf16(pair),
                AsUtf16(WholeTextIconv("UTF-16LE", "CP936", pair, AsBytes(replacement), 1)))
          << lead << " " << trail;
    }
  }
  // The counter is wider than 16 bits on purpose: a char16_t would wrap from 0xFFFF to 0 and the
  // loop would not end. Surrogates are included, each as a text of one lone unit.
  for (unsigned unit = 0x80; unit <= 0xFFFF; ++unit) {
    const std::u16string one(1, static_cast<char16_t>(unit));
    ASSERT_EQ(win32::Utf16ToGbk(one), WholeTextIconv("CP936", "UTF-16LE", AsBytes(one), "?", 2))
        << unit;
  }
}

}  // namespace
