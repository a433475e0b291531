// SPDX-License-Identifier: GPL-3.0-or-later
// The equivalence test compiled to word-parallel programs against the page's
// recursion with the two-stack evaluator per assignment.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "workbench/math/logic_computations.h"

namespace {

// (A>B)^(C>D)^... and (~AvB)^(~CvD)^... over n variables: equivalent, so every
// assignment is looked at.
std::string Implications(int variables, bool as_disjunctions) {
  std::string text;
  // Letters are taken in pairs, so 4 variables give (A>B)^(C>D), and an odd last variable is left
  // out. Above 26 the letters would run past Z.
  for (int i = 0; i + 1 < variables; i += 2) {
    if (!text.empty()) text += '^';
    char a = static_cast<char>('A' + i);
    char b = static_cast<char>('A' + i + 1);
    // The std::string around the first literal makes + append; a bare literal plus a char would
    // move a pointer instead.
    text += as_disjunctions ? std::string("(~") + a + 'v' + b + ')'
                            : std::string("(") + a + '>' + b + ')';
  }
  return text;
}

void BM_Equivalence_CompiledWords(benchmark::State& state) {
  int variables = static_cast<int>(state.range(0));
  std::string one = Implications(variables, false);
  std::string two = Implications(variables, true);
  for (auto _ : state) {
    // Comparing with a present true makes an empty result count as a failure, just as false does.
    if (math::logic::TestFormulas(math::logic::FormulaTest::kEquivalence, one, two) != std::optional{true})
      state.SkipWithError("not equivalent");
  }
}
BENCHMARK(BM_Equivalence_CompiledWords)->Arg(20)->Arg(26)->Unit(benchmark::kMillisecond);

void BM_Equivalence_TwoStackPerAssignment(benchmark::State& state) {
  int variables = static_cast<int>(state.range(0));
  std::string one = Implications(variables, false);
  std::string two = Implications(variables, true);
  for (auto _ : state) {
    // A new workspace each time keeps the check of both texts inside the timing, as the compiled
    // test also starts from text.
    math::logic::FormulaWorkspace workspace;
    math::logic::CheckBothFormulas(workspace, one, two);
    if (math::logic::SearchCounterexample(math::logic::FormulaTest::kEquivalence, workspace)) {
      state.SkipWithError("not equivalent");
    }
  }
}
// One iteration is enough here, since 26 variables mean 2^26 assignments, 64 times those of 20.
BENCHMARK(BM_Equivalence_TwoStackPerAssignment)
    ->Arg(20)
    ->Arg(26)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The longest principal form of 18 variables (2^18 maxterms, 12 MB).
void BM_ConjunctiveForm_Contradiction18(benchmark::State& state) {
  // A^~A is false under every assignment, so each one yields a maxterm; the second factor only
  // brings in the letters A to R.
  std::string formula = "(A^~A)^(A";
  for (char letter = 'B'; letter <= 'R'; ++letter) formula += std::string("v") + letter;
  formula += ')';
  for (auto _ : state) {
    // Declared inside the loop, the string starts empty each time, so its growth is timed too.
    std::string text;
    math::logic::PrincipalNormalForm(math::logic::NormalForm::kConjunctive, formula, text);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_ConjunctiveForm_Contradiction18)->Unit(benchmark::kMillisecond);

}  // namespace
