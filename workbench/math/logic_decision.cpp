// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/logic_decision.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace math::logic {
namespace {

using Op = FormulaProgram::Op;
// An edge is a node's index times two plus a complement bit, so negation costs
// nothing and a function and its negation share their nodes. Node 0 is the
// one terminal, true; its complement is false.
using Edge = std::uint32_t;

constexpr Edge kTrue = 0;
constexpr Edge kFalse = 1;
constexpr std::uint32_t kTerminalLevel = 0xFFFFFFFFu;
constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;

// A diagram store with hash-consed nodes (so equal functions are equal edges;
// a node's high edge is never complemented, which keeps that so) and a
// direct-mapped cache of the results of and and exclusive or, in which the
// other connectives are written.
//
// One store serves every test a thread makes: its memory is reused, so a test
// allocates nothing once the first has run. The nodes go at the start of each
// test; the cache is not wiped but outdated, each entry carrying the number of
// the test that wrote it. The unique table starts small and doubles, so a small
// formula costs little; a store grown large by one test gives its memory back
// afterwards.
class Diagrams {
 public:
  // Prepares for a test: no nodes but the terminal, a cache that answers nothing.
  void Start(std::size_t budget) {
    budget_ = budget;
    exhausted_ = false;
    nodes_.resize(1);
    nodes_[0] = {kTerminalLevel, kTrue, kTrue};
    for (Edge& edge : variables_) edge = kEmpty;
    buckets_.assign(kInitialSlots, kEmpty);
    bucket_shift_ = 64 - kInitialSlotBits;
    // Shrunk without being wiped: what lies beyond is wiped when it grows again.
    cache_.resize(kInitialSlots);
    cache_shift_ = 64 - kInitialSlotBits;
    if (++test_ > kLastTest) {
      // Every tag ever written could come round again: wipe once in 2^31 tests.
      test_ = 1;
      for (CacheEntry& entry : cache_) entry = CacheEntry{};
    }
  }

  // Gives back what a large diagram took, so a thread keeps little between tests.
  void Finish() {
    if (buckets_.size() > kKeptSlots) {
      std::vector<Node>().swap(nodes_);
      std::vector<std::uint32_t>().swap(buckets_);
      std::vector<CacheEntry>().swap(cache_);
    }
  }

  bool Exhausted() const { return exhausted_; }

  std::uint32_t Level(Edge e) const { return nodes_[e >> 1].level; }

  // A letter's diagram, made once per test: formulas push letters often.
  Edge Variable(std::uint32_t level) {
    Edge& edge = variables_[level];
    if (edge == kEmpty) edge = MakeNode(level, kFalse, kTrue);
    return edge;
  }

  static Edge Not(Edge a) { return a ^ 1; }

  Edge Apply(Op op, Edge a, Edge b) {
    switch (op) {
      case Op::kAnd:
        return And(a, b);
      case Op::kOr:
        return Not(And(Not(a), Not(b)));
      case Op::kImplies:
        return Not(And(a, Not(b)));
      case Op::kEquivalent:
        return Not(Xor(a, b));
      default:
        return Xor(a, b);
    }
  }

  Edge And(Edge a, Edge b) {
    if (exhausted_ || a == kFalse || b == kFalse || a == Not(b)) return kFalse;
    if (a == kTrue || a == b) return b;
    if (b == kTrue) return a;
    if (a > b) std::swap(a, b);
    return CombineAnd(a, b);
  }

  Edge Xor(Edge a, Edge b) {
    // a xor ~b = ~(a xor b): the cache sees regular edges only.
    Edge flip = (a ^ b) & 1;
    a &= ~Edge{1};
    b &= ~Edge{1};
    if (exhausted_) return kFalse;
    if (a == b) return kFalse ^ flip;
    if (a == kTrue) return Not(b) ^ flip;
    if (b == kTrue) return Not(a) ^ flip;
    if (a > b) std::swap(a, b);
    return CombineXor(a, b) ^ flip;
  }

 private:
  struct Node {
    std::uint32_t level;
    Edge low;
    Edge high;
  };
  struct CacheEntry {
    Edge a = 0;
    Edge b = 0;
    std::uint32_t tag = 0;  // the test's number times two plus the operation; 0 is no entry
    Edge result = 0;
  };
  static constexpr std::uint32_t kAndOp = 0;
  static constexpr std::uint32_t kXorOp = 1;
  static constexpr std::uint32_t kLastTest = 0x7FFFFFFFu;
  static constexpr int kInitialSlotBits = 10;
  static constexpr std::size_t kInitialSlots = std::size_t{1} << kInitialSlotBits;
  static constexpr std::size_t kKeptSlots = std::size_t{1} << 15;

  // Top level and cofactors of a and b at the higher of their top levels.
  struct Split {
    std::uint32_t level;
    Edge a0, a1, b0, b1;
  };
  Split SplitPair(Edge a, Edge b) const {
    const Node& node_a = nodes_[a >> 1];
    const Node& node_b = nodes_[b >> 1];
    Split s{node_a.level < node_b.level ? node_a.level : node_b.level, a, a, b, b};
    if (node_a.level == s.level) {
      s.a0 = node_a.low ^ (a & 1);
      s.a1 = node_a.high ^ (a & 1);
    }
    if (node_b.level == s.level) {
      s.b0 = node_b.low ^ (b & 1);
      s.b1 = node_b.high ^ (b & 1);
    }
    return s;
  }

  // The recursions below the terminal cases of And and Xor; a and b are
  // ordered, and for Xor both regular.
  Edge CombineAnd(Edge a, Edge b) {
    std::uint32_t tag = (test_ << 1) | kAndOp;
    CacheEntry* entry = &cache_[CacheSlot(a, b, tag)];
    if (entry->a == a && entry->b == b && entry->tag == tag) return entry->result;
    Split s = SplitPair(a, b);
    Edge low = And(s.a0, s.b0);
    Edge high = And(s.a1, s.b1);
    Edge result = MakeNode(s.level, low, high);
    if (exhausted_) return kFalse;
    // The cache may have grown meanwhile: find the slot again.
    cache_[CacheSlot(a, b, tag)] = {a, b, tag, result};
    return result;
  }

  Edge CombineXor(Edge a, Edge b) {
    std::uint32_t tag = (test_ << 1) | kXorOp;
    CacheEntry* entry = &cache_[CacheSlot(a, b, tag)];
    if (entry->a == a && entry->b == b && entry->tag == tag) return entry->result;
    Split s = SplitPair(a, b);
    Edge low = Xor(s.a0, s.b0);
    // Where each side's cofactors are equal or each other's negation, so are
    // the results' (negated when just one side's are): a parity's diagram is
    // one node per level, reached by both edges, and needs no second recursion.
    Edge differ = (s.a0 ^ s.a1) | (s.b0 ^ s.b1);
    Edge high = differ == 1 ? low ^ s.a0 ^ s.a1 ^ s.b0 ^ s.b1 : Xor(s.a1, s.b1);
    Edge result = MakeNode(s.level, low, high);
    if (exhausted_) return kFalse;
    cache_[CacheSlot(a, b, tag)] = {a, b, tag, result};
    return result;
  }

  // Multiplicative hashing: the high bits of the product are well mixed.
  static constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
  std::size_t NodeSlot(std::uint32_t level, Edge low, Edge high) const {
    std::uint64_t key = ((std::uint64_t{low} << 32) | high) ^ (std::uint64_t{level} << 58);
    key *= kMultiplier;
    return static_cast<std::size_t>((key ^ (key >> 29)) >> bucket_shift_);
  }
  std::size_t CacheSlot(Edge a, Edge b, std::uint32_t tag) const {
    std::uint64_t key = ((std::uint64_t{a} << 32) | b) + (tag & 1);
    key *= kMultiplier;
    return static_cast<std::size_t>((key ^ (key >> 29)) >> cache_shift_);
  }

  // Inline in the recursions, where it is most of the work of a step.
  [[gnu::always_inline]] Edge MakeNode(std::uint32_t level, Edge low, Edge high) {
    if (low == high) return low;
    Edge complement = high & 1;
    low ^= complement;
    high ^= complement;
    std::size_t mask = buckets_.size() - 1;
    for (std::size_t slot = NodeSlot(level, low, high);; slot = (slot + 1) & mask) {
      std::uint32_t id = buckets_[slot];
      if (id == kEmpty) {
        if (nodes_.size() >= budget_) {
          exhausted_ = true;
          return kFalse;
        }
        id = static_cast<std::uint32_t>(nodes_.size());
        nodes_.push_back({level, low, high});
        buckets_[slot] = id;
        if (2 * nodes_.size() > buckets_.size()) Grow();
        return (id << 1) | complement;
      }
      const Node& node = nodes_[id];
      if (node.level == level && node.low == low && node.high == high)
        return (id << 1) | complement;
    }
  }

  // Doubles the unique table, and the cache with it while it is smaller. The
  // cache's entries stay where they are: an entry answers only for its own
  // operands, wherever it lies.
  void Grow() {
    std::size_t size = 2 * buckets_.size();
    buckets_.assign(size, kEmpty);
    --bucket_shift_;
    std::size_t mask = size - 1;
    for (std::uint32_t id = 1; id < nodes_.size(); ++id) {
      const Node& node = nodes_[id];
      std::size_t slot = NodeSlot(node.level, node.low, node.high);
      while (buckets_[slot] != kEmpty) slot = (slot + 1) & mask;
      buckets_[slot] = id;
    }
    if (cache_.size() < size) {
      cache_.resize(size);
      --cache_shift_;
    }
  }

  std::size_t budget_ = 0;
  bool exhausted_ = false;
  std::uint32_t test_ = 0;
  int bucket_shift_ = 64 - kInitialSlotBits;
  int cache_shift_ = 64 - kInitialSlotBits;
  Edge variables_[kLetterCount] = {};
  std::vector<Node> nodes_;
  std::vector<std::uint32_t> buckets_;
  std::vector<CacheEntry> cache_;
};

// Builds formulas into diagrams. A run of one associative and commutative
// connective ((a#b)#c, a^b^c, with - and ~ folded into a run of #) is one
// function of its operands however it is grouped: its operands are combined
// from the one whose top variable lies deepest upwards, so each step puts
// variables above a diagram instead of threading them through it. Written
// left to right, A#B#...#Z would rebuild the whole parity for every letter.
class Builder {
 public:
  Edge Build(Diagrams& diagrams, const std::uint32_t* level_of_bit, const FormulaProgram& program) {
    diagrams_ = &diagrams;
    level_of_bit_ = level_of_bit;
    code_ = program.Code().data();
    // The program as a tree without building one: an operand ends just before
    // the instruction that takes it, so the right operand of a connective is
    // the instruction before it and its left one ends where the right one starts.
    std::size_t size = program.Code().size();
    start_.resize(size);
    for (std::size_t i = 0; i < size; ++i) {
      Op op = code_[i].op;
      std::uint32_t start = static_cast<std::uint32_t>(i);
      if (op == Op::kNot) {
        start = start_[i - 1];
      } else if (op != Op::kPush) {
        start = start_[start_[i - 1] - 1];
      }
      start_[i] = start;
    }
    operands_.clear();
    return Of(static_cast<std::uint32_t>(size - 1));
  }

 private:
  // An operand of a run: its instruction until it is built, then its diagram.
  struct Operand {
    std::uint32_t term;
    Edge edge;
  };

  Op OpAt(std::uint32_t index) const { return code_[index].op; }
  std::uint32_t Right(std::uint32_t index) const { return index - 1; }
  std::uint32_t Left(std::uint32_t index) const { return start_[index - 1] - 1; }

  static bool InParityRun(Op op) { return op == Op::kExclusive || op == Op::kEquivalent; }

  // Whether the operand at index belongs to the run rather than being one of its operands.
  bool Continues(std::uint32_t index, Op run) const {
    Op op = OpAt(index);
    if (run != Op::kExclusive) return op == run;
    return InParityRun(op) || (op == Op::kNot && InParityRun(OpAt(index - 1)));
  }

  // The operands of the run the term heads, onto operands_; flip gathers the
  // negations (a-b is ~(a#b)).
  void Gather(std::uint32_t index, Op run, Edge& flip) {
    if (!Continues(index, run)) {
      operands_.push_back({index, 0});
      return;
    }
    Op op = OpAt(index);
    if (op == Op::kNot) {  // over a run of #: ~(a#b) is a-b
      flip ^= 1;
      Gather(index - 1, run, flip);
      return;
    }
    flip ^= op == Op::kEquivalent;
    Gather(Left(index), run, flip);
    Gather(Right(index), run, flip);
  }

  Edge Of(std::uint32_t index) {
    Op op = OpAt(index);
    switch (op) {
      case Op::kPush:
        return diagrams_->Variable(level_of_bit_[code_[index].bit]);
      case Op::kNot: {  // a row of them without a recursion each
        Edge flip = 0;
        for (; OpAt(index) == Op::kNot; --index) flip ^= 1;
        return Of(index) ^ flip;
      }
      case Op::kImplies: {
        Edge a = Of(Left(index));
        if (diagrams_->Exhausted()) return kFalse;
        return diagrams_->Apply(Op::kImplies, a, Of(Right(index)));
      }
      default:
        break;
    }
    Op run = InParityRun(op) ? Op::kExclusive : op;
    if (!Continues(Left(index), run) && !Continues(Right(index), run)) {
      // Two operands: nothing to regroup.
      Edge a = Of(Left(index));
      if (diagrams_->Exhausted()) return kFalse;
      return diagrams_->Apply(op, a, Of(Right(index)));
    }
    Edge flip = 0;
    std::size_t first = operands_.size();
    Gather(index, run, flip);
    std::size_t end = operands_.size();
    for (std::size_t i = first; i < end; ++i) {
      Edge edge = Of(operands_[i].term);
      if (diagrams_->Exhausted()) return kFalse;
      operands_[i].edge = edge;
    }
    Edge result = Fold(run, first, end);
    operands_.resize(first);
    return diagrams_->Exhausted() ? kFalse : result ^ flip;
  }

  // Combines the built operands of a run in order of their top levels, deepest
  // first (equal levels in the order they were written), by a counting sort
  // into the space above them: a run written either way round costs the same.
  Edge Fold(Op run, std::size_t first, std::size_t end) {
    auto bucket = [&](const Operand& operand) {
      std::uint32_t level = diagrams_->Level(operand.edge);
      // The terminal goes with the deepest level.
      return level < kLetterCount ? kLetterCount - 1 - level : 0;
    };
    std::size_t at[kLetterCount + 1] = {};
    for (std::size_t i = first; i < end; ++i) ++at[bucket(operands_[i]) + 1];
    at[0] = end;
    for (std::uint32_t b = 1; b <= kLetterCount; ++b) at[b] += at[b - 1];
    operands_.resize(end + (end - first));
    for (std::size_t i = first; i < end; ++i) operands_[at[bucket(operands_[i])]++] = operands_[i];
    Edge result = operands_[end].edge;
    for (std::size_t i = end + 1; i < operands_.size() && !diagrams_->Exhausted(); ++i)
      result = diagrams_->Apply(run, operands_[i].edge, result);
    return result;
  }

  Diagrams* diagrams_ = nullptr;
  const std::uint32_t* level_of_bit_ = nullptr;
  const FormulaProgram::Instruction* code_ = nullptr;
  std::vector<std::uint32_t> start_;  // where the operand ending at each instruction starts
  std::vector<Operand> operands_;
};

}  // namespace

std::optional<bool> DecideByDiagram(FormulaTest test, const FormulaProgram& one,
                                    const FormulaProgram& two, std::size_t node_budget) {
  // The variables in the order they first appear, formula one first: a formula
  // written as a chain (a sum's carries, a list of clauses) keeps the letters that
  // meet each other near each other, which keeps its diagram small.
  constexpr std::uint32_t kUnplaced = kEmpty;
  std::uint32_t level_of_bit[kLetterCount];
  for (std::uint32_t& level : level_of_bit) level = kUnplaced;
  std::uint32_t levels = 0;
  for (const FormulaProgram* program : {&one, &two}) {
    for (const FormulaProgram::Instruction& instruction : program->Code()) {
      if (instruction.op == Op::kPush && level_of_bit[instruction.bit] == kUnplaced)
        level_of_bit[instruction.bit] = levels++;
    }
  }
  // Each thread its own store and builder, reused from test to test.
  thread_local Diagrams diagrams;
  thread_local Builder builder;
  diagrams.Start(node_budget);
  Edge f = builder.Build(diagrams, level_of_bit, one);
  Edge g = diagrams.Exhausted() ? kFalse : builder.Build(diagrams, level_of_bit, two);
  std::optional<bool> decided;
  if (!diagrams.Exhausted()) {
    if (test == FormulaTest::kEquivalence) {
      decided = f == g;
    } else {
      Edge refutations = diagrams.And(f, Diagrams::Not(g));
      if (!diagrams.Exhausted()) decided = refutations == kFalse;
    }
  }
  diagrams.Finish();
  return decided;
}

}  // namespace math::logic
