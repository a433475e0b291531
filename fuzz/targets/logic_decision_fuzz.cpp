// SPDX-License-Identifier: GPL-3.0-or-later
// The decision diagrams of the equivalence and implication tests against the
// enumeration of every assignment. The bytes steer a generator of two formulas
// of up to twelve variables: formula two is either drawn on its own or formula
// one rewritten by equivalences (so most pairs are equivalent), now and then
// with one leaf or connective changed (so near misses come up too), and runs of
// one associative connective are written without parentheses. Each pair
// is decided with an ample node budget, with a small one (which may give up,
// and must not answer wrongly), and through the page's TestFormulas.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "workbench/math/logic_computations.h"
#include "workbench/math/logic_decision.h"
#include "workbench/math/logic_formula.h"
#include "workbench/math/logic_program.h"

namespace {

constexpr int kMaxVariables = 12;
constexpr int kMaxDepth = 9;

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  unsigned Next() {
    if (size_ == 0) return 0;
    --size_;
    return *data_++;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

struct Node {
  char kind;  // a capital letter, '~', or a binary connective "^v>-#"
  std::unique_ptr<Node> left;
  std::unique_ptr<Node> right;
};
using Tree = std::unique_ptr<Node>;

Tree Make(char kind, Tree left = nullptr, Tree right = nullptr) {
  return Tree(new Node{kind, std::move(left), std::move(right)});
}

Tree Copy(const Node& node) {
  return Make(node.kind, node.left ? Copy(*node.left) : nullptr,
              node.right ? Copy(*node.right) : nullptr);
}

constexpr char kConnectives[] = "^v>-#";

Tree Generate(Bytes& bytes, const std::string& letters, int depth) {
  unsigned choice = bytes.Next();
  if (depth >= kMaxDepth || choice % 8 < 2) return Make(letters[bytes.Next() % letters.size()]);
  if (choice % 8 == 2) return Make('~', Generate(bytes, letters, depth + 1));
  return Make(kConnectives[bytes.Next() % 5], Generate(bytes, letters, depth + 1),
              Generate(bytes, letters, depth + 1));
}

Tree Negation(Tree a) {
  return Make('~', std::move(a));
}

// The same function written another way; with mutate, one change that
// usually alters it.
Tree Rewrite(const Node& node, Bytes& bytes, const std::string& letters, bool& mutate) {
  unsigned choice = bytes.Next();
  if (mutate && choice % 16 == 0) {
    mutate = false;
    if (node.kind >= 'A' && node.kind <= 'Z') return Make(letters[bytes.Next() % letters.size()]);
    if (node.kind == '~') return Copy(*node.left);
    return Make(kConnectives[bytes.Next() % 5], Copy(*node.left), Copy(*node.right));
  }
  if (node.kind >= 'A' && node.kind <= 'Z') {
    return choice % 8 == 1 ? Negation(Negation(Make(node.kind))) : Make(node.kind);
  }
  Tree left = Rewrite(*node.left, bytes, letters, mutate);
  if (node.kind == '~') {
    if (left->kind == '~' && choice % 2 == 0) return std::move(left->left);  // ~~a is a
    return Negation(std::move(left));
  }
  Tree right = Rewrite(*node.right, bytes, letters, mutate);
  switch (choice % 4) {
    case 0:  // as it stands
      return Make(node.kind, std::move(left), std::move(right));
    case 1:  // swapped where that keeps the function; a>b as ~b>~a
      if (node.kind == '>') return Make('>', Negation(std::move(right)), Negation(std::move(left)));
      return Make(node.kind, std::move(right), std::move(left));
    default:  // through other connectives
      switch (node.kind) {
        case '^':
          return Negation(Make('v', Negation(std::move(left)), Negation(std::move(right))));
        case 'v':
          return Make('>', Negation(std::move(left)), std::move(right));
        case '>':
          return Make('v', Negation(std::move(left)), std::move(right));
        case '-':
          return Negation(Make('#', std::move(left), std::move(right)));
        default: {  // '#'
          Tree left_copy = Copy(*left);
          Tree right_copy = Copy(*right);
          return Make('v', Make('^', std::move(left), Negation(std::move(right))),
                      Make('^', Negation(std::move(left_copy)), std::move(right_copy)));
        }
      }
  }
}

// Every binary connective in parentheses but the outermost one, and, as the
// bytes say, an operand of an associative connective that is the same one
// (A^B^C, A#B#C, A-B-C: long runs for the diagrams to regroup).
void Print(const Node& node, std::string& out, bool bare, Bytes& bytes) {
  if (node.kind >= 'A' && node.kind <= 'Z') {
    out += node.kind;
  } else if (node.kind == '~') {
    out += '~';
    Print(*node.left, out, false, bytes);
  } else {
    auto same = [&](const Node& operand) {
      return operand.kind == node.kind && node.kind != '>' && bytes.Next() % 4 != 0;
    };
    if (!bare) out += '(';
    Print(*node.left, out, same(*node.left), bytes);
    out += node.kind;
    Print(*node.right, out, same(*node.right), bytes);
    if (!bare) out += ')';
  }
}

void Decide(const std::string& one, const std::string& two, unsigned small_budget) {
  using namespace math::logic;
  FormulaWorkspace workspace;
  if (!CheckBothFormulas(workspace, one, two)) return;
  FormulaProgram first;
  FormulaProgram second;
  if (!first.Compile(one, workspace) || !second.Compile(two, workspace)) return;
  for (FormulaTest test : {FormulaTest::kEquivalence, FormulaTest::kImplication}) {
    bool holds = !FindCounterexample(test, first, second).has_value();
    std::optional<bool> decided = DecideByDiagram(test, first, second, std::size_t{1} << 22);
    if (decided != holds) __builtin_trap();
    std::optional<bool> limited = DecideByDiagram(test, first, second, 2 + small_budget);
    if (limited && *limited != holds) __builtin_trap();
    if (TestFormulas(test, one, two) != holds) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes bytes(data, size);
  int variable_count = 1 + static_cast<int>(bytes.Next() % kMaxVariables);
  // Letters spread over the alphabet, so their order differs from their appearance.
  std::string letters;
  unsigned start = bytes.Next() % 26;
  unsigned step = 1 + 2 * (bytes.Next() % 6);  // odd, so no letter comes twice (26 = 2 * 13)
  if (step == 13) step = 1;
  for (int i = 0; i < variable_count; ++i)
    letters += static_cast<char>('A' + (start + static_cast<unsigned>(i) * step) % 26);
  unsigned mode = bytes.Next();
  unsigned small_budget = bytes.Next() * 4;
  Tree one = Generate(bytes, letters, 0);
  bool mutate = mode % 4 == 1;
  Tree two = mode % 4 == 3 ? Generate(bytes, letters, 0) : Rewrite(*one, bytes, letters, mutate);
  std::string text_one;
  std::string text_two;
  Print(*one, text_one, true, bytes);
  Print(*two, text_two, true, bytes);
  if (text_one.size() > math::logic::kMaxFormulaLength ||
      text_two.size() > math::logic::kMaxFormulaLength)
    return 0;
  Decide(text_one, text_two, small_budget);
  Decide(text_two, text_one, small_budget);
  return 0;
}
