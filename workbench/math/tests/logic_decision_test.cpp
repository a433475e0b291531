// SPDX-License-Identifier: GPL-3.0-or-later
// The decision diagrams against the enumeration of every assignment: pairs that
// hold, near misses that differ in a single assignment, and diagrams that run
// out of nodes, which must give up rather than answer.
#include "workbench/math/logic_decision.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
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

// Runs of one associative connective, which the diagrams regroup: written in
// another grouping or order, with - and ~ inside a run of #, with letters
// twice, and with operands that come out constant. Each pair says whether the
// two are one function, so equal functions must meet as one diagram.
struct RunCase {
  std::string one;
  std::string two;
  bool equivalent;
};

std::string Reversed(int variables, const std::string& connective) {
  std::string text = Letter(variables - 1);
  for (int i = variables - 2; i >= 0; --i) text += connective + Letter(i);
  return text;
}

const std::vector<RunCase>& RunCases() {
  static const std::vector<RunCase> cases = {
      {"A#B#C#D", "D#(C#(B#A))", true},
      {"A#B#C#D", "(A#C)#(B#D)", true},
      {"A-B-C-D", "(A-B)-(C-D)", true},
      {"A-B-C", "A#B#C", true},  // two - negate twice
      {"A-B-C-D", "~(A#B#C#D)", true},
      {"~(A#B)#~(C#D)", "A#B#C#D", true},
      {"~(A#B)#(C#D)", "A#B#C#D", false},
      {"A#~B#C", "~(A#B#C)", true},
      {"A#B#A", "B", true},
      {"A#B#A#B", "C^~C", true},  // a run that cancels to false
      {"A^B^A^~B", "C^~C", true},
      {"AvBv~A", "Cv~C", true},
      {"A^B^C^D", "D^(C^(B^A))", true},
      {"AvBvCvD", "(DvB)v(CvA)", true},
      {"A^B^C^D", "A^B^C", false},
      {"(A^B)#(C^D)#(A^B)", "C^D", true},
      {"(A>B)^(B>C)^A", "A^B^C", true},
      {"(A>B)^(B>C)^A", "A^C", false},
      {"(AvB)^(A#C)^(B-D)", "(B-D)^(C#A)^(BvA)", true},
      {"(A^B)v(C^D)v(E^F)", "(E^F)v(A^B)v(D^C)", true},
      {"(A^B)v(C^D)v(E^F)", "(E^F)v(A^B)v(D^E)", false},
      {Chain(26, "#"), Reversed(26, "#"), true},
      {Chain(26, "-"), Reversed(26, "-"), true},
      {Chain(26, "#"), "~(" + Reversed(26, "-") + ")", true},
      {Chain(26, "#"), Reversed(26, "-"), false},
      {Chain(26, "^"), Reversed(26, "^"), true},
      {Chain(26, "v"), Reversed(25, "v"), false},
      {"M#A#Z#B#Y#C#X#D#W#E#V#F#U#G#T#H#S#I#R#J#Q#K#P#L#O#N", Chain(26, "#"), true},
      {"M#A#Z#B#Y#C#X#D#W#E#V#F#U#G#T#H#S#I#R#J#Q#K#P#L#O", Chain(26, "#"), false},
  };
  return cases;
}

TEST(DecideByDiagram, RegroupedRunsKeepTheirFunction) {
  for (const RunCase& c : RunCases()) {
    for (bool swapped : {false, true}) {
      Compiled compiled;
      const std::string& one = swapped ? c.two : c.one;
      const std::string& two = swapped ? c.one : c.two;
      ASSERT_TRUE(Compile(one, two, compiled)) << one << " / " << two;
      ASSERT_EQ(!FindCounterexample(FormulaTest::kEquivalence, compiled.one, compiled.two),
                c.equivalent)
          << one << " / " << two << ": the table is wrong";
      EXPECT_EQ(DecideByDiagram(FormulaTest::kEquivalence, compiled.one, compiled.two),
                std::optional{c.equivalent})
          << one << " / " << two;
      bool implies = !FindCounterexample(FormulaTest::kImplication, compiled.one, compiled.two);
      EXPECT_EQ(DecideByDiagram(FormulaTest::kImplication, compiled.one, compiled.two),
                std::optional{implies})
          << one << " / " << two << " implication";
    }
  }
}

// One store serves every test a thread makes: nothing a test left behind (its
// cached results, the memory a large diagram took and gave back, a test that
// ran out of nodes) may answer for the next one.
TEST(DecideByDiagram, EachTestIsAnsweredAfreshByTheReusedStore) {
  // The same nodes made in the same order: A#B, which the first test leaves in
  // the cache as its node 3 negated, is in the second test ~(A^B).
  std::vector<RunCase> sequence = {{"A#B", "A#B", true}, {"~(A^B)", "A#B", false}};
  sequence.insert(sequence.end(), RunCases().begin(), RunCases().end());
  // A..M against N..Z, in this order by the contradiction in front: some 2^13
  // nodes, more than the store keeps.
  std::string pairs =
      "(A-N)^(B-O)^(C-P)^(D-Q)^(E-R)^(F-S)^(G-T)^(H-U)^(I-V)^(J-W)^(K-X)^(L-Y)^(M-Z)";
  sequence.push_back(
      {"(A^~A^B^C^D^E^F^G^H^I^J^K^L^M^N^O^P^Q^R^S^T^U^V^W^X^Y^Z)v" + pairs,
       "(N-A)^(O-B)^(P-C)^(Q-D)^(R-E)^(S-F)^(T-G)^(U-H)^(V-I)^(W-J)^(X-K)^(Y-L)^(Z-M)", true});
  std::vector<RunCase> reversed(sequence.rbegin(), sequence.rend());
  sequence.insert(sequence.end(), reversed.begin(), reversed.end());
  // On a thread of its own, so the store starts empty whatever ran before.
  std::thread([&] {
    int round = 0;
    int gave_up = 0;
    for (const RunCase& c : sequence) {
      Compiled compiled;
      ASSERT_TRUE(Compile(c.one, c.two, compiled)) << c.one << " / " << c.two;
      for (FormulaTest test : {FormulaTest::kEquivalence, FormulaTest::kImplication}) {
        bool holds = !FindCounterexample(test, compiled.one, compiled.two).has_value();
        // Every other test first on a few nodes: the large ones give up half
        // way, leaving their partial work behind; the small ones must answer right.
        if (++round % 2 == 0) {
          std::optional<bool> limited = DecideByDiagram(test, compiled.one, compiled.two, 12);
          gave_up += !limited.has_value();
          EXPECT_TRUE(!limited || *limited == holds) << c.one << " / " << c.two << " on 12 nodes";
        }
        EXPECT_EQ(DecideByDiagram(test, compiled.one, compiled.two), std::optional{holds})
            << c.one << " / " << c.two << " after " << round - 1 << " others";
      }
    }
    EXPECT_GT(gave_up, 10);
  }).join();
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
