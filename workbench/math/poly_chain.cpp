// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/poly_chain.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace math::poly {

namespace {

constexpr std::string_view kPolynomialCharacters = "1234567890+-*abcdefghijklmnopqrstuvwxyz";

bool IsSign(char c) {
  return c == '+' || c == '-';
}

// The longest term text the engine would cut from any factor of the input.
std::size_t LongestTermLength(std::string_view input) {
  // A sign counts toward the term it opens, and i runs to size so that the last term is measured
  // too. "12a+b*c" gives 3 for "12a", 2 for "+b" and 1 for "c", so 3 is returned.
  std::size_t longest = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= input.size(); ++i) {
    bool factor_ends = i == input.size() || input[i] == '*';
    bool term_begins_here = i > start && i < input.size() && IsSign(input[i]);
    if (factor_ends || term_begins_here) {
      longest = std::max(longest, i - start);
      start = factor_ends ? i + 1 : i;
    }
  }
  return longest;
}

// Expects a result other than kProductDone. Whatever is not a stop, a term too long included, is
// reported as an overflow.
ChainOutcome OutcomeOf(int result) {
  return result == kProductStopped ? ChainOutcome::kStopped : ChainOutcome::kOverflow;
}

}  // namespace

bool IsValidPolynomialText(std::string_view input) {
  return input.find_first_not_of(kPolynomialCharacters) == std::string_view::npos;
}

PolyInputCheck CheckPolynomialInput(std::string_view input) {
  if (input.empty()) return PolyInputCheck::kEmpty;
  if (!IsValidPolynomialText(input) || input.size() > static_cast<std::size_t>(kMaxInputLength) ||
      LongestTermLength(input) > static_cast<std::size_t>(kMaxTermTextLength)) {
    return PolyInputCheck::kBad;
  }
  return PolyInputCheck::kAccepted;
}

PolyUnstatedPart FindUnstatedPart(std::string_view input) {
  if (input.empty()) return {};
  // Factors end at "*", terms begin at a sign after a factor's first
  // character, as the engine cuts them.
  std::size_t factor_start = 0;
  std::size_t term_start = 0;
  bool several_terms = false;
  std::size_t bare_sign = PolyUnstatedPart::kNone;
  for (std::size_t i = 0; i <= input.size(); ++i) {
    const bool factor_ends = i == input.size() || input[i] == '*';
    const bool term_begins_here =
        i > factor_start && i < input.size() && IsSign(input[i]) && i > term_start;
    if (factor_ends || term_begins_here) {
      // Only the first bare sign of a factor is kept, and it counts only once the factor proves to
      // have several terms. In "a+-b" the "-" at 2 closes the term "+" at 1, so 1 is returned.
      if (i - term_start == 1 && IsSign(input[term_start]) && bare_sign == PolyUnstatedPart::kNone)
        bare_sign = term_start;
      if (term_begins_here) several_terms = true;
    }
    if (factor_ends) {
      // "a**b" returns 2, the second star. "a+b*" ends on an empty factor at 4 and returns 3, the
      // star before it; i - 1 cannot wrap because empty input has already returned.
      if (i == factor_start) return {i < input.size() ? i : i - 1, true};
      if (several_terms && bare_sign != PolyUnstatedPart::kNone) return {bare_sign, false};
      factor_start = term_start = i + 1;
      several_terms = false;
      bare_sign = PolyUnstatedPart::kNone;
    } else if (term_begins_here) {
      term_start = i;
    }
  }
  return {};
}

ChainOutcome MultiplyChain(std::string_view input, PolyProduct& product, ProgressMonitor* monitor) {
  auto picture = std::make_unique<PolyPicture>();
  std::size_t star = input.find('*');
  int result = kProductDone;
  if (star == std::string_view::npos) {
    result = MultiplyPolynomials(input, "1", *picture, monitor);
  } else {
    // first owns its text because each round replaces it with a flattened product, while rest
    // stays a view into input. For "a*b*c" the loop multiplies a by b, and the call after it
    // multiplies that product by c.
    std::string first(input.substr(0, star));
    std::string_view rest = input.substr(star + 1);
    for (star = rest.find('*'); star != std::string_view::npos; star = rest.find('*')) {
      result = MultiplyPolynomials(first, rest.substr(0, star), *picture, monitor);
      if (result != kProductDone) return OutcomeOf(result);
      if (PictureLength() > kMaxIntermediateColumns) return ChainOutcome::kOverflow;
      first = FlattenPicture(*picture, PictureLength());
      rest.remove_prefix(star + 1);
    }
    result = MultiplyPolynomials(first, rest, *picture, monitor);
  }
  if (result != kProductDone) return OutcomeOf(result);
  // Reached only when the last product succeeded, which keeps product untouched on the other
  // returns. The two counts come from the shared engine, so they must be read before another
  // product runs on it.
  std::memcpy(product.picture.cells, picture->cells, sizeof picture->cells);
  product.picture_length = PictureLength();
  product.term_count = ResultTermCount();
  return ChainOutcome::kDone;
}

}  // namespace math::poly
