// SPDX-License-Identifier: GPL-3.0-or-later
// The polynomial page's computation: the input check that runs before a worker
// starts, and the worker's chain of products
// "f1*f2*...*fn", each product flattened and fed back as the next first factor.
#ifndef WORKBENCH_MATH_POLY_CHAIN_H
#define WORKBENCH_MATH_POLY_CHAIN_H

#include <cstddef>
#include <string_view>

#include "workbench/math/poly_engine.h"

namespace math::poly {

// The longest input the page's edit holds.
inline constexpr int kMaxInputLength = 5000;
// An intermediate product may fill at most this many picture columns.
inline constexpr int kMaxIntermediateColumns = 9000;

// True when every character is one of "1234567890+-*abcdefghijklmnopqrstuvwxyz";
// the empty text passes.
bool IsValidPolynomialText(std::string_view input);

// Whether an input may be computed: kEmpty for the empty text; kBad for a
// character outside the set, more than 5000 characters or a term of more than 99
// characters, which the engine's tables cannot hold.
enum class PolyInputCheck { kAccepted, kEmpty, kBad };
PolyInputCheck CheckPolynomialInput(std::string_view input);

// A part of an input that the chain reads as something the input does not
// say: an empty factor ("a+b*", "a**b"), which the engine reads as 0, or a
// term that is a sign alone in a factor of several terms ("a+", "a+-b"),
// which it reads as 1 or -1. A factor that is only a sign is -1 or 1 as
// written. start is the "*" before or after the empty factor, or the sign;
// npos when the input says all that is read.
struct PolyUnstatedPart {
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t start = kNone;
  bool empty_factor = false;
  explicit operator bool() const { return start != kNone; }
};
PolyUnstatedPart FindUnstatedPart(std::string_view input);

// What the worker reports: the final product's picture and counts.
struct PolyProduct {
  PolyPicture picture;
  int picture_length = 0;
  int term_count = 0;
};

enum class ChainOutcome {
  kDone,      // product written
  kOverflow,  // too many terms; product untouched
  kStopped,   // the monitor answered to stop: nothing to report; product untouched
};

// Runs the chain of products of a checked input on the shared engine. An input
// without "*" is shown as its product with 1 (like terms combined, terms
// ordered). The 9000-column limit applies to intermediate products only; an
// intermediate term too long to be read back counts as an overflow.
ChainOutcome MultiplyChain(std::string_view input, PolyProduct& product,
                           ProgressMonitor* monitor = nullptr);

}  // namespace math::poly

#endif  // WORKBENCH_MATH_POLY_CHAIN_H
