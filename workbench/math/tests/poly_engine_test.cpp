// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/poly_engine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace math::poly {
namespace {

// Multiplies pairs of polynomial texts and checks the result code, the term count and the two-row
// picture of the product. The fixture holds an engine for each merge strategy and one picture that
// both write to; Multiply picks the engine and gathers what it reports into a Product. The engines
// keep the counts and terms of their latest product, so these have to be read before the next
// call. Tests of refused, overflowing or stopped products first put a '#' in the picture and then
// expect to find it unchanged.
struct Product {
  int result = 0;
  int term_count = 0;
  int picture_length = 0;
  std::string flattened;
};

// Each test gets fresh engines, but within a test they are used again and again, so a case in a
// table also shows that nothing left by the case before it leaks into the result. The picture
// always shows the latest finished product, whichever engine made it.
class PolyEngineTest : public ::testing::Test {
 protected:
  Product Multiply(const std::string& first, const std::string& second,
                   MergeStrategy strategy = MergeStrategy::kIndexed) {
    ProductEngine& engine = strategy == MergeStrategy::kPlain ? *plain_ : *indexed_;
    Product product;
    product.result = engine.MultiplyPolynomials(first, second, *picture_);
    product.term_count = engine.ResultTermCount();
    product.picture_length = engine.PictureLength();
    // Any other result leaves the caller's picture as it was, so flattening it would show an older
    // product. The string then stays empty.
    if (product.result == kProductDone) {
      product.flattened = FlattenPicture(*picture_, product.picture_length);
    }
    return product;
  }

  std::unique_ptr<ProductEngine> indexed_ = std::make_unique<ProductEngine>();
  std::unique_ptr<ProductEngine> plain_ = std::make_unique<ProductEngine>(MergeStrategy::kPlain);
  std::unique_ptr<PolyPicture> picture_ = std::make_unique<PolyPicture>();
};

TEST_F(PolyEngineTest, WorkedExampleLaysOutBothRows) {
  for (MergeStrategy strategy : {MergeStrategy::kIndexed, MergeStrategy::kPlain}) {
    Product product = Multiply("a2-b2", "x2y3-xy2", strategy);
    ASSERT_EQ(product.result, kProductDone);
    EXPECT_EQ(product.term_count, 4);
    EXPECT_EQ(product.picture_length, 31);
    // Every character has a column of its own, and the other row is blank there: exponents stand
    // in the upper row, the rest in the lower. The terms take 6, 5, 6 and 5 columns and the three
    // separators 3 each, 31 in all.
    EXPECT_EQ(picture_->LowerRow(31), "a x y  - a xy  - b x y  + b xy ");
    EXPECT_EQ(picture_->UpperRow(31), " 2 2 3    2  2    2 2 3    2  2");
    EXPECT_EQ(product.flattened, "a2x2y3-a2xy2-b2x2y3+b2xy2");
    // Columns past the picture length stay blank.
    EXPECT_EQ(picture_->Lower(31), ' ');
    EXPECT_EQ(picture_->Upper(31), ' ');
  }
}

TEST_F(PolyEngineTest, ProductsCombineOrderAndWriteTheirTerms) {
  struct Case {
    const char* first;
    const char* second;
    const char* flattened;
    int term_count;
  };
  // A letter that is repeated within a term keeps its last exponent, the exponents are not added:
  // a2ba3 gives a3b and a2a gives a. Across the two factors they do add, as in a12 times a3b. A
  // sign alone stands for 1 or -1, so a--b is read as a, - and -b. An empty factor has no terms,
  // and the product is still done, with a count of 0.
  const Case cases[] = {
      {"m2n-b3", "xy", "-b3xy+m2nxy", 2},  // b before m
      {"a+b", "a-b", "a2-b2", 2},          // the cancelled ab is removed
      {"a+b", "a+b", "a2+2ab+b2", 3},
      {"x+1", "x-1", "x2-1", 2},
      {"2", "-3", "-6", 1},
      {"-2a", "b", "-2ab", 1},
      {"0a", "b", "", 1},      // a zero term stays in the list but writes nothing
      {"0a+b", "1", "+b", 2},  // the first written term keeps its separator
      {"a12", "a3b", "a15b", 1},
      {"-", "a", "-a", 1},
      {"+", "a", "a", 1},
      {"aab", "1", "ab", 1},
      {"a2a", "1", "a", 1},
      {"a2ba3", "1", "a3b", 1},
      {"b2+ab+a2+a+1+b", "1", "a2+ab+a+b2+b+1", 6},  // a2, ab, a, b2, b, constants last
      {"a--b", "1", "a-b-1", 3},
      {"a", "", "", 0},
      {"", "a", "", 0},
      {"a0", "3", "3", 1},  // exponent 0: the letter is absent
  };
  for (const Case& c : cases) {
    Product product = Multiply(c.first, c.second);
    ASSERT_EQ(product.result, kProductDone) << c.first << " * " << c.second;
    EXPECT_EQ(product.flattened, c.flattened) << c.first << " * " << c.second;
    EXPECT_EQ(product.term_count, c.term_count) << c.first << " * " << c.second;
  }
}

TEST_F(PolyEngineTest, SplitsAndParsesTermTexts) {
  ASSERT_EQ(indexed_->SplitTerms("a--b+3"), kProductDone);
  ASSERT_EQ(indexed_->TermTextCount(), 4);
  EXPECT_STREQ(indexed_->TermText(0), "a");
  EXPECT_STREQ(indexed_->TermText(1), "-");
  EXPECT_STREQ(indexed_->TermText(2), "-b");
  EXPECT_STREQ(indexed_->TermText(3), "+3");
  // SplitTerms only fills the table of term texts; ParseTermList turns the texts now in it into
  // the terms of the factor given. Each factor must therefore be parsed before the next split
  // replaces the texts.
  indexed_->ParseTermList(0);
  ASSERT_EQ(indexed_->FactorTermCount(0), 4);
  EXPECT_EQ(indexed_->FactorTerm(0, 1).coefficient, -1);
  EXPECT_EQ(indexed_->FactorTerm(0, 2).coefficient, -1);
  // Exponents are indexed by letter counted from 'a', so index 1 is b.
  EXPECT_EQ(indexed_->FactorTerm(0, 2).exponents[1], 1);
  EXPECT_EQ(indexed_->FactorTerm(0, 3).coefficient, 3);
  EXPECT_EQ(TotalDegree(indexed_->FactorTerm(0, 3)), 0);

  ASSERT_EQ(indexed_->SplitTerms("-12x3y"), kProductDone);
  indexed_->ParseTermList(1);
  const PolyTerm& term = indexed_->FactorTerm(1, 0);
  EXPECT_EQ(term.coefficient, -12);
  EXPECT_EQ(term.exponents['x' - 'a'], 3);
  EXPECT_EQ(term.exponents['y' - 'a'], 1);
  EXPECT_EQ(TotalDegree(term), 4);

  // Empty text is not an error. The count has to fall back to 0, or the text of the previous split
  // would still be seen.
  EXPECT_EQ(indexed_->SplitTerms(""), kProductDone);
  EXPECT_EQ(indexed_->TermTextCount(), 0);
}

TEST_F(PolyEngineTest, TermTextsOfMoreThan99CharactersAreRefused) {
  // One letter and 98 digits make 99 characters, the longest text accepted. The exponent is far
  // beyond 32 bits, but it wraps instead of failing, so the length alone decides.
  std::string longest = "a" + std::string(98, '1');
  EXPECT_EQ(Multiply(longest, "1").result, kProductDone);
  // cells[1] is the lower row of column 0, the cell that Lower(0) reads below.
  picture_->cells[1] = '#';
  EXPECT_EQ(Multiply("b+" + longest + "1", "1").result, kProductTermTooLong);
  EXPECT_EQ(Multiply("1", longest + "1").result, kProductTermTooLong);
  EXPECT_EQ(picture_->Lower(0), '#');  // the caller's picture is untouched
}

TEST_F(PolyEngineTest, CoefficientsAndExponentsWrapAroundAsTwosComplement) {
  struct Case {
    const char* first;
    const char* second;
    const char* flattened;
  };
  // Doubling 2^63 - 1 gives 2^64 - 2, which reads as -2 in 64 bits. The first row gets there by
  // multiplying, the second by merging two like terms, so both steps have to wrap. In the same way
  // 18446744073709551617 is 2^64 + 1 and is read as 1.
  const Case cases[] = {
      {"9223372036854775807a", "2", "-2a"},
      {"9223372036854775807a+9223372036854775807a", "1", "-2a"},
      {"-9223372036854775808", "1", "-9223372036854775808"},
      {"9223372036854775808", "1", "-9223372036854775808"},  // read modulo 2^64
      {"18446744073709551617b", "1", "b"},
      {"-9223372036854775808a", "-1", "-9223372036854775808a"},  // -2^63 * -1 wraps to itself
      {"4294967296", "3", "12884901888"},
      {"a4294967295", "a", "1"},                    // 2^32 - 1 + 1 wraps to 0: a constant
      {"a4294967296b", "1", "b"},                   // read modulo 2^32: exponent 0
      {"a2147483648", "1", "a2147483648"},          // negative inside, written unsigned
      {"a4294967295+1+a", "1", "a+1+a4294967295"},  // exponents compare as signed
      {"ab4294967295", "1", "1ab4294967295"},       // degree 1 + (-1) = 0 counts as constant
  };
  for (const Case& c : cases) {
    Product product = Multiply(c.first, c.second);
    ASSERT_EQ(product.result, kProductDone) << c.first;
    EXPECT_EQ(product.flattened, c.flattened) << c.first << " * " << c.second;
  }
}

// Builds a sum of count terms with rising exponents: 'a', 1000, 2 and "1000000" give
// 1000000a1000+1000000a1001. As the exponents all differ, no two terms merge, and the number of
// terms in a product can be told in advance.
std::string PowersOf(char letter, int first, int count, const std::string& coefficient = "") {
  std::string text;
  for (int k = first; k < first + count; ++k) {
    if (!text.empty()) text += '+';
    text += coefficient + letter + std::to_string(k);
  }
  return text;
}

TEST_F(PolyEngineTest, MultiplicationStopsBeyond4900Terms) {
  for (MergeStrategy strategy : {MergeStrategy::kIndexed, MergeStrategy::kPlain}) {
    Product full = Multiply(PowersOf('x', 1, 70), PowersOf('y', 1, 70), strategy);
    EXPECT_EQ(full.result, kProductDone);
    EXPECT_EQ(full.term_count, 4900);
    // The check comes before each product, so 4901 terms can be finished.
    Product most = Multiply(PowersOf('x', 1, 4901), "1", strategy);
    EXPECT_EQ(most.result, kProductDone);
    EXPECT_EQ(most.term_count, 4901);
    picture_->cells[1] = '#';
    // Before the last product the list already holds 4901 terms, more than 4900, so the engine
    // stops there and the count stays at 4901.
    Product over = Multiply(PowersOf('x', 1, 4902), "1", strategy);
    EXPECT_EQ(over.result, kProductOverflow);
    EXPECT_EQ(over.term_count, 4901);
    EXPECT_EQ(picture_->Lower(0), '#');
  }
}

TEST_F(PolyEngineTest, RenderingStopsBeyond49900ColumnsAndAtTheLastColumn) {
  // 1000000a1000 takes 12 columns, each further " + 1000000a1001" 15.
  const std::string fillers = PowersOf('a', 1000, 3326, "1000000");
  // The exponents run from 1000 to 4325, all of four digits, which keeps every term the same
  // width. The picture ends at column 49,887, just short of the limit.
  Product fits = Multiply(fillers, "1");
  ASSERT_EQ(fits.result, kProductDone);
  ASSERT_EQ(fits.picture_length, 12 + 15 * 3325);

  picture_->cells[1] = '#';
  // The limit is checked between terms. The last term starts at column 49,887 and may be finished,
  // ending at 49,902; a second extra term would start beyond 49,900 and is refused. Exponents from
  // 5000 on cannot meet those of the fillers.
  EXPECT_EQ(Multiply(fillers + "+" + PowersOf('a', 5000, 1, "1000000"), "1").result, kProductDone);
  EXPECT_EQ(Multiply(fillers + "+" + PowersOf('a', 5000, 2, "1000000"), "1").result,
            kProductOverflow);

  // A product term can be wider than any term text: times the 99 characters of
  // j1111111111...r1111111111 the 437 fillers end at column 49,815, where the
  // term a b..r takes 191 columns and would run past column 50,000.
  std::string letters_b_to_i;
  std::string letters_j_to_r;
  for (char letter = 'b'; letter <= 'i'; ++letter) letters_b_to_i += letter + std::string(10, '1');
  for (char letter = 'j'; letter <= 'r'; ++letter) letters_j_to_r += letter + std::string(10, '1');
  const std::string few_fillers = PowersOf('a', 1000, 437, "1000000");
  ASSERT_EQ(Multiply(few_fillers, letters_j_to_r).picture_length, 111 + 114 * 436);
  picture_->cells[1] = '#';
  // Column 49,815 is below 49,900, so the check between terms lets the wide term begin, and 49,815
  // + 191 = 50,006 passes the end of the row. Only the stop at the last column catches this, and
  // the length then reads kPictureColumns.
  Product past = Multiply(few_fillers + "+a" + letters_b_to_i, letters_j_to_r);
  EXPECT_EQ(past.result, kProductOverflow);
  EXPECT_EQ(past.picture_length, kPictureColumns);
  EXPECT_EQ(picture_->Lower(0), '#');
}

// Random factors with few letters and small exponents, so that like terms meet
// and cancel often; coefficients near the wrap-around limits included.
std::string RandomFactor(std::mt19937_64& random, int terms) {
  std::uniform_int_distribution<int> small(0, 3);
  std::string text;
  for (int t = 0; t < terms; ++t) {
    // Every term starts with a sign, which is what separates it from the one before. Without a
    // coefficient and with all exponents 0 only the sign is left, itself a valid term of 1 or -1.
    text += (random() % 2) ? '-' : '+';
    switch (random() % 5) {
      case 0:
        break;
      case 1:
        text += std::to_string(random() % 4);
        break;
      case 2:
        text += std::to_string(random());  // up to 2^64 - 1
        break;
      default:
        text += std::to_string(1 + random() % 9);
    }
    for (char letter : {'a', 'b', 'c', 'x'}) {
      int exponent = small(random);
      if (exponent == 0) continue;
      text += letter;
      // Now and then an exponent that wraps to a negative 32-bit one.
      if (random() % 16 == 0)
        text += random() % 2 ? "4294967295" : "2147483648";
      else if (exponent > 1)
        text += std::to_string(exponent);
    }
  }
  return text;
}

TEST_F(PolyEngineTest, IndexedMergeAndSortMatchThePlainAlgorithm) {
  // The fixed seed makes a failure repeatable with the same standard library;
  // uniform_int_distribution may draw other numbers in another one.
  std::mt19937_64 random(20240601);
  auto plain_picture = std::make_unique<PolyPicture>();
  int overflows = 0;
  for (int round = 0; round < 400; ++round) {
    bool large = round % 40 == 0;
    int first_terms =
        large ? 60 + static_cast<int>(random() % 20) : 1 + static_cast<int>(random() % 30);
    int second_terms =
        large ? 60 + static_cast<int>(random() % 20) : 1 + static_cast<int>(random() % 30);
    std::string first = RandomFactor(random, first_terms);
    std::string second = RandomFactor(random, second_terms);
    // The random terms have neither y nor z, so the 70 powers of z times the 70 powers of y
    // already give 4900 different terms, and the products with the random terms come on top.
    if (large) {  // exponents of a fifth letter make nearly every product distinct
      first += "+" + PowersOf('z', 1, 70);
      second += "+" + PowersOf('y', 1, 70);
    }
    // Both pictures start from the same filler, so comparing all their bytes also finds a cell
    // that only one of the engines wrote, beyond the picture length or in a product that
    // overflowed.
    std::memset(picture_->cells, '.', sizeof picture_->cells);
    std::memset(plain_picture->cells, '.', sizeof plain_picture->cells);
    int fast = indexed_->MultiplyPolynomials(first, second, *picture_);
    int reference = plain_->MultiplyPolynomials(first, second, *plain_picture);
    ASSERT_EQ(fast, reference) << first << " * " << second;
    ASSERT_EQ(indexed_->ResultTermCount(), plain_->ResultTermCount()) << first << " * " << second;
    ASSERT_EQ(std::memcmp(picture_->cells, plain_picture->cells, sizeof picture_->cells), 0)
        << first << " * " << second;
    if (fast == kProductDone) {
      ASSERT_EQ(indexed_->PictureLength(), plain_->PictureLength());
      for (int i = 0; i < plain_->ResultTermCount(); ++i) {
        // Comparing term by term at the same index checks the order of the result too, not just
        // its contents.
        ASSERT_EQ(indexed_->ResultTerm(i).coefficient, plain_->ResultTerm(i).coefficient);
        ASSERT_EQ(CompareExponents(indexed_->ResultTerm(i), plain_->ResultTerm(i)), 0);
      }
    } else {
      ++overflows;
    }
  }
  EXPECT_GT(overflows, 0);  // the large rounds reach the 4900-term check
}

// Answers the monitor's question with what the test sets, and keeps the
// share it was last told.
class SettableMonitor final : public ProgressMonitor {
 public:
  bool Continue(double done) override {
    last_done = done;
    return go_on;
  }
  bool go_on = true;
  double last_done = -1;
};

TEST_F(PolyEngineTest, AStopFromTheMonitorAbandonsTheProduct) {
  SettableMonitor monitor;
  monitor.go_on = false;
  picture_->cells[1] = '#';
  EXPECT_EQ(indexed_->MultiplyPolynomials("a+b", "a-b", *picture_, &monitor), kProductStopped);
  EXPECT_EQ(picture_->Lower(0), '#');
  // The same engine is used again after the stop, so an abandoned product must leave nothing
  // behind that alters the next one.
  monitor.go_on = true;
  EXPECT_EQ(indexed_->MultiplyPolynomials("a+b", "a-b", *picture_, &monitor), kProductDone);
  EXPECT_EQ(FlattenPicture(*picture_, indexed_->PictureLength()), "a2-b2");
  // 2000 × 2000 pair products: the share told grows to the whole.
  std::string many = "x";
  for (int i = 2; i <= 2000; ++i) many += "+x" + std::to_string(i);
  SettableMonitor watching;
  EXPECT_EQ(plain_->MultiplyPolynomials(many, "1", *picture_, &watching), kProductDone);
  // last_done starts at -1, so a 1 here shows that the monitor was asked and that its last report
  // was the full share.
  EXPECT_EQ(watching.last_done, 1);
}

// These free functions take no engine: the counts belong to the latest MultiplyPolynomials call
// and must be read before another one.
TEST(PolySharedEngine, ReportsTheCountsOfItsLastProduct) {
  auto picture = std::make_unique<PolyPicture>();
  ASSERT_EQ(MultiplyPolynomials("a+b", "a+b", *picture), kProductDone);
  EXPECT_EQ(ResultTermCount(), 3);
  EXPECT_EQ(FlattenPicture(*picture, PictureLength()), "a2+2ab+b2");
}

}  // namespace
}  // namespace math::poly
