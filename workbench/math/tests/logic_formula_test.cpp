// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/logic_formula.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>

#include "workbench/math/logic_program.h"

namespace math::logic {
namespace {

// The formula's value in assignment k (binary counting order) by the checks, the
// substitution and the two-stack evaluator, as the page computes it.
int EvaluatorValue(FormulaWorkspace& workspace, const std::string& formula, std::uint64_t k) {
  // Variable i takes bit variable_count - 1 - i of k, so the first variable is the highest bit:
  // with three variables, k = 3 (011) gives them 0, 1, 1. The workspace must have passed a check
  // first, because its variables and their count come from there.
  for (int i = 0; i < workspace.variable_count; ++i) {
    workspace.assignment[i] = static_cast<int>((k >> (workspace.variable_count - 1 - i)) & 1);
  }
  char text[kFormulaBufferSize];
  SubstituteAssignment(workspace, formula, text);
  LogicEvaluator evaluator;
  return evaluator.Evaluate(text);
}

// Gives the truth table as one digit per assignment, in counting order. EXPECT stands here because
// ASSERT works only in functions returning void; after a refusal the loop therefore still runs.
std::string Values(const std::string& formula) {
  FormulaWorkspace workspace;
  EXPECT_EQ(CheckFormulaOne(workspace, formula), 1) << formula;
  std::string values;
  for (std::uint64_t k = 0; k < AssignmentCount(workspace.variable_count); ++k) {
    values += static_cast<char>('0' + EvaluatorValue(workspace, formula, k));
  }
  return values;
}

// Takes exactly variable_count characters, so the comparison does not depend on what the array
// holds behind them.
std::string VariablesOf(const FormulaWorkspace& workspace) {
  return std::string(workspace.variables, static_cast<std::size_t>(workspace.variable_count));
}

TEST(LogicCheck, IsBadPairRefusesExactlyItsFourCases) {
  // Every pair of bytes, a letter being any ASCII letter but v.
  auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) && c != 'v'; };
  // The cast to unsigned char in the lambda matters: half of these byte values are negative where
  // char is signed, and isalpha is undefined for those.
  for (int p = 0; p < 256; ++p) {
    for (int c = 0; c < 256; ++c) {
      char previous = static_cast<char>(p);
      char current = static_cast<char>(c);
      bool letter_pair = letter(previous) && letter(current);
      // Both lists with v in them contain v itself, so "vv" is refused through either rule. The
      // negation sign and the parentheses stand in no list, which is why "^~" and "A(" pass.
      bool or_after = std::string("v>#^-").find(previous) != std::string::npos && current == 'v';
      bool after_or = previous == 'v' && std::string("v>#^-").find(current) != std::string::npos;
      bool binary_pair = std::string(">#^-").find(previous) != std::string::npos &&
                         std::string(">#^-").find(current) != std::string::npos;
      // IsBadPair takes the current character first and the one before it second, the reverse of
      // reading order.
      ASSERT_EQ(IsBadPair(current, previous), letter_pair || or_after || after_or || binary_pair)
          << p << " " << c;
    }
  }
  EXPECT_EQ(IsBadPair('B', 'a'), 1);  // any two letters but v
  EXPECT_EQ(IsBadPair('v', 'A'), 0);
}

TEST(LogicCheck, CollectsTheVariablesAlphabetically) {
  FormulaWorkspace workspace;
  // Dirties the assignment on purpose: the check has to reset it to 0, as expected below.
  workspace.assignment[0] = 1;
  ASSERT_EQ(CheckFormulaOne(workspace, "A^B"), 1);
  EXPECT_EQ(VariablesOf(workspace), "AB");
  EXPECT_EQ(workspace.assignment[0], 0);
  EXPECT_STREQ(workspace.formula_one, "A^B");
  // The same workspace is checked again and again, so each result also shows that variables of the
  // previous formula are gone. Here B comes first in the text and the list is still sorted.
  ASSERT_EQ(CheckFormulaOne(workspace, "BvA"), 1);
  EXPECT_EQ(VariablesOf(workspace), "AB");
  ASSERT_EQ(CheckFormulaOne(workspace, "A^A"), 1);
  EXPECT_EQ(VariablesOf(workspace), "A");
  ASSERT_EQ(CheckFormulaOne(workspace, "A(B)"), 1);
  // B is the low bit of k, so a formula worth B alone alternates: 00, 01, 10, 11 give 0, 1, 0, 1.
  EXPECT_EQ(Values("A(B)"), "0101");  // the value of B
}

TEST(LogicCheck, RefusesBadFormulas) {
  // Grows by two characters from length 1 and stops at 999, which is accepted below; one more "^A"
  // makes 1001, which is refused.
  std::string longest = "A";
  while (longest.size() < 999) longest += "^A";
  for (const std::string& bad : {std::string(""), std::string("AB"), std::string("A^^B"),
                                 std::string("Av>B"), std::string("(A^B"), std::string("a^B"),
                                 std::string("A^ B"), std::string("AvvB"), longest + "^A"}) {
    FormulaWorkspace workspace;
    EXPECT_EQ(CheckFormulaOne(workspace, bad), 0) << bad;
  }
  FormulaWorkspace workspace;
  EXPECT_EQ(CheckFormulaOne(workspace, longest), 1);
  EXPECT_EQ(CheckFormulaOne(workspace, ")A("), 1);  // only the final depth counts
}

TEST(LogicCheck, BothFormulasShareTheUnionOfTheirVariables) {
  FormulaWorkspace workspace;
  // B counts as a variable although B^~B is false whatever B is: the list follows the letters in
  // the text, not the function.
  ASSERT_EQ(CheckBothFormulas(workspace, "A", "Av(B^~B)"), 1);
  EXPECT_EQ(VariablesOf(workspace), "AB");
  EXPECT_STREQ(workspace.formula_two, "Av(B^~B)");
  // C and A come from the first formula and B from the second, so the union is sorted across both.
  ASSERT_EQ(CheckBothFormulas(workspace, "C>A", "B"), 1);
  EXPECT_EQ(VariablesOf(workspace), "ABC");
  EXPECT_EQ(CheckBothFormulas(workspace, "A", ""), 0);
  EXPECT_EQ(CheckBothFormulas(workspace, "", "A"), 0);
  EXPECT_EQ(CheckBothFormulas(workspace, "A", "(B"), 0);
  EXPECT_EQ(CheckBothFormulas(workspace, "A", "BC"), 0);
  EXPECT_EQ(CheckBothFormulas(workspace, "a", "B"), 0);
}

TEST(LogicEvaluation, OperatorsAndPrecedenceQuirks) {
  // Negation follows the first argument; the second operand is 0 in both calls. The parenthesis
  // below is no connective and gives 0 even for two true operands.
  EXPECT_EQ(ApplyOperator(0, '~', 0), 1);
  EXPECT_EQ(ApplyOperator(1, '~', 0), 0);
  EXPECT_EQ(ApplyOperator(1, '(', 1), 0);
  // The first argument is the connective that stands earlier. Shift lets the later one act first,
  // reduce applies the earlier one: '>' before '>' shifts, so A>B>C groups to the right, while '>'
  // before '^' reduces, so A>B^C is (A>B)^C.
  EXPECT_EQ(CompareOperators('^', '('), Relation::kShift);
  EXPECT_EQ(CompareOperators('(', ')'), Relation::kMatch);
  EXPECT_EQ(CompareOperators('(', '^'), Relation::kShift);
  EXPECT_EQ(CompareOperators('>', '>'), Relation::kShift);
  EXPECT_EQ(CompareOperators('^', '~'), Relation::kShift);
  EXPECT_EQ(CompareOperators('v', '^'), Relation::kShift);
  EXPECT_EQ(CompareOperators('^', 'v'), Relation::kReduce);
  EXPECT_EQ(CompareOperators('>', '^'), Relation::kReduce);

  // Truth tables over A, B(, C) in binary counting order.
  struct Case {
    const char* formula;
    const char* values;
  };
  // The grouping shows in single digits: at 000, (A>B)^C is 1^0 = 0, while A>(B^C) in the last row
  // is 0>0 = 1.
  const Case cases[] = {
      {"A>B>C", "11111101"},  // false only for 110: A>(B>C)
      {"A>B^C", "01010001"},  // (A>B)^C
      {"~A^B", "0100"},      {"A^~B", "0010"}, {"~~A", "01"},
      {"AvB^C", "00011111"},  // Av(B^C)
      {"A^BvC", "01010111"},  // (A^B)vC
      {"A^B>C", "11111101"},  // (A^B)>C
      {"A#B^C", "00010100"},  // (A#B)^C
      {"A>B-C", "01011001"},  // (A>B)-C
      {"A-B", "1001"},       {"A#B", "0110"},  {"A>(B^C)", "11110001"},
  };
  for (const Case& c : cases) EXPECT_EQ(Values(c.formula), c.values) << c.formula;
}

TEST(LogicEvaluation, SubstitutionLeavesTheFormulaAndItsConnectives) {
  FormulaWorkspace workspace;
  ASSERT_EQ(CheckFormulaOne(workspace, "(BvA)>~B"), 1);
  // Index 0 belongs to A by the sorted order, although B comes first in the text. B keeps the 0
  // the check gave it, hence "(0v1)>~0", whose 8 characters are the returned length.
  workspace.assignment[0] = 1;  // A
  char text[kFormulaBufferSize];
  EXPECT_EQ(SubstituteAssignment(workspace, workspace.formula_one, text), 8u);
  EXPECT_STREQ(text, "(0v1)>~0");
  EXPECT_STREQ(workspace.formula_one, "(BvA)>~B");
}

TEST(LogicEvaluation, FormulasWithoutOperandsAreDetected) {
  // Each of these passes the pair and depth checks, so the missing operand has to be noticed
  // later, by the evaluator and by Compile alike.
  for (const char* formula : {"~", "A^", "(^A)", "A^)v(B", "()", "^", "~(A^)", ")A("}) {
    FormulaWorkspace workspace;
    ASSERT_EQ(CheckFormulaOne(workspace, formula), 1) << formula;
    char text[kFormulaBufferSize];
    SubstituteAssignment(workspace, formula, text);
    LogicEvaluator evaluator;
    EXPECT_EQ(evaluator.Evaluate(text), LogicEvaluator::kMalformed) << formula;
    FormulaProgram program;
    EXPECT_FALSE(program.Compile(formula, workspace)) << formula;
  }
  // More characters than the stacks hold.
  LogicEvaluator evaluator;
  EXPECT_EQ(evaluator.Evaluate(std::string(1001, '1')), LogicEvaluator::kMalformed);
  EXPECT_EQ(evaluator.Evaluate(std::string(999, '1')), 1);
}

// Random formulas of the grammar the page's users write, with every connective,
// negations, parentheses and the juxtaposition "A(B)" that the checks let through.
class FormulaMaker {
 public:
  explicit FormulaMaker(std::uint64_t seed) : random_(seed) {}

  // Needs 1 to 26 letters: zero would divide by zero in Term, and more would run past Z.
  std::string Make(int letters, int depth) {
    letters_ = letters;
    return Expression(depth);
  }

 private:
  // One to four terms. Depth is passed on unchanged here; only the parentheses in Term lower it,
  // and that is what ends the mutual recursion.
  std::string Expression(int depth) {
    std::string text = Term(depth);
    int operators = static_cast<int>(random_() % 4);
    for (int i = 0; i < operators; ++i) {
      text += "^v>-#"[random_() % 5];
      text += Term(depth);
    }
    return text;
  }
  std::string Term(int depth) {
    // One term in four gets one to three negations, the others an empty prefix.
    std::string text(random_() % 4 == 0 ? random_() % 3 + 1 : 0, '~');
    if (depth > 0 && random_() % 3 == 0) {
      text += "(" + Expression(depth - 1) + ")";
    } else {
      text += static_cast<char>('A' + random_() % letters_);
    }
    if (depth > 0 && random_() % 12 == 0) text += "(" + Expression(depth - 1) + ")";
    return text;
  }

  std::mt19937_64 random_;
  int letters_ = 1;
};

TEST(LogicProgram, CompiledFormulasGiveTheEvaluatorsValues) {
  FormulaMaker maker(7);
  for (int round = 0; round < 600; ++round) {
    // At most nine letters, so a formula has no more than 2^9 = 512 assignments to compare.
    int letters = 1 + round % 9;
    std::string formula = maker.Make(letters, 1 + round % 4);
    FormulaWorkspace workspace;
    ASSERT_EQ(CheckFormulaOne(workspace, formula), 1) << formula;
    FormulaProgram program;
    ASSERT_TRUE(program.Compile(formula, workspace)) << formula;
    for (std::uint64_t k = 0; k < AssignmentCount(workspace.variable_count); ++k) {
      ASSERT_EQ(program.ValueAt(k), EvaluatorValue(workspace, formula, k))
          << formula << " in assignment " << k;
    }
  }
}

TEST(LogicProgram, AnyTextThatPassesTheChecksIsCompiledOrRefusedSafely) {
  std::mt19937_64 random(11);
  const std::string alphabet = "ABC()~#^v->";
  int compiled = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string formula;
    for (int i = 1 + static_cast<int>(random() % 9); i > 0; --i) {
      formula += alphabet[random() % alphabet.size()];
    }
    FormulaWorkspace workspace;
    if (CheckFormulaOne(workspace, formula) != 1) continue;
    FormulaProgram program;
    bool accepted = program.Compile(formula, workspace);
    compiled += accepted;
    for (std::uint64_t k = 0; k < AssignmentCount(workspace.variable_count); ++k) {
      int value = EvaluatorValue(workspace, formula, k);
      // Three outcomes: a compiled formula must match in every assignment, a malformed one ends
      // the loop, and one that Compile refuses although it has values is let through without a
      // complaint.
      if (accepted) {
        ASSERT_EQ(program.ValueAt(k), value) << formula;
      } else if (value == LogicEvaluator::kMalformed) {
        break;
      }
    }
    // What the evaluator cannot evaluate is never compiled.
    if (EvaluatorValue(workspace, formula, 0) == LogicEvaluator::kMalformed) {
      ASSERT_FALSE(accepted) << formula;
    }
  }
  // Most random texts could be refused without any assertion failing, so this makes sure that
  // compiled formulas were really compared.
  EXPECT_GT(compiled, 100);
}

}  // namespace
}  // namespace math::logic
