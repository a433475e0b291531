#include "workbench/actions/polynomial.h"

#include <gtest/gtest.h>

#include <string>

namespace actions {
namespace {

TEST(PolynomialActions, TheInputCheckRefusesWithThePagesMessages) {
  const ActionResult<> empty = CheckPolynomialInput("");
  EXPECT_TRUE(empty.refused);
  EXPECT_EQ(empty.text, "请输入多项式。");
  for (const std::string& bad : {std::string("A+b"), std::string("a^2"), std::string(5001, 'a')}) {
    const ActionResult<> refused = CheckPolynomialInput(bad);
    EXPECT_TRUE(refused.refused) << bad;
    EXPECT_EQ(refused.text, "表达式输入不正确。") << bad;
  }
  const ActionResult<> accepted = CheckPolynomialInput("a2-b2*x2y3-xy2");
  EXPECT_FALSE(accepted.refused);
  EXPECT_EQ(accepted.text, "");
}

TEST(PolynomialActions, TheChainShowsTheFlatProductOrRefusesAnOverflow) {
  const ActionResult<PolynomialProduct> done = MultiplyPolynomials("a+b*a-b");
  ASSERT_FALSE(done.refused);
  EXPECT_EQ(done.text, "a2-b2");
  ASSERT_NE(done.payload.product, nullptr);
  EXPECT_FALSE(done.payload.stopped);
  EXPECT_EQ(done.payload.product->term_count, 2);

  // 1300 powers of x fill more picture columns than an intermediate product may.
  std::string powers = "x";
  for (int i = 2; i <= 1300; ++i) powers += "+x" + std::to_string(i);
  const ActionResult<PolynomialProduct> overflow = MultiplyPolynomials(powers + "*1*1");
  EXPECT_TRUE(overflow.refused);
  EXPECT_EQ(overflow.text, "表达式项数过多，计算溢出。");
  EXPECT_EQ(overflow.payload.product, nullptr);

  poly::StopRequest stop{true};
  const ActionResult<PolynomialProduct> stopped = MultiplyPolynomials("a+b*a-b", &stop);
  EXPECT_FALSE(stopped.refused);
  EXPECT_TRUE(stopped.payload.stopped);
  EXPECT_EQ(stopped.payload.product, nullptr);
  EXPECT_EQ(stopped.text, "");
}

}  // namespace
}  // namespace actions
