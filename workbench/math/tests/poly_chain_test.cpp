// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/poly_chain.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "workbench/math/tests/stop_after.h"

namespace math::poly {
namespace {

// Where the chain reads what the input does not say: the "*" at an empty
// factor, the sign alone in a factor of several terms.
TEST(PolyInputCheck, FindsWhatTheChainReadsInWithoutTheText) {
  const struct {
    const char* input;
    std::size_t start;
    bool empty_factor;
  } found[] = {
      {"a+b*", 3, true},  {"*a", 0, true},   {"a**b", 2, true},  {"a+", 1, false},
      {"a+-b", 1, false}, {"--a", 0, false}, {"x*b-", 3, false}, {"*", 0, true},
  };
  for (const auto& c : found) {
    const PolyUnstatedPart part = FindUnstatedPart(c.input);
    ASSERT_TRUE(part) << c.input;
    EXPECT_EQ(part.start, c.start) << c.input;
    EXPECT_EQ(part.empty_factor, c.empty_factor) << c.input;
  }
  for (const char* whole : {"", "-", "+*a", "a2-b2*x2y3-xy2", "-xy2+1*x", "3a2b-7"})
    EXPECT_FALSE(FindUnstatedPart(whole)) << whole;
}

// Pins the two stages of a polynomial input: CheckPolynomialInput accepts or refuses the text, and
// MultiplyChain multiplies the factors between the stars into a PolyProduct. The fixture owns the
// one product that Run writes to. Tests that expect an overflow or a stop call MarkProduct first
// and ExpectProductUntouched afterwards, because a chain that ends without a result must leave the
// product as it was.
TEST(PolyInputCheck, RefusesWhatThePageRefusesBeforeComputing) {
  EXPECT_EQ(CheckPolynomialInput(""), PolyInputCheck::kEmpty);
  for (const char* bad : {"A+b", "a b", "(a+b)*c", "a\r\nb", "a^2", "2.5a"}) {
    EXPECT_EQ(CheckPolynomialInput(bad), PolyInputCheck::kBad) << bad;
  }
  EXPECT_EQ(CheckPolynomialInput("a2-b2*x2y3-xy2"), PolyInputCheck::kAccepted);
  EXPECT_EQ(CheckPolynomialInput("*"), PolyInputCheck::kAccepted);
  EXPECT_TRUE(IsValidPolynomialText(""));

  // A term the engine's table cannot hold, in any factor; 99 characters still fit.
  std::string longest = "a" + std::string(98, '9');
  EXPECT_EQ(CheckPolynomialInput("b*" + longest + "-c"), PolyInputCheck::kAccepted);
  EXPECT_EQ(CheckPolynomialInput("b*-" + longest + "-c"), PolyInputCheck::kBad);
  EXPECT_EQ(CheckPolynomialInput(longest + "9*b"), PolyInputCheck::kBad);
  // The page's edit holds at most 5000 characters.
  std::string most;
  for (int i = 0; i < 2500; ++i) most += "a+";
  EXPECT_EQ(CheckPolynomialInput(most), PolyInputCheck::kAccepted);
  EXPECT_EQ(CheckPolynomialInput(most + "a"), PolyInputCheck::kBad);
}

class PolyChainTest : public ::testing::Test {
 protected:
  ChainOutcome Run(const std::string& input, ProgressMonitor* monitor = nullptr) {
    return MultiplyChain(input, *product_, monitor);
  }
  std::string Flattened() const {
    return FlattenPicture(product_->picture, product_->picture_length);
  }
  void MarkProduct() {
    product_->picture.cells[1] = '#';
    product_->picture_length = -7;
    product_->term_count = -7;
  }
  void ExpectProductUntouched() const {
    EXPECT_EQ(product_->picture.Lower(0), '#');
    EXPECT_EQ(product_->picture_length, -7);
    EXPECT_EQ(product_->term_count, -7);
  }

  std::unique_ptr<PolyProduct> product_ = std::make_unique<PolyProduct>();
};

TEST_F(PolyChainTest, MultipliesTheFactorsInTurn) {
  struct Case {
    const char* input;
    const char* flattened;
    int term_count;
  };
  // A star separates whole factors, so a+b*a+b*a+b is the cube of a+b. An empty factor on either
  // side or in the middle gives an empty product with no terms, while 0a shows nothing but still
  // counts as one term.
  const Case cases[] = {
      {"a2-b2*x2y3-xy2", "a2x2y3-a2xy2-b2x2y3+b2xy2", 4},
      {"a+b*a+b*a+b", "a3+3a2b+3ab2+b3", 4},
      {"2*-3", "-6", 1},
      {"a*", "", 0},
      {"*a", "", 0},
      {"a**b", "", 0},
      {"x+1*x-1*x2+1", "x4-1", 2},
      // A result pasted back with another factor continues the calculation.
      {"a2x2y3-a2xy2-b2x2y3+b2xy2*2", "2a2x2y3-2a2xy2-2b2x2y3+2b2xy2", 4},
      // Without "*" the input is shown as its product with 1 would show it.
      {"b+a+a", "2a+b", 2},
      {"1+x2-x2+x", "x+1", 2},
      {"0a", "", 1},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Run(c.input), ChainOutcome::kDone) << c.input;
    EXPECT_EQ(Flattened(), c.flattened) << c.input;
    EXPECT_EQ(product_->term_count, c.term_count) << c.input;
  }
  ASSERT_EQ(Run("a2-b2*x2y3-xy2"), ChainOutcome::kDone);
  // The terms take 6, 5, 6 and 5 columns and each of the three signs takes 3, which makes 31. The
  // exponents stand in the upper row, each one column to the right of its letter.
  EXPECT_EQ(product_->picture_length, 31);
  EXPECT_EQ(product_->picture.UpperRow(31), " 2 2 3    2  2    2 2 3    2  2");
}

// x + x2 + ... + x1300 times 1 takes 1 + 5 * 8 + 6 * 90 + 7 * 900 + 8 * 301 = 9289 columns.
std::string Powers(int count) {
  std::string text = "x";
  for (int k = 2; k <= count; ++k) text += "+x" + std::to_string(k);
  return text;
}

TEST_F(PolyChainTest, Only9000ColumnsOfIntermediateProductsOverflow) {
  ASSERT_EQ(Run(Powers(1300) + "*1"), ChainOutcome::kDone);
  EXPECT_EQ(product_->picture_length, 9289);
  EXPECT_EQ(product_->term_count, 1300);
  MarkProduct();
  // As the last product above, the 9289 columns were accepted. One more *1 makes the same product
  // an intermediate one, and there the limit of 9000 applies.
  EXPECT_EQ(Run(Powers(1300) + "*1*1"), ChainOutcome::kOverflow);
  ExpectProductUntouched();
}

TEST_F(PolyChainTest, OverflowAnywhereInTheChainIsReported) {
  // Powers of x times powers of y give 71 * 71 = 5041 different terms, so none combine and the
  // picture cannot shrink.
  std::string seventy_one = Powers(71);
  std::string y_powers = "y";
  for (int k = 2; k <= 71; ++k) y_powers += "+y" + std::to_string(k);
  MarkProduct();
  EXPECT_EQ(Run(seventy_one + "*" + y_powers), ChainOutcome::kOverflow);  // last product
  ExpectProductUntouched();
  EXPECT_EQ(Run(seventy_one + "*" + y_powers + "*1"), ChainOutcome::kOverflow);  // first
  ExpectProductUntouched();
  // An intermediate term too long to be read back: 9 letters with 10-digit
  // exponents times 9 more make a term of 199 characters.
  std::string first_letters;
  // Each factor is nine letters with ten digits each, 99 characters, the longest term that the
  // input check lets through.
  std::string second_letters;
  for (char letter = 'a'; letter <= 'i'; ++letter) first_letters += letter + std::string(10, '1');
  for (char letter = 'j'; letter <= 'r'; ++letter) second_letters += letter + std::string(10, '1');
  ASSERT_EQ(CheckPolynomialInput(first_letters + "*" + second_letters + "*2"),
            PolyInputCheck::kAccepted);
  // The same long term is accepted as a final result, because no further factor makes the chain
  // read it back.
  ASSERT_EQ(Run(first_letters + "*" + second_letters), ChainOutcome::kDone);
  MarkProduct();
  EXPECT_EQ(Run(first_letters + "*" + second_letters + "*2"), ChainOutcome::kOverflow);
  ExpectProductUntouched();
}

TEST_F(PolyChainTest, AStopFromTheMonitorEndsTheChainWithoutAResult) {
  StopAfter at_once(0);
  MarkProduct();
  EXPECT_EQ(Run("a+b*a-b", &at_once), ChainOutcome::kStopped);
  EXPECT_EQ(Run("a+b", &at_once), ChainOutcome::kStopped);
  ExpectProductUntouched();

  // Two million products of "x+y*1" run for many seconds unless stopped; the
  // monitor is asked before each and says stop at the thousandth.
  std::string input = "x+y";
  for (int i = 0; i < 2'000'000; ++i) input += "*1";
  StopAfter midway(1000);
  EXPECT_EQ(Run(input, &midway), ChainOutcome::kStopped);
  EXPECT_LT(midway.asked, 10000);
  ExpectProductUntouched();
  // Watched to the end, a chain gives what it gives unwatched.
  StopAfter never(1 << 30);
  EXPECT_EQ(Run("a+b*a-b*a", &never), ChainOutcome::kDone);
  EXPECT_EQ(Flattened(), "a3-ab2");
}

}  // namespace
}  // namespace math::poly
