// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/actions/logic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace math::logic {
namespace {

// Checks the logic actions: truth tables, equivalence and implication tests, and principal normal
// forms. All of them walk the assignments in binary counting order, with the first letter as the
// highest bit, and the expected rows, terms and counterexamples rest on that order. Quick routines
// are held against slower ones that substitute values into the formula or try the assignments
// plainly. The last tests cover the size bound of a normal form and a monitor that can stop a long
// computation.
std::string Conjunction(char last, char connective) {
  std::string text = "A";
  for (char letter = 'B'; letter <= last; ++letter) {
    text += connective;
    text += letter;
  }
  return text;
}

TEST(LogicTruthTable, ListsHeaderAndRowsInBinaryCountingOrder) {
  TruthTable table;
  ASSERT_TRUE(table.Build("A^B"));
  EXPECT_EQ(table.Header(), "A  B  公式");
  ASSERT_EQ(table.RowCount(), 4u);
  const char* rows[] = {"0  0    0", "0  1    0", "1  0    0", "1  1    1"};
  for (std::uint64_t k = 0; k < 4; ++k) EXPECT_EQ(table.Row(k), rows[k]);

  // Columns follow the alphabet and not the order of appearance, so row 2, binary 10, means A = 1
  // and B = 0.
  ASSERT_TRUE(table.Build("BvA"));
  EXPECT_EQ(table.Header(), "A  B  公式");
  EXPECT_EQ(table.Row(2), "1  0    1");

  EXPECT_FALSE(table.Build("A^"));
  EXPECT_FALSE(table.Build("a"));
}

TEST(LogicTruthTable, TheActionShowsTheHeaderOrRefusesTheFormula) {
  actions::ActionResult<std::unique_ptr<TruthTable>> table = actions::logic::BuildTruthTable("BvA");
  ASSERT_FALSE(table.refused);
  EXPECT_EQ(table.text, "A  B  公式");
  ASSERT_NE(table.payload, nullptr);
  EXPECT_EQ(table.payload->RowCount(), 4u);
  EXPECT_EQ(table.payload->Row(1), "0  1    1");
  actions::ActionResult<std::unique_ptr<TruthTable>> refused =
      actions::logic::BuildTruthTable("A^");
  EXPECT_TRUE(refused.refused);
  EXPECT_EQ(refused.text, "公式输入错误。");
  EXPECT_EQ(refused.payload, nullptr);
}

TEST(LogicTruthTable, MakesAnyOf2To26RowsOnDemand) {
  std::string formula = Conjunction('Z', '^') + "v(A>~Z)";
  TruthTable table;
  ASSERT_TRUE(table.Build(formula));
  ASSERT_EQ(table.RowCount(), std::uint64_t{1} << 26);
  // The expected rows are worked out by another path: values are put into the formula text and
  // LogicEvaluator computes it. Five chosen rows stand in for the 2^26, about 67 million, that the
  // table could make.
  FormulaWorkspace workspace;
  ASSERT_EQ(CheckFormulaOne(workspace, formula), 1);
  for (std::uint64_t k : {std::uint64_t{0}, std::uint64_t{1} << 25, (std::uint64_t{1} << 26) - 1,
                          std::uint64_t{12345677}, (std::uint64_t{1} << 26) - 2}) {
    std::string expected;
    for (int i = 0; i < 26; ++i) {
      // Letter i takes bit 25 - i, so k = 2^25 sets A alone and the last k sets every letter.
      workspace.assignment[i] = static_cast<int>((k >> (25 - i)) & 1);
      expected += std::to_string(workspace.assignment[i]) + "  ";
    }
    char text[kFormulaBufferSize];
    SubstituteAssignment(workspace, formula, text);
    LogicEvaluator evaluator;
    // Two spaces after the last letter's value and two more here make the gap of four before the
    // result, as in "0  0    0".
    expected += "  " + std::to_string(evaluator.Evaluate(text));
    EXPECT_EQ(table.Row(k), expected) << k;
  }
}

TEST(LogicTests, ReportThePagesMessages) {
  struct Case {
    FormulaTest test;
    const char* one;
    const char* two;
    const char* message;
  };
  const Case cases[] = {
      {FormulaTest::kEquivalence, "A>B", "~AvB", "两公式等价。"},
      {FormulaTest::kEquivalence, "A>B", "B>A", "两公式不等价。"},
      {FormulaTest::kEquivalence, "A", "Av(B^~B)", "两公式等价。"},
      {FormulaTest::kImplication, "A^B", "A", "公式一蕴含公式二。"},
      {FormulaTest::kImplication, "A", "A^B", "公式一不蕴含公式二。"},
  };
  for (const Case& c : cases) {
    actions::ActionResult<> answer = actions::logic::Test(c.test, c.one, c.two);
    EXPECT_FALSE(answer.refused) << c.one << " " << c.two;
    EXPECT_EQ(answer.text, c.message) << c.one << " " << c.two;
  }
  // Whichever of the two formulas is bad, and whichever test is asked for, the answer is the same
  // refusal. An empty formula counts as bad.
  for (auto [one, two] : {std::pair{"A", ""}, std::pair{"", "A"}, std::pair{"A^", "A"},
                          std::pair{"A", "()"}, std::pair{"a", "A"}}) {
    for (FormulaTest test : {FormulaTest::kEquivalence, FormulaTest::kImplication}) {
      actions::ActionResult<> answer = actions::logic::Test(test, one, two);
      EXPECT_TRUE(answer.refused);
      EXPECT_EQ(answer.text, "公式输入错误。");
    }
  }
}

TEST(LogicTests, TheWordSearchFindsThePagesFirstCounterexample) {
  // The fixed seed makes each run try the same 3000 pairs.
  std::mt19937_64 random(3);
  const std::string alphabet = "ABCDEFGH~^v>-#";
  int refuted = 0;
  for (int round = 0; round < 3000; ++round) {
    // Two formulas "X op Y" over up to 8 variables that often agree.
    auto make = [&] {
      // Taking the remainder by 8 limits the draw to the letters A to H, so formulas share letters
      // often and need at most 256 assignments.
      std::string text(1, alphabet[random() % 8]);
      for (int i = static_cast<int>(random() % 5); i > 0; --i) {
        text += ">^v-#"[random() % 5];
        if (random() % 3 == 0) text += '~';
        text += alphabet[random() % 8];
      }
      return text;
    };
    std::string one = make();
    std::string two = make();
    FormulaWorkspace workspace;
    ASSERT_EQ(CheckBothFormulas(workspace, one, two), 1) << one << " " << two;
    FormulaProgram program_one;
    FormulaProgram program_two;
    ASSERT_TRUE(program_one.Compile(one, workspace));
    ASSERT_TRUE(program_two.Compile(two, workspace));
    for (FormulaTest test : {FormulaTest::kEquivalence, FormulaTest::kImplication}) {
      auto fast = FindCounterexample(test, program_one, program_two);
      auto plain = SearchCounterexample(test, workspace);
      // Compares the optionals whole: both searches must agree on whether a counterexample exists
      // and also on which assignment is the first.
      ASSERT_EQ(fast, plain) << one << " " << two;
      refuted += fast.has_value();
    }
  }
  // The 3000 rounds give 6000 answers. These bounds demand more than 1000 refuted and more than
  // 100 upheld, so neither outcome is left nearly untested.
  EXPECT_GT(refuted, 1000);
  EXPECT_LT(refuted, 5900);
}

TEST(LogicTests, SearchOver26VariablesFindsLateCounterexamples) {
  std::string all = Conjunction('Z', '^');
  FormulaWorkspace workspace;
  ASSERT_EQ(CheckBothFormulas(workspace, all, all + "^~A"), 1);
  FormulaProgram one;
  FormulaProgram two;
  ASSERT_TRUE(one.Compile(all, workspace));
  ASSERT_TRUE(two.Compile(all + "^~A", workspace));
  // The first formula holds only when all letters are 1, and the second never holds because it
  // asks for both A and ~A. They therefore differ in one assignment, the last, and the search must
  // get that far.
  EXPECT_EQ(FindCounterexample(FormulaTest::kEquivalence, one, two), (std::uint64_t{1} << 26) - 1);
  // De Morgan over 26 variables: every assignment is looked at.
  std::string negated = "~(~A";
  for (char letter = 'B'; letter <= 'Z'; ++letter) negated += std::string("^~") + letter;
  EXPECT_EQ(
      actions::logic::Test(FormulaTest::kEquivalence, Conjunction('Z', 'v'), negated + ")").text,
      "两公式等价。");
}

TEST(LogicNormalForms, WriteTheirTermsInBinaryCountingOrder) {
  struct Case {
    const char* formula;
    const char* conjunctive;
    const char* disjunctive;
  };
  const Case cases[] = {
      {"AvB", "(AvB)", "(~A^B)v(A^~B)v(A^B)"},
      {"A#B", "(AvB)^(~Av~B)", "(~A^B)v(A^~B)"},
      {"Av~A", "", "(~A)v(A)"},
      {"A^~A", "(A)^(~A)", ""},
      {"C>A", "(Av~C)", "(~A^~C)v(A^~C)v(A^C)"},
  };
  // The conjunctive form has a clause for each row giving 0, with the letters that are 1 negated;
  // the disjunctive form has a term for each row giving 1, with the letters that are 0 negated.
  // "C>A" fails only at A = 0, C = 1, hence (Av~C) and three disjunctive terms.
  for (const Case& c : cases) {
    actions::ActionResult<> conjunctive =
        actions::logic::PrincipalForm(NormalForm::kConjunctive, c.formula);
    // A formula without any matching row, such as "Av~A" here, gives an empty text and still is
    // not refused, so empty must not be taken for an error.
    EXPECT_FALSE(conjunctive.refused);
    EXPECT_EQ(conjunctive.text, c.conjunctive) << c.formula;
    actions::ActionResult<> disjunctive =
        actions::logic::PrincipalForm(NormalForm::kDisjunctive, c.formula);
    EXPECT_FALSE(disjunctive.refused);
    EXPECT_EQ(disjunctive.text, c.disjunctive) << c.formula;
  }
  // "A^)v(B" has as many closing as opening parentheses, but in the wrong order, so counting them
  // would not be enough.
  for (const char* bad : {"", "~", "A^)v(B", "AB"}) {
    for (NormalForm form : {NormalForm::kConjunctive, NormalForm::kDisjunctive}) {
      actions::ActionResult<> answer = actions::logic::PrincipalForm(form, bad);
      EXPECT_TRUE(answer.refused);
      EXPECT_EQ(answer.text, "公式输入错误。");
    }
  }
}

TEST(LogicNormalForms, FormsBeyondTheSizeBoundAreRefused) {
  // Over 26 variables a form of one term is short.
  std::string all = Conjunction('Z', '^');
  actions::ActionResult<> one_term = actions::logic::PrincipalForm(NormalForm::kDisjunctive, all);
  ASSERT_FALSE(one_term.refused);
  EXPECT_EQ(one_term.text, "(" + all + ")");
  // A#B#...#T has 2^19 minterms of about 60 characters.
  actions::ActionResult<> huge =
      actions::logic::PrincipalForm(NormalForm::kDisjunctive, Conjunction('T', '#'));
  EXPECT_TRUE(huge.refused);
  EXPECT_EQ(huge.text, actions::logic::kNormalFormTooLongMessage);
  // The longest form of 18 variables still fits.
  actions::ActionResult<> widest = actions::logic::PrincipalForm(
      NormalForm::kConjunctive, "(A^~A)^(" + Conjunction('R', 'v') + ")");
  ASSERT_FALSE(widest.refused);
  // A^~A makes every assignment false, so there are 2^18 clauses. Each has 18 letters, 17
  // connectives, 2 parentheses and a joining ^, or 38 characters, less one ^ at the end. Every
  // letter is negated in half of the clauses, adding 18 * 2^17, for 12320767 in all.
  EXPECT_EQ(widest.text.size(), (std::uint64_t{1} << 18) * 38 - 1 + 18 * (std::uint64_t{1} << 17));
  EXPECT_LE(widest.text.size(), kMaxNormalFormLength);
}

// A monitor that lets the loop run for a number of reports, noting the shares.
class StoppingMonitor : public math::ProgressMonitor {
 public:
  explicit StoppingMonitor(int reports) : reports_(reports) {}
  // The share is noted before the limit is tested, so the report that stops the loop is counted
  // too: with a limit of 3 the third call returns false and three shares remain.
  bool Continue(double done) override {
    shares.push_back(done);
    return static_cast<int>(shares.size()) < reports_;
  }
  std::vector<double> shares;

 private:
  int reports_;
};

TEST(LogicNormalForms, AWatchedFormIsTheSameUntilItsMonitorStopsIt) {
  // 2^20 assignments: a report every 1024 of them.
  const std::string formula = Conjunction('T', 'v');
  StoppingMonitor patient(1 << 30);
  std::optional<actions::ActionResult<>> watched =
      actions::logic::PrincipalForm(NormalForm::kConjunctive, formula, patient);
  ASSERT_TRUE(watched.has_value());
  EXPECT_EQ(watched->text, actions::logic::PrincipalForm(NormalForm::kConjunctive, formula).text);
  // 2^20 assignments make 1024 blocks of 1024, and reports come between blocks, so there are 1023.
  // None comes at the very start or end, which is why the shares stay above 0 and below 1.
  EXPECT_EQ(patient.shares.size(), (1u << 10) - 1);
  EXPECT_TRUE(std::is_sorted(patient.shares.begin(), patient.shares.end()));
  EXPECT_GT(patient.shares.front(), 0);
  EXPECT_LT(patient.shares.back(), 1);

  StoppingMonitor stopping(3);
  // A stopped computation returns an empty optional, so no partial form reaches the caller.
  EXPECT_FALSE(actions::logic::PrincipalForm(NormalForm::kDisjunctive, formula, stopping));
  EXPECT_EQ(stopping.shares.size(), 3u);

  // A refusal is an answer, not a stop.
  std::optional<actions::ActionResult<>> refused =
      actions::logic::PrincipalForm(NormalForm::kDisjunctive, Conjunction('T', '#'), patient);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->text, actions::logic::kNormalFormTooLongMessage);
}

}  // namespace
}  // namespace math::logic
