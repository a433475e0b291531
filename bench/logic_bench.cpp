// SPDX-License-Identifier: GPL-3.0-or-later
// The equivalence and implication tests: our decision diagrams beside BuDDy's
// and beside a SAT miter solved by CaDiCaL, each peer fed the same compiled
// formulas and the same variable order (BuDDy also fed the runs regrouped as
// ours are); the word-parallel enumeration (the fallback) and the page's
// recursion with the two-stack evaluator per assignment for scale.
#include <bdd.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cadical.hpp>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "workbench/math/logic_computations.h"
#include "workbench/math/logic_decision.h"

namespace {

using math::logic::FormulaProgram;
using math::logic::FormulaTest;
using Op = FormulaProgram::Op;

std::string Letter(int i) {
  return std::string(1, static_cast<char>('A' + i));
}

std::string Cat(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text += part;
  return text;
}

// (A>B)^(C>D)^... and (~AvB)^(~CvD)^... over n variables: equivalent, so every
// assignment is looked at.
std::string Implications(int variables, bool as_disjunctions) {
  std::string text;
  for (int i = 0; i + 1 < variables; i += 2) {
    if (!text.empty()) text += '^';
    text += as_disjunctions ? Cat({"(~", Letter(i), "v", Letter(i + 1), ")"})
                            : Cat({"(", Letter(i), ">", Letter(i + 1), ")"});
  }
  return text;
}

// A#B#...#Z and its XNOR chain written the other way round: 25 "-" between 26
// letters are the negated parity.
std::string Parity(int variables) {
  std::string text;
  for (int i = 0; i < variables; ++i) text += Cat({i ? "#" : "", Letter(i)});
  return text;
}
std::string NegatedParityAsXnorChain(int variables) {
  std::string text;
  for (int i = variables - 1; i >= 0; --i) text += Cat({i < variables - 1 ? "-" : "", Letter(i)});
  return variables % 2 == 0 ? text : Cat({"~(", text, ")"});
}

// The top sum bit of a 13-bit adder, A..M plus N..Z, its carries written as
// generate-or-propagate ((a^b)v((a#b)^c)) or as majority ((a^b)v((avb)^c)).
std::string AdderTopSum(bool majority) {
  constexpr int kBits = 13;
  std::string carry = Cat({"(", Letter(0), "^", Letter(kBits), ")"});
  for (int i = 1; i < kBits - 1; ++i) {
    std::string a = Letter(i);
    std::string b = Letter(kBits + i);
    carry = Cat({"((", a, "^", b, ")v((", a, majority ? "v" : "#", b, ")^", carry, "))"});
  }
  return Cat({"(", Letter(kBits - 1), "#", Letter(2 * kBits - 1), ")#", carry});
}

struct Pair {
  std::string one;
  std::string two;
};

Pair BenchPair(int which) {
  switch (which) {
    case 0:
      return {Implications(26, false), Implications(26, true)};
    case 1:
      return {Parity(26), Cat({"~(", NegatedParityAsXnorChain(26), ")"})};
    default:
      return {AdderTopSum(false), AdderTopSum(true)};
  }
}
const char* const kPairNames[] = {"implications26", "parity26", "adder26"};

struct Compiled {
  math::logic::FormulaWorkspace workspace;
  FormulaProgram one;
  FormulaProgram two;
  std::vector<int> level_of_bit = std::vector<int>(26, -1);
  int levels = 0;
};

// Compiles a pair and gives the peers our variable order: first appearance.
bool Prepare(int which, Compiled& compiled) {
  Pair pair = BenchPair(which);
  if (!math::logic::CheckBothFormulas(compiled.workspace, pair.one, pair.two) ||
      !compiled.one.Compile(pair.one, compiled.workspace) ||
      !compiled.two.Compile(pair.two, compiled.workspace))
    return false;
  for (const FormulaProgram* program : {&compiled.one, &compiled.two})
    for (const auto& instruction : program->Code())
      if (instruction.op == Op::kPush && compiled.level_of_bit[instruction.bit] < 0)
        compiled.level_of_bit[instruction.bit] = compiled.levels++;
  return true;
}

FormulaTest TestOf(const benchmark::State& state) {
  return state.range(1) == 0 ? FormulaTest::kEquivalence : FormulaTest::kImplication;
}

void Label(benchmark::State& state) {
  state.SetLabel(
      Cat({kPairNames[state.range(0)], state.range(1) == 0 ? " equivalence" : " implication"}));
}

void Pairs(benchmark::internal::Benchmark* b) {
  for (int which = 0; which < 3; ++which)
    for (int test = 0; test < 2; ++test) b->Args({which, test});
  b->Unit(benchmark::kMicrosecond);
}

// Ours, from the compiled programs.
void BM_Decide_OurDiagrams(benchmark::State& state) {
  Compiled compiled;
  if (!Prepare(static_cast<int>(state.range(0)), compiled)) return state.SkipWithError("refused");
  for (auto _ : state) {
    if (math::logic::DecideByDiagram(TestOf(state), compiled.one, compiled.two) != true)
      return state.SkipWithError("not decided true");
  }
  Label(state);
}
BENCHMARK(BM_Decide_OurDiagrams)->Apply(Pairs);

// Ours as the page calls it: check, compile and decide from the texts.
void BM_Decide_TestFormulasFromText(benchmark::State& state) {
  Pair pair = BenchPair(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (math::logic::TestFormulas(TestOf(state), pair.one, pair.two) != std::optional{true})
      return state.SkipWithError("not true");
  }
  Label(state);
}
BENCHMARK(BM_Decide_TestFormulasFromText)->Apply(Pairs);

int BuddyOp(Op op) {
  return op == Op::kAnd          ? bddop_and
         : op == Op::kOr         ? bddop_or
         : op == Op::kImplies    ? bddop_imp
         : op == Op::kEquivalent ? bddop_biimp
                                 : bddop_xor;
}

bdd BuddyOf(const FormulaProgram& program, const Compiled& compiled) {
  std::vector<bdd> stack;
  for (const auto& instruction : program.Code()) {
    if (instruction.op == Op::kPush) {
      stack.push_back(bdd_ithvarpp(compiled.level_of_bit[instruction.bit]));
      continue;
    }
    if (instruction.op == Op::kNot) {
      stack.back() = !stack.back();
      continue;
    }
    bdd b = stack.back();
    stack.pop_back();
    stack.back() = bdd_apply(stack.back(), b, BuddyOp(instruction.op));
  }
  return stack.back();
}

// BuDDy fed the way our diagrams build: a run of one associative connective
// (a#b#c, a^b^c, with - and ~ folded into a run of #) combined from the operand
// whose top variable lies deepest upwards, so each peer does the same applies.
class BuddyRegrouped {
 public:
  BuddyRegrouped(const FormulaProgram& program, const Compiled& compiled)
      : code_(program.Code()), compiled_(compiled), start_(code_.size()) {
    for (std::size_t i = 0; i < code_.size(); ++i) {
      start_[i] = code_[i].op == Op::kPush  ? i
                  : code_[i].op == Op::kNot ? start_[i - 1]
                                            : start_[start_[i - 1] - 1];
    }
  }
  bdd Build() { return Of(code_.size() - 1); }

 private:
  static bool Parity(Op op) { return op == Op::kExclusive || op == Op::kEquivalent; }
  std::size_t Left(std::size_t i) const { return start_[i - 1] - 1; }
  bool Continues(std::size_t i, Op run) const {
    if (run != Op::kExclusive) return code_[i].op == run;
    return Parity(code_[i].op) || (code_[i].op == Op::kNot && Parity(code_[i - 1].op));
  }
  void Gather(std::size_t i, Op run, bool& flip, std::vector<std::size_t>& operands) const {
    if (!Continues(i, run)) {
      operands.push_back(i);
    } else if (code_[i].op == Op::kNot) {
      flip = !flip;
      Gather(i - 1, run, flip, operands);
    } else {
      flip ^= code_[i].op == Op::kEquivalent;
      Gather(Left(i), run, flip, operands);
      Gather(i - 1, run, flip, operands);
    }
  }
  static int Level(const bdd& f) {
    return f == bddtrue || f == bddfalse ? 1 << 20 : bdd_var2level(bdd_var(f));
  }
  bdd Of(std::size_t i) {
    Op op = code_[i].op;
    if (op == Op::kPush) return bdd_ithvarpp(compiled_.level_of_bit[code_[i].bit]);
    if (op == Op::kNot) return !Of(i - 1);
    if (op == Op::kImplies) return bdd_apply(Of(Left(i)), Of(i - 1), bddop_imp);
    Op run = Parity(op) ? Op::kExclusive : op;
    if (!Continues(Left(i), run) && !Continues(i - 1, run))  // two operands: as they stand
      return bdd_apply(Of(Left(i)), Of(i - 1), BuddyOp(op));
    bool flip = false;
    std::vector<std::size_t> at;
    Gather(i, run, flip, at);
    std::vector<std::pair<int, bdd>> operands;
    operands.reserve(at.size());
    for (std::size_t operand : at) {
      bdd f = Of(operand);
      operands.emplace_back(Level(f), f);
    }
    std::stable_sort(operands.begin(), operands.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    bdd result = operands[0].second;
    for (std::size_t k = 1; k < operands.size(); ++k)
      result = bdd_apply(operands[k].second, result, BuddyOp(run));
    return flip ? !result : result;
  }

  const std::vector<FormulaProgram::Instruction>& code_;
  const Compiled& compiled_;
  std::vector<std::size_t> start_;
};

bool BuddyDecides(FormulaTest test, const Compiled& compiled, bool regrouped = false) {
  bdd f =
      regrouped ? BuddyRegrouped(compiled.one, compiled).Build() : BuddyOf(compiled.one, compiled);
  bdd g =
      regrouped ? BuddyRegrouped(compiled.two, compiled).Build() : BuddyOf(compiled.two, compiled);
  return test == FormulaTest::kEquivalence ? f == g : (f >> g) == bddtrue;
}

// BuDDy started afresh for every test (its tables sized for the case), as our
// diagrams are.
void BM_Decide_BuddyFresh(benchmark::State& state) {
  Compiled compiled;
  if (!Prepare(static_cast<int>(state.range(0)), compiled)) return state.SkipWithError("refused");
  for (auto _ : state) {
    bdd_init(4096, 4096);
    bdd_setvarnum(compiled.levels);
    bool holds = BuddyDecides(TestOf(state), compiled);
    bdd_done();
    if (!holds) return state.SkipWithError("not true");
  }
  Label(state);
}
BENCHMARK(BM_Decide_BuddyFresh)->Apply(Pairs);

// BuDDy kept running between tests. Warm, its operation cache still holds the
// last run's results, which is the most any long-lived user of it gets; cold,
// its garbage is collected (which empties that cache) before each test,
// outside the timing: what such a user gets for a test it has not answered
// before. regrouped: BuDDy fed the regrouped runs, as ours are.
void DecideWithBuddyKept(benchmark::State& state, bool cold, bool regrouped) {
  Compiled compiled;
  if (!Prepare(static_cast<int>(state.range(0)), compiled)) return state.SkipWithError("refused");
  bdd_init(1 << 16, 1 << 14);
  bdd_setvarnum(compiled.levels);
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      bdd_gbc();
      state.ResumeTiming();
    }
    if (!BuddyDecides(TestOf(state), compiled, regrouped)) {
      bdd_done();
      return state.SkipWithError("not true");
    }
  }
  bdd_done();
  Label(state);
}

void BM_Decide_BuddyKept(benchmark::State& state) {
  DecideWithBuddyKept(state, false, false);
}
BENCHMARK(BM_Decide_BuddyKept)->Apply(Pairs);

void BM_Decide_BuddyKeptCold(benchmark::State& state) {
  DecideWithBuddyKept(state, true, false);
}
BENCHMARK(BM_Decide_BuddyKeptCold)->Apply(Pairs);

void BM_Decide_BuddyKeptRegrouped(benchmark::State& state) {
  DecideWithBuddyKept(state, false, true);
}
BENCHMARK(BM_Decide_BuddyKeptRegrouped)->Apply(Pairs);

void BM_Decide_BuddyKeptColdRegrouped(benchmark::State& state) {
  DecideWithBuddyKept(state, true, true);
}
BENCHMARK(BM_Decide_BuddyKeptColdRegrouped)->Apply(Pairs);

// Tseitin clauses of a program; the letters are variables 1 to 26, every
// connective a new variable. Returns the output literal.
int Encode(const FormulaProgram& program, CaDiCaL::Solver& solver, int& next) {
  auto clause = [&](std::initializer_list<int> literals) {
    for (int literal : literals) solver.add(literal);
    solver.add(0);
  };
  std::vector<int> stack;
  for (const auto& instruction : program.Code()) {
    if (instruction.op == Op::kPush) {
      stack.push_back(instruction.bit + 1);
      continue;
    }
    if (instruction.op == Op::kNot) {
      stack.back() = -stack.back();
      continue;
    }
    int b = stack.back();
    stack.pop_back();
    int a = stack.back();
    int y = next++;
    switch (instruction.op) {
      case Op::kAnd:
        clause({-y, a});
        clause({-y, b});
        clause({y, -a, -b});
        break;
      case Op::kImplies:
        a = -a;
        [[fallthrough]];
      case Op::kOr:
        clause({y, -a});
        clause({y, -b});
        clause({-y, a, b});
        break;
      default:  // exclusive or, and equivalence as its negation
        clause({-y, a, b});
        clause({-y, -a, -b});
        clause({y, -a, b});
        clause({y, a, -b});
        if (instruction.op == Op::kEquivalent) y = -y;
        break;
    }
    stack.back() = y;
  }
  return stack.back();
}

void BM_Decide_CadicalMiter(benchmark::State& state) {
  Compiled compiled;
  if (!Prepare(static_cast<int>(state.range(0)), compiled)) return state.SkipWithError("refused");
  for (auto _ : state) {
    CaDiCaL::Solver solver;
    int next = 27;
    int f = Encode(compiled.one, solver, next);
    int g = Encode(compiled.two, solver, next);
    if (TestOf(state) == FormulaTest::kEquivalence) {
      int z = next++;  // z = f xor g, asserted
      for (auto c : {std::vector<int>{-z, f, g}, {-z, -f, -g}}) {
        for (int literal : c) solver.add(literal);
        solver.add(0);
      }
      solver.add(z);
      solver.add(0);
    } else {
      solver.add(f);
      solver.add(0);
      solver.add(-g);
      solver.add(0);
    }
    if (solver.solve() != 20) return state.SkipWithError("not unsatisfiable");
  }
  Label(state);
}
BENCHMARK(BM_Decide_CadicalMiter)->Apply(Pairs);

// The fallback: every assignment, 64 per machine word.
void BM_Decide_EnumeratedWords(benchmark::State& state) {
  Compiled compiled;
  if (!Prepare(static_cast<int>(state.range(0)), compiled)) return state.SkipWithError("refused");
  for (auto _ : state) {
    if (math::logic::FindCounterexample(TestOf(state), compiled.one, compiled.two))
      return state.SkipWithError("refuted");
  }
  Label(state);
}
BENCHMARK(BM_Decide_EnumeratedWords)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Unit(benchmark::kMillisecond);

void BM_Equivalence_TwoStackPerAssignment(benchmark::State& state) {
  int variables = static_cast<int>(state.range(0));
  std::string one = Implications(variables, false);
  std::string two = Implications(variables, true);
  for (auto _ : state) {
    math::logic::FormulaWorkspace workspace;
    math::logic::CheckBothFormulas(workspace, one, two);
    if (math::logic::SearchCounterexample(FormulaTest::kEquivalence, workspace)) {
      state.SkipWithError("not equivalent");
    }
  }
}
BENCHMARK(BM_Equivalence_TwoStackPerAssignment)
    ->Arg(20)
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
