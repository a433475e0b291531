// SPDX-License-Identifier: GPL-3.0-or-later
// The decision diagrams against the enumeration of every assignment: pairs that
// hold, near misses that differ in a single assignment, and diagrams that run
// out of nodes, which must give up rather than answer.
#include "workbench/math/logic_decision.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "workbench/math/logic_computations.h"
#include "workbench/math/logic_formula.h"
#include "workbench/math/logic_program.h"

namespace math::logic {
namespace {

std::string Letter(int i) {
  return std::string(1, static_cast<char>('A' + i));
}

// The top sum bit of a 13-bit adder, A..M plus N..Z, with its carries as
// generate-or-propagate or as majority.
std::string AdderTopSum(bool majority) {
  std::string carry = "(A^N)";
  for (int i = 1; i < 12; ++i) {
    std::string a = Letter(i);
    std::string b = Letter(13 + i);
    carry = "((" + a + "^" + b + ")v((" + a + (majority ? "v" : "#") + b + ")^" + carry + "))";
  }
  return "(M#Z)#" + carry;
}

std::string Chain(int variables, const std::string& connective) {
  std::string text = "A";
  for (int i = 1; i < variables; ++i) text += connective + Letter(i);
  return text;
}

struct Compiled {
  FormulaWorkspace workspace;
  FormulaProgram one;
  FormulaProgram two;
};

bool Compile(const std::string& one, const std::string& two, Compiled& compiled) {
  return CheckBothFormulas(compiled.workspace, one, two) &&
         compiled.one.Compile(one, compiled.workspace) &&
         compiled.two.Compile(two, compiled.workspace);
}

TEST(DecideByDiagram, AgreesWithTheEnumerationOnHoldingPairsAndNearMisses) {
  struct Case {
    std::string one;
    std::string two;
  };
  const std::vector<Case> cases = {
      {"A>B", "~AvB"},
      {"A^B", "A"},  // implies, not equivalent
      {"A", "A^B"},  // neither
      {"AvB", "BvA"},
      {"A-B", "~(A#B)"},
      {"A^~A", "B"},  // a contradiction implies anything
      {"Av~A", "B^~B"},
      {"~~A", "A"},
      {"A>B>C", "(A>B)>C"},
      {"A>B>C", "A>(B>C)"},
      {"A^BvC", "(A^B)vC"},
      {Chain(26, "#"), "~(" + Chain(26, "-") + ")"},  // 25 "-" negate the parity
      {Chain(26, "#"), Chain(26, "-")},
      {Chain(26, "#"), Chain(25, "#") + "#~Z"},
      {Chain(26, "^"), Chain(26, "v")},  // a conjunction implies the disjunction
      {Chain(26, "v"), Chain(26, "v") + "^(A>Z)"},
      {AdderTopSum(false), AdderTopSum(true)},
      {AdderTopSum(false), "~(" + AdderTopSum(true) + ")"},
      {AdderTopSum(false), "(" + AdderTopSum(true) + ")#(A^B^C^D^E^F^G^H^I^J^K^L^M^N^O^P^Q)"},
  };
  for (const Case& c : cases) {
    for (bool swapped : {false, true}) {
      Compiled compiled;
      const std::string& one = swapped ? c.two : c.one;
      const std::string& two = swapped ? c.one : c.two;
      ASSERT_TRUE(Compile(one, two, compiled)) << one << " / " << two;
      for (FormulaTest test : {FormulaTest::kEquivalence, FormulaTest::kImplication}) {
        bool holds = !FindCounterexample(test, compiled.one, compiled.two).has_value();
        EXPECT_EQ(DecideByDiagram(test, compiled.one, compiled.two), std::optional{holds})
            << one << " / " << two
            << (test == FormulaTest::kEquivalence ? " equivalence" : " implication");
        EXPECT_EQ(TestFormulas(test, one, two), std::optional{holds}) << one << " / " << two;
      }
    }
  }
}

TEST(DecideByDiagram, GivesUpWhenTheNodesRunOutAndTheTestEnumeratesInstead) {
  // A..M against N..Z in this order needs every subset of A..M at the boundary.
  std::string one = "(A-N)^(B-O)^(C-P)^(D-Q)^(E-R)^(F-S)^(G-T)^(H-U)^(I-V)^(J-W)^(K-X)^(L-Y)^(M-Z)";
  std::string listed = "(A^B^C^D^E^F^G^H^I^J^K^L^M^N^O^P^Q^R^S^T^U^V^W^X^Y^Z)v" + one;
  Compiled compiled;
  ASSERT_TRUE(
      Compile("A^B^C^D^E^F^G^H^I^J^K^L^M^N^O^P^Q^R^S^T^U^V^W^X^Y^Z^" + one, listed, compiled));
  EXPECT_EQ(DecideByDiagram(FormulaTest::kImplication, compiled.one, compiled.two), true);
  EXPECT_EQ(DecideByDiagram(FormulaTest::kImplication, compiled.one, compiled.two, 40),
            std::nullopt);
  EXPECT_EQ(DecideByDiagram(FormulaTest::kEquivalence, compiled.one, compiled.two, 40),
            std::nullopt);
  EXPECT_EQ(DecideByDiagram(FormulaTest::kEquivalence, compiled.one, compiled.two), false);
}

TEST(DecideByDiagram, TestFormulasStillRefusesWhatDoesNotRead) {
  EXPECT_EQ(TestFormulas(FormulaTest::kEquivalence, "A^", "A"), std::nullopt);
  EXPECT_EQ(TestFormulas(FormulaTest::kImplication, "A", "()"), std::nullopt);
  EXPECT_EQ(TestFormulas(FormulaTest::kEquivalence, "A+B", "A"), std::nullopt);
}

}  // namespace
}  // namespace math::logic
