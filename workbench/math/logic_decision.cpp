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
// other connectives are written. Both tables start small and double, so a
// small formula costs microseconds.
class Diagrams {
 public:
  explicit Diagrams(std::size_t budget) : budget_(budget) {
    nodes_.reserve(256);
    nodes_.push_back({kTerminalLevel, kTrue, kTrue});
    Rehash(1024);
  }

  bool Exhausted() const { return exhausted_; }

  Edge Variable(std::uint32_t level) { return MakeNode(level, kFalse, kTrue); }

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
    return Combine(kAndOp, a, b);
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
    return Combine(kXorOp, a, b) ^ flip;
  }

 private:
  struct Node {
    std::uint32_t level;
    Edge low;
    Edge high;
  };
  struct CacheEntry {
    Edge a;
    Edge b;
    std::uint32_t op;
    Edge result;
  };
  static constexpr std::uint32_t kAndOp = 0;
  static constexpr std::uint32_t kXorOp = 1;

  // The recursion below the terminal cases of And and Xor.
  Edge Combine(std::uint32_t op, Edge a, Edge b) {
    std::size_t slot = CacheSlot(op, a, b);
    const CacheEntry& entry = cache_[slot];
    if (entry.a == a && entry.b == b && entry.op == op) return entry.result;
    std::uint32_t level_a = nodes_[a >> 1].level;
    std::uint32_t level_b = nodes_[b >> 1].level;
    std::uint32_t level = level_a < level_b ? level_a : level_b;
    Edge a0 = a, a1 = a, b0 = b, b1 = b;
    if (level_a == level) Cofactors(a, a0, a1);
    if (level_b == level) Cofactors(b, b0, b1);
    Edge low = op == kAndOp ? And(a0, b0) : Xor(a0, b0);
    Edge high = op == kAndOp ? And(a1, b1) : Xor(a1, b1);
    Edge result = MakeNode(level, low, high);
    if (exhausted_) return kFalse;
    // The tables may have grown meanwhile: find the slot again.
    cache_[CacheSlot(op, a, b)] = {a, b, op, result};
    return result;
  }

  void Cofactors(Edge e, Edge& low, Edge& high) const {
    const Node& node = nodes_[e >> 1];
    low = node.low ^ (e & 1);
    high = node.high ^ (e & 1);
  }

  static std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 31;
    x *= 0x9E3779B97F4A7C15ULL;
    return x ^ (x >> 29);
  }
  std::size_t NodeSlot(std::uint32_t level, Edge low, Edge high) const {
    return Mix((std::uint64_t{level} << 52) ^ (std::uint64_t{low} << 26) ^ high) &
           (buckets_.size() - 1);
  }
  std::size_t CacheSlot(std::uint32_t op, Edge a, Edge b) const {
    return Mix((std::uint64_t{a} << 32) ^ b ^ (std::uint64_t{op} << 63)) & (cache_.size() - 1);
  }

  Edge MakeNode(std::uint32_t level, Edge low, Edge high) {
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
        if (2 * nodes_.size() > buckets_.size()) Rehash(2 * buckets_.size());
        return (id << 1) | complement;
      }
      const Node& node = nodes_[id];
      if (node.level == level && node.low == low && node.high == high)
        return (id << 1) | complement;
    }
  }

  void Rehash(std::size_t size) {
    buckets_.assign(size, kEmpty);
    std::size_t mask = size - 1;
    for (std::uint32_t id = 1; id < nodes_.size(); ++id) {
      const Node& node = nodes_[id];
      std::size_t slot = NodeSlot(node.level, node.low, node.high);
      while (buckets_[slot] != kEmpty) slot = (slot + 1) & mask;
      buckets_[slot] = id;
    }
    // A larger cache starts empty rather than being rehashed.
    cache_.assign(size, CacheEntry{kEmpty, kEmpty, 0, 0});
  }

  std::size_t budget_;
  bool exhausted_ = false;
  std::vector<Node> nodes_;
  std::vector<std::uint32_t> buckets_;
  std::vector<CacheEntry> cache_;
};

Edge Build(Diagrams& diagrams, const FormulaProgram& program, const std::uint32_t* level_of_bit,
           std::vector<Edge>& stack) {
  stack.clear();
  for (const FormulaProgram::Instruction& instruction : program.Code()) {
    if (instruction.op == Op::kPush) {
      stack.push_back(diagrams.Variable(level_of_bit[instruction.bit]));
    } else if (instruction.op == Op::kNot) {
      stack.back() = diagrams.Not(stack.back());
    } else {
      Edge b = stack.back();
      stack.pop_back();
      stack.back() = diagrams.Apply(instruction.op, stack.back(), b);
    }
    if (diagrams.Exhausted()) return kFalse;
  }
  return stack.back();
}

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
  Diagrams diagrams(node_budget);
  std::vector<Edge> stack;
  stack.reserve(64);
  Edge f = Build(diagrams, one, level_of_bit, stack);
  Edge g = diagrams.Exhausted() ? kFalse : Build(diagrams, two, level_of_bit, stack);
  if (diagrams.Exhausted()) return std::nullopt;
  if (test == FormulaTest::kEquivalence) return f == g;
  Edge refutations = diagrams.And(f, Diagrams::Not(g));
  if (diagrams.Exhausted()) return std::nullopt;
  return refutations == kFalse;
}

}  // namespace math::logic
