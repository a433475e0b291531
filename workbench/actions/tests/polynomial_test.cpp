// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/actions/polynomial.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace actions::polynomial {
namespace {

// Capitals and a caret are refused; an exponent is written straight after its letter, as in a2.
// The run of 5001 letters checks the refusal of an overlong text.
TEST(PolynomialActions, TheInputCheckRefusesWithThePagesMessages) {
  const ActionResult<> empty = CheckInput("");
  EXPECT_TRUE(empty.refused);
  EXPECT_EQ(empty.text, "请输入多项式。");
  for (const std::string& bad : {std::string("A+b"), std::string("a^2"), std::string(5001, 'a')}) {
    const ActionResult<> refused = CheckInput(bad);
    EXPECT_TRUE(refused.refused) << bad;
    EXPECT_EQ(refused.text, "表达式输入不正确。") << bad;
  }
  const ActionResult<> accepted = CheckInput("a2-b2*x2y3-xy2");
  EXPECT_FALSE(accepted.refused);
  EXPECT_EQ(accepted.text, "");
}

// The sign * separates whole factors, so a+b*a-b means (a+b)(a-b). The two ab terms cancel, which
// leaves a2-b2 with a term count of 2.
TEST(PolynomialActions, TheChainShowsTheFlatProductOrRefusesAnOverflow) {
  const ActionResult<PolynomialProduct> done = Multiply("a+b*a-b");
  ASSERT_FALSE(done.refused);
  EXPECT_EQ(done.text, "a2-b2");
  ASSERT_NE(done.payload.product, nullptr);
  EXPECT_FALSE(done.payload.stopped);
  EXPECT_EQ(done.payload.product->term_count, 2);

  // 1300 powers of x fill more picture columns than an intermediate product may.
  std::string powers = "x";
  for (int i = 2; i <= 1300; ++i) powers += "+x" + std::to_string(i);
  // The factors *1*1 make the long sum pass through an intermediate product, which is where the
  // column limit applies.
  const ActionResult<PolynomialProduct> overflow = Multiply(powers + "*1*1");
  EXPECT_TRUE(overflow.refused);
  EXPECT_EQ(overflow.text, "表达式项数过多，计算溢出。");
  EXPECT_EQ(overflow.payload.product, nullptr);

  struct Stopping final : math::ProgressMonitor {
    bool Continue(double) override { return false; }
  } stop;
  // A stop is not a refusal: refused stays false, the text is empty and the product is null, so
  // callers must look at stopped before using the product.
  const ActionResult<PolynomialProduct> stopped = Multiply("a+b*a-b", &stop);
  EXPECT_FALSE(stopped.refused);
  EXPECT_TRUE(stopped.payload.stopped);
  EXPECT_EQ(stopped.payload.product, nullptr);
  EXPECT_EQ(stopped.text, "");
}

// The runs cover the text in order: "a", raised "15", "b - a", raised "3", "b", raised "2". Their
// lengths 1+2+5+1+1+1 add up to the 11 characters shown.
TEST(PolynomialActions, ThePictureIsShownInRunsOfMainRowAndRaisedCharacters) {
  const ActionResult<PolynomialProduct> product = Multiply("a12-b*a3b");
  ASSERT_FALSE(product.refused);
  const PictureDisplay display =
      DisplayPicture(product.payload.product->picture, product.payload.product->picture_length);
  EXPECT_EQ(display.text, "a15b - a3b2");
  const DisplayRun expected[] = {{1, false}, {2, true},  {5, false},
                                 {1, true},  {1, false}, {1, true}};
  ASSERT_EQ(display.runs.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(display.runs[i].length, expected[i].length) << i;
    EXPECT_EQ(display.runs[i].raised, expected[i].raised) << i;
  }
}

}  // namespace
}  // namespace actions::polynomial
