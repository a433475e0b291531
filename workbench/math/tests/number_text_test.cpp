// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "workbench/math/number_text_reference.h"

namespace math {
namespace {

// Drops the returned count; the vector's size carries the same information for these tests.
std::vector<double> Numbers(std::string_view text) {
  std::vector<double> values;
  ReadNumberList(text, values);
  return values;
}

TEST(NumberText, SeparatorsAreSixBytesAndTheFullWidthCommaIsTwoOfThem) {
  EXPECT_EQ(std::string(NumberSeparators), std::string(" ,\n\r\xA3\xAC"));
  EXPECT_EQ(std::string("，"), std::string("\xA3\xAC"));  // the literal is GBK at run time
  for (char byte : std::string(" ,\n\r\xA3\xAC")) EXPECT_TRUE(IsNumberSeparator(byte));
  // A tab is no separator, and neither are other bytes with the top bit set, such as A1 and B1.
  for (char byte : std::string("\t;/.-+e0\xA1\xB1")) EXPECT_FALSE(IsNumberSeparator(byte));
}

TEST(NumberText, TokensAreRunsOfNonSeparators) {
  struct Case {
    std::string text;
    std::vector<double> values;
  };
  // The value of a token is its longest numeric prefix, or 0 without one: "1;2" is a single token
  // worth 1, and "0x10" stops at the x. The literal with A3 and AC is split into pieces because a
  // digit right after a hex escape would be taken into the escape.
  const Case cases[] = {
      {"1,,2", {1, 2}},
      {"1 , 2", {1, 2}},
      {"1\r\n\r\n2", {1, 2}},
      {"1，2", {1, 2}},
      {"1\xA3"
       "2\xAC"
       "3",
       {1, 2, 3}},  // each byte of the comma separates alone
      {" ,\r\n1\n", {1}},
      {"1;2", {1}},
      {"1/2", {1}},
      {"1\t2", {1}},
      {"\t7", {7}},  // atof skips leading white space inside the token
      {"-.5e1", {-5}},
      {"1e", {1}},
      {"2.5E-1x", {0.25}},
      {"0x10", {0}},
      {"abc", {0}},
      {"１２", {0, 0}},  // full-width digits: A3 B1 A3 B2, the A3 bytes separate
      {" ,，\r\n", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Numbers(c.text), c.values) << c.text;
}

// What the readers made of each token: its span and the bytes its number took.
TEST(NumberText, TokensReportTheirSpanAndTheirNumbersLength) {
  struct Case {
    std::string text;
    std::vector<std::string> tokens;
    std::vector<std::string> unused;  // each token's bytes after its number
  };
  // The used length includes skipped blanks, so "\t7" leaves nothing over. In "[[1" no number
  // starts at the front, so nothing is used and the whole token is left.
  const Case cases[] = {
      {"1, 2.5e3", {"1", "2.5e3"}, {"", ""}},
      {"2x n/a\r\n\t7", {"2x", "n/a", "\t7"}, {"x", "n/a", ""}},
      {"[[1,2]]，1e", {"[[1", "2]]", "1e"}, {"[[1", "]]", "e"}},
      {"1;2", {"1;2"}, {";2"}},
      {" ,，\r\n", {}, {}},
  };
  for (const Case& c : cases) {
    const std::vector<NumberToken> tokens = ReadNumberTokens(c.text);
    std::vector<std::string> spans, rests;
    for (const NumberToken& token : tokens) {
      spans.push_back(c.text.substr(token.start, token.length));
      // The used count is relative to the token's start, so the rest begins at start + used.
      rests.push_back(c.text.substr(token.start + token.used, token.length - token.used));
    }
    EXPECT_EQ(spans, c.tokens) << c.text;
    EXPECT_EQ(rests, c.unused) << c.text;
    // The token reader and the list reader must agree on how many tokens there are, even for
    // tokens that hold no number.
    EXPECT_EQ(tokens.size(), Numbers(c.text).size()) << c.text;
  }
}

TEST(NumberText, GridFillsRowByRowAndStopsAtTheExpectedCount) {
  double grid[3][4];
  // Fills the grid with -1, a value the texts do not contain, so that an untouched cell can be
  // told from a written one.
  for (auto& row : grid)
    for (double& cell : row) cell = -1;
  // The last argument is the row stride: rows are four cells apart though only three are filled,
  // which leaves grid[0][3] alone.
  EXPECT_EQ(ReadNumberGrid("1 2 3\n4 5 6 7", 2, 3, &grid[0][0], 4), 6);
  EXPECT_EQ(grid[0][0], 1);
  EXPECT_EQ(grid[0][2], 3);
  EXPECT_EQ(grid[0][3], -1);  // beyond the columns: untouched
  EXPECT_EQ(grid[1][0], 4);
  EXPECT_EQ(grid[1][2], 6);
  EXPECT_EQ(grid[2][0], -1);  // the seventh number is not read

  // Reads into the grid of the previous call, so 9 and 8 replace the first two cells and the
  // second row still shows the old 4.
  EXPECT_EQ(ReadNumberGrid("9 8", 2, 2, &grid[0][0], 4), 2);
  EXPECT_EQ(grid[0][1], 8);
  EXPECT_EQ(grid[1][0], 4);  // no element for it: keeps what it held
  // A text of separators alone yields no element, and the count is 0.
  EXPECT_EQ(ReadNumberGrid(",,", 1, 1, &grid[0][0], 4), 0);
}

TEST(NumberText, CountAcceptsAtLeastTheExpectedNumberOfTokens) {
  EXPECT_TRUE(CountNumberTokens("1 2 3 4", 2, 2));
  EXPECT_TRUE(CountNumberTokens("1 2 3 4 5", 2, 2));
  EXPECT_TRUE(CountNumberTokens("a b c d", 2, 2));  // counts, converts nothing
  // Three tokens fall short of 2 x 2 = 4; a surplus, as in the five tokens above, is accepted.
  EXPECT_FALSE(CountNumberTokens("1 2 3", 2, 2));
  EXPECT_FALSE(CountNumberTokens(" ,\r\n", 1, 1));
  EXPECT_FALSE(CountNumberTokens("", 1, 1));
}

TEST(NumberText, ReflowKeepsTokensAsTypedAndEndsEveryRowWithALineBreak) {
  // Every element but the very last is followed by a comma, also at the end of a row, and the last
  // row ends with a line break too.
  EXPECT_EQ(ReflowMatrixText("1 2 3 4 5 6", 2, 3), "1,2,3,\r\n4,5,6\r\n");
  EXPECT_EQ(ReflowMatrixText("1 2 3 4 5 6", 3, 2), "1,2,\r\n3,4,\r\n5,6\r\n");
  EXPECT_EQ(ReflowMatrixText("1 2", 1, 2), "1,2\r\n");
  EXPECT_EQ(ReflowMatrixText("1 2", 2, 1), "1,\r\n2\r\n");
  EXPECT_EQ(ReflowMatrixText("7", 1, 1), "7\r\n");
  // The tokens are copied, not converted: 1.50 keeps its zero and abc stays. The fifth token has
  // no place in 2 x 2 and is dropped.
  EXPECT_EQ(ReflowMatrixText("1.50，abc\r\n3 4 5", 2, 2), "1.50,abc,\r\n3,4\r\n");
}

TEST(NumberText, FormatJoinsElementsWithCommasAndRowsWithCommaLineBreaks) {
  // The 99s fill the third cell of each row; with 2 columns and a stride of 3 they must not show
  // up in the text.
  const double grid[2][3] = {{1, 0.5, 99}, {2, 3, 99}};
  // Unlike the reflowed text, this one has no line break after the last row.
  EXPECT_EQ(FormatMatrixText(&grid[0][0], 2, 2, 3), "1,0.5,\r\n2,3");
  const double five = 5;
  EXPECT_EQ(FormatMatrixText(&five, 1, 1, 1), "5");
  const double odd[] = {1e10, 1.0 / 3, -1e-5, std::numeric_limits<double>::infinity()};
  // The matrix text has six significant digits, three-digit exponents and 1.#INF for infinity,
  // while a result number below has fifteen digits.
  EXPECT_EQ(FormatMatrixText(odd, 1, 4, 4), "1e+010,0.333333,-1e-005,1.#INF");
  EXPECT_EQ(FormatResultNumber(1.0 / 3), "0.333333333333333");
  EXPECT_EQ(FormatResultNumber(-2), "-2");
}

TEST(NumberText, LongTextsAreReadInFullUpToTheStatedBound) {
  std::string text;
  for (int i = 0; i < 400000; ++i) text += i % 2 ? "2.5，" : "1 ";  // 1.6 MB, 400,000 numbers
  ASSERT_FALSE(NumberTextTooLong(text));
  std::vector<double> values;
  ASSERT_EQ(ReadNumberList(text, values), 400000);
  // The last index, 399999, is odd, so the text ends with 2.5; finding it at the back shows that
  // the reading went to the end.
  EXPECT_EQ(values.back(), 2.5);
  // 400 x 1000 is exactly the 400,000 numbers present, and one more column asks for 400 too many.
  EXPECT_TRUE(CountNumberTokens(text, 400, 1000));
  EXPECT_FALSE(CountNumberTokens(text, 400, 1001));

  // The bound itself is still allowed; one byte more is too long.
  EXPECT_FALSE(NumberTextTooLong(std::string(kMaxNumberTextBytes, '1')));
  EXPECT_TRUE(NumberTextTooLong(std::string(kMaxNumberTextBytes + 1, '1')));
}

// Both separator scans against the bytes themselves: every byte value at every
// place of a 64-byte block (bytes with the top bit set and those sharing a
// half with a separator included), and blocks cut short by the end of the text.
TEST(NumberText, BothSeparatorScansFindExactlyTheSeparatorBytes) {
  std::mt19937 random(64);
  // The last start is 63 and a block has 64 bytes, so 127 bytes are needed and every block lies
  // inside the 128.
  std::string text(128, '0');
  auto expected_bits = [&](std::size_t from, std::size_t size) {
    std::uint64_t bits = 0;
    for (std::size_t k = 0; k < 64; ++k)
      if (from + k >= size || IsNumberSeparator(text[from + k])) bits |= std::uint64_t{1} << k;
    return bits;
  };
  for (int round = 0; round < 4096; ++round) {
    for (char& byte : text) byte = static_cast<char>(random() % 256);
    // Each value gets 16 rounds in a row and so 16 neighbouring places: 5 comes in rounds 80 to
    // 95, at places 16 to 31. Other combinations are left to the random fill.
    text[static_cast<std::size_t>(round % 64)] = static_cast<char>(round / 16);  // each value
    // Every third round cuts the text to 20 to 127 bytes, while the buffer behind the end still
    // holds random bytes that must not influence the result.
    const std::size_t size = round % 3 == 0 ? 20 + random() % 108 : 128;
    for (std::size_t from : {std::size_t{0}, std::size_t{1}, std::size_t{17}, std::size_t{63}}) {
      const char* p = text.data() + from;
      const char* end = text.data() + size;
      const std::uint64_t expected = expected_bits(from, size);
      ASSERT_EQ(NarrowSeparatorBits(p, end), expected) << "round " << round << " from " << from;
#if defined(__x86_64__)
      // The wide scan may run only where the processor has the instructions for it, so the check
      // must come before the call.
      if (HasWideSeparatorMask()) {
        ASSERT_EQ(WideSeparatorBits(p, end), expected) << "round " << round << " from " << from;
      }
#endif
    }
  }
  // Stands after the loop, so the narrow scan has been compared in full before the test reports
  // itself as skipped.
  if (!HasWideSeparatorMask()) GTEST_SKIP() << "this processor has no AVX2: the narrow scan only";
}

// The one-pass readers against the tokenizer they replaced (token found, then
// read; the list counted, then read): the same spans, prefixes, values and
// counts on random texts of separators, number bytes, blanks and junk.
TEST(NumberText, OnePassReadersMatchTheTwoPassTokenizer) {
  static const char kPieces[][20] = {" ",           ",",
                                     "\n",          "\r",
                                     "\r\n",        "\xA3",
                                     "\xAC",        "\xA3\xAC",
                                     "\t",          "\v",
                                     "\f",          "1",
                                     "07",          "123456789012345",
                                     ".",           "-",
                                     "+",           "e",
                                     "E",           "e-",
                                     "1e5",         "2.5e+3",
                                     "1e400",       "1e-400",
                                     "0x1",         "inf",
                                     "nan",         "a",
                                     "\xB1",        "\xA1",
                                     ";",           "\0",
                                     "-0.523423",   "100.994",
                                     "0.0490963",   "1234567.1234567",
                                     "12345678.5",  "-7.00012345",
                                     "1.23457e-005"};
  constexpr int kPieceCount = sizeof kPieces / sizeof kPieces[0];
  std::mt19937 random(20270103);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    const int pieces = static_cast<int>(random() % 40);
    for (int k = 0; k < pieces; ++k) {
      // One piece in eight is an arbitrary byte, which also breaks up the ready-made numbers.
      if (random() % 8 == 0) {
        text += static_cast<char>(random() % 256);  // any byte at all
      } else {
        const char* piece = kPieces[random() % kPieceCount];
        // The zero-byte piece looks like an empty C string, so it is recognised by its first byte
        // and added by length; otherwise it would add nothing.
        text += piece[0] ? std::string(piece) : std::string(1, '\0');
      }
    }
    SCOPED_TRACE(testing::PrintToString(text));

    const std::vector<NumberToken> tokens = ReadNumberTokens(text);
    const std::vector<NumberToken> expected_tokens = reference::ReadNumberTokens(text);
    // The sizes must agree before the loop indexes both vectors, hence ASSERT here and EXPECT
    // inside.
    ASSERT_EQ(tokens.size(), expected_tokens.size());
    for (std::size_t k = 0; k < tokens.size(); ++k) {
      EXPECT_EQ(tokens[k].start, expected_tokens[k].start);
      EXPECT_EQ(tokens[k].length, expected_tokens[k].length);
      EXPECT_EQ(tokens[k].used, expected_tokens[k].used);
    }

    // Starts with an old value in it: the sizes can only match if the reader replaces the contents
    // and does not append to them.
    std::vector<double> values{42.0};
    std::vector<double> expected_values;
    const int count = ReadNumberList(text, values);
    ASSERT_EQ(count, reference::ReadNumberList(text, expected_values));
    ASSERT_EQ(values.size(), expected_values.size());
    // Values are compared as bits, so a minus zero or a NaN counts as different unless it is
    // reproduced exactly.
    for (std::size_t k = 0; k < values.size(); ++k)
      EXPECT_EQ(std::bit_cast<std::uint64_t>(values[k]),
                std::bit_cast<std::uint64_t>(expected_values[k]));

    const int rows = static_cast<int>(random() % 5) + 1;
    const int cols = static_cast<int>(random() % 5) + 1;
    // Shapes go up to 5 x 5 with a stride of 6, so the sixth column belongs to no shape.
    double grid[5][6];
    double expected_grid[5][6];
    // Both grids start from the same -7, so comparing all 30 cells also catches a write outside
    // the shape or behind the last number read.
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 6; ++j) grid[i][j] = expected_grid[i][j] = -7.0;
    ASSERT_EQ(ReadNumberGrid(text, rows, cols, &grid[0][0], 6),
              reference::ReadNumberGrid(text, rows, cols, &expected_grid[0][0], 6));
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 6; ++j)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(grid[i][j]),
                  std::bit_cast<std::uint64_t>(expected_grid[i][j]));
  }
}

}  // namespace
}  // namespace math
