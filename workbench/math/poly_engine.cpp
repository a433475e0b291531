// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/poly_engine.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace math::poly {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
  return c >= 'a' && c <= 'z';
}
bool IsSign(char c) {
  return c == '+' || c == '-';
}

// A digit run read modulo 2^64; *p is left after the run.
std::uint64_t ReadDigits(const char*& p) {
  // The loop needs no length because SplitTerms closes each term text with a zero, which is not a
  // digit. An empty run gives 0.
  std::uint64_t value = 0;
  while (IsDigit(*p)) value = value * 10 + static_cast<std::uint64_t>(*p++ - '0');
  return value;
}

// Optional sign, then digits, as a signed 64-bit number modulo 2^64.
std::int64_t ReadCoefficient(const char* p) {
  bool negative = *p == '-';
  if (IsSign(*p)) ++p;
  std::uint64_t magnitude = ReadDigits(p);
  // Negating as unsigned keeps "-9223372036854775808" defined, whose magnitude does not fit a
  // signed 64-bit number.
  return static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
}

// Only the low 32 bits are kept: "4294967297" reads as 1.
std::int32_t ReadExponent(const char* p) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadDigits(p)));
}

// The sum is formed unsigned because signed overflow would be undefined behaviour.
std::int64_t WrappingAdd(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

bool SameExponents(const PolyTerm& x, const PolyTerm& y) {
  return std::memcmp(x.exponents, y.exponents, sizeof x.exponents) == 0;
}

// Reads the exponents two to a word and leaves the coefficient out, as SameExponents does, so like
// terms get the same hash. The shift folds high bits into the low ones, which are the ones the
// slot mask keeps.
std::uint64_t HashExponents(const PolyTerm& term) {
  std::uint64_t words[kLetterCount / 2];
  std::memcpy(words, term.exponents, sizeof words);
  std::uint64_t hash = 0;
  for (std::uint64_t word : words) {
    hash = (hash ^ word) * 0x9E3779B97F4A7C15ULL;
    hash ^= hash >> 29;
  }
  return hash;
}

// Whether the monitor, asked now, answers to stop.
bool StopAsked(ProgressMonitor* monitor, double done) {
  return monitor != nullptr && !monitor->Continue(done);
}

// Decimal digits of value into out (at least 21 bytes), closed with a zero.
void WriteUnsigned(std::uint64_t value, char* out) {
  // Twenty digits hold the largest value, 18446744073709551615. Digits come out lowest first,
  // hence the reversal, and the do loop runs once even for 0 so that "0" is written.
  char reversed[20];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0) *out++ = reversed[--count];
  *out = '\0';
}

}  // namespace

std::string PolyPicture::UpperRow(int length) const {
  std::string row(static_cast<std::size_t>(length), ' ');
  for (int column = 0; column < length; ++column) row[column] = Upper(column);
  return row;
}

std::string PolyPicture::LowerRow(int length) const {
  std::string row(static_cast<std::size_t>(length), ' ');
  for (int column = 0; column < length; ++column) row[column] = Lower(column);
  return row;
}

PolyTerm MultiplyTerms(const PolyTerm& x, const PolyTerm& y) {
  PolyTerm product;
  // Multiplied as unsigned so that large coefficients wrap instead of overflowing a signed type;
  // the exponents below are added the same way.
  product.coefficient = static_cast<std::int64_t>(static_cast<std::uint64_t>(x.coefficient) *
                                                  static_cast<std::uint64_t>(y.coefficient));
  for (int letter = 0; letter < kLetterCount; ++letter) {
    product.exponents[letter] =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(x.exponents[letter]) +
                                  static_cast<std::uint32_t>(y.exponents[letter]));
  }
  return product;
}

std::int32_t TotalDegree(const PolyTerm& term) {
  std::uint32_t sum = 0;
  for (std::int32_t exponent : term.exponents) sum += static_cast<std::uint32_t>(exponent);
  return static_cast<std::int32_t>(sum);
}

int CompareExponents(const PolyTerm& x, const PolyTerm& y) {
  // The first letter that differs decides, whatever follows: a2 ranks above ab9 because 2 > 1 at
  // a.
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (x.exponents[letter] != y.exponents[letter]) {
      return x.exponents[letter] > y.exponents[letter] ? 1 : -1;
    }
  }
  return 0;
}

std::string FlattenPicture(const PolyPicture& picture, int length) {
  std::string text;
  text.reserve(static_cast<std::size_t>(length));
  for (int column = 0; column < length; ++column) {
    // PutLower and PutUpper each fill one row of a column, so a column gives at most one
    // character, and blank columns around signs vanish. A raised 2 after a lands directly behind
    // it, giving "a2", which ParseTermList reads back as an exponent.
    if (picture.Lower(column) != ' ') {
      text += picture.Lower(column);
    } else if (picture.Upper(column) != ' ') {
      text += picture.Upper(column);
    }
  }
  return text;
}

ProductEngine::ProductEngine(MergeStrategy strategy) : strategy_(strategy) {}

int ProductEngine::MultiplyPolynomials(std::string_view first, std::string_view second,
                                       PolyPicture& picture, ProgressMonitor* monitor) {
  if (StopAsked(monitor, 0)) return kProductStopped;
  const std::string_view factors[2] = {first, second};
  for (int factor = 0; factor < 2; ++factor) {
    // SplitTerms fills term_texts_, which both factors share, so each factor must be parsed before
    // the next one is split.
    int split = SplitTerms(factors[factor]);
    if (split != kProductDone) return split;
    ParseTermList(factor);
  }
  int multiplied = MultiplyTermLists(monitor);
  if (multiplied != kProductDone) return multiplied;
  // Must follow the merging, which settles the terms, and precede sorting and rendering, since
  // SortIndexed and RenderTerm both read used_letters_.
  FindUsedLetters();
  if (strategy_ == MergeStrategy::kPlain) {
    SortTerms();
  } else {
    SortIndexed();
  }
  int rendered = RenderPicture(monitor);
  if (rendered != kProductDone) return rendered;
  // Copied only after everything succeeded, so an earlier return leaves the caller's picture
  // alone, although the engine's own counts may already have changed.
  std::memcpy(picture.cells, picture_.cells, sizeof picture.cells);
  return kProductDone;
}

int ProductEngine::SplitTerms(std::string_view text) {
  term_text_count_ = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    // Starting one past start keeps a leading sign with its own term: "-a+2b" is cut into "-a" and
    // "+2b", and "a+-b" into "a", "+" and "-b".
    std::size_t end = start + 1;
    while (end < text.size() && !IsSign(text[end])) ++end;
    if (term_text_count_ == kMaxFactorTerms) return kProductOverflow;
    if (end - start > static_cast<std::size_t>(kMaxTermTextLength)) return kProductTermTooLong;
    char* slot = term_texts_[term_text_count_++];
    std::memcpy(slot, text.data() + start, end - start);
    slot[end - start] = '\0';
    start = end;
  }
  return kProductDone;
}

void ProductEngine::ParseTermList(int factor) {
  factor_count_[factor] = 0;
  for (int i = 0; i < term_text_count_; ++i) {
    const char* text = term_texts_[i];
    PolyTerm& term = factors_[factor][factor_count_[factor]++];
    // The slots are reused between calls, so exponents from an earlier factor must be cleared.
    std::fill(std::begin(term.exponents), std::end(term.exponents), 0);
    // text[1] can be read even for a one-character term, where it is the closing zero. So "-" and
    // "-a" give -1, "-3a" goes on to ReadCoefficient for -3, "3a" gives 3, and "a" falls through
    // to 1.
    if (!IsDigit(text[1]) && text[0] == '-') {
      term.coefficient = -1;
    } else if (!IsDigit(text[1]) && text[0] == '+') {
      term.coefficient = 1;
    } else if (IsDigit(text[0]) || IsSign(text[0])) {
      term.coefficient = ReadCoefficient(text);
    } else {
      term.coefficient = 1;
    }
    for (const char* p = text; *p != '\0'; ++p) {
      if (!IsLetter(*p)) continue;
      // ReadExponent works on its own copy of the pointer; the loop then steps over the digits as
      // non-letters. "2a3b" gives a the exponent 3 and b the exponent 1.
      term.exponents[*p - 'a'] = IsDigit(p[1]) ? ReadExponent(p + 1) : 1;
    }
  }
}

int ProductEngine::MultiplyTermLists(ProgressMonitor* monitor) {
  // Slots hold term indices of the previous product, and -1 marks a free one. Without this reset,
  // probes would match against stale entries.
  if (strategy_ == MergeStrategy::kIndexed)
    std::fill(std::begin(slot_term_), std::end(slot_term_), -1);
  result_count_ = 0;
  // Computed in double so that the product of the two counts cannot overflow an int.
  const double pairs = static_cast<double>(factor_count_[0]) * factor_count_[1];
  std::uint64_t formed = 0;
  for (int i = 0; i < factor_count_[0]; ++i) {
    for (int j = 0; j < factor_count_[1]; ++j) {
      // Tested before the pair is formed, and a pair adds at most one term, so the list can end
      // one above kMaxTermsBeforeProduct. With that many terms, a further pair is refused even if
      // it would have merged.
      if (result_count_ > kMaxTermsBeforeProduct) return kProductOverflow;
      // The monitor is asked once per kEvaluationsPerReport pairs, with the fraction of pairs
      // reached so far.
      if (++formed % kEvaluationsPerReport == 0 && StopAsked(monitor, formed / pairs))
        return kProductStopped;
      PolyTerm product = MultiplyTerms(factors_[0][i], factors_[1][j]);
      if (strategy_ == MergeStrategy::kPlain) {
        MergeTerm(product);
      } else {
        MergeIndexed(product);
      }
    }
  }
  return kProductDone;
}

void ProductEngine::MergeTerm(const PolyTerm& product) {
  for (int i = 0; i < result_count_; ++i) {
    if (!SameExponents(result_[i], product)) continue;
    result_[i].coefficient = WrappingAdd(result_[i].coefficient, product.coefficient);
    if (result_[i].coefficient == 0) {
      // A sum of 0 removes the term, as when 3a meets -3a. Shifting the tail down closes the gap
      // and keeps the order of the others.
      std::move(result_ + i + 1, result_ + result_count_, result_ + i);
      --result_count_;
    }
    return;
  }
  result_[result_count_++] = product;
}

// Like terms are found through an open-addressed table with linear probing. The
// result list is kept unordered (a removed term's place goes to the last term)
// because the sort that follows fixes the order anyway; the set of terms and
// their number after each product are those of the linear scan.
void ProductEngine::MergeIndexed(const PolyTerm& product) {
  // Masking equals a modulus only while kIndexSlots is a power of two. The probe below ends at a
  // free slot, so the table must be larger than the number of terms it holds.
  constexpr std::uint64_t kMask = kIndexSlots - 1;
  std::uint64_t slot = HashExponents(product) & kMask;
  for (; slot_term_[slot] >= 0; slot = (slot + 1) & kMask) {
    PolyTerm& term = result_[slot_term_[slot]];
    if (!SameExponents(term, product)) continue;
    term.coefficient = WrappingAdd(term.coefficient, product.coefficient);
    if (term.coefficient == 0) RemoveIndexed(static_cast<int>(slot));
    return;
  }
  // slot_term_ and term_slot_ are inverses and must change together: RemoveIndexed uses the second
  // to find the slot of the term it moves.
  slot_term_[slot] = result_count_;
  term_slot_[result_count_] = static_cast<std::int32_t>(slot);
  result_[result_count_++] = product;
}

void ProductEngine::RemoveIndexed(int slot) {
  constexpr int kMask = kIndexSlots - 1;
  int removed = slot_term_[slot];
  int last = result_count_ - 1;
  // The last term fills the gap: removing term 1 of 5 puts term 4 at index 1 and points its slot
  // there. This must precede the shift below, which hashes terms through slot_term_.
  if (removed != last) {
    result_[removed] = result_[last];
    term_slot_[removed] = term_slot_[last];
    slot_term_[term_slot_[removed]] = removed;
  }
  --result_count_;
  // Backward-shift deletion: later entries of the probe run move into the hole
  // unless their home slot lies cyclically after it.
  int hole = slot;
  for (int next = (hole + 1) & kMask; slot_term_[next] >= 0; next = (next + 1) & kMask) {
    int home = static_cast<int>(HashExponents(result_[slot_term_[next]]) & kMask);
    // An entry stays when its home lies after the hole, up to its own slot. With the hole at 5 and
    // an entry at 6, home 6 stays and home 5 moves. The second form covers a run that wraps past
    // the end of the table.
    bool stays = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
    if (stays) continue;
    slot_term_[hole] = slot_term_[next];
    term_slot_[slot_term_[hole]] = hole;
    hole = next;
  }
  // Only the final hole is freed. Freeing the original slot without shifting could cut a probe run
  // short, so that a like term further on would be missed and stored twice.
  slot_term_[hole] = -1;
}

int ProductEngine::CompareExponents(int i, int j) const {
  return math::poly::CompareExponents(result_[i], result_[j]);
}

void ProductEngine::FindUsedLetters() {
  std::int32_t any[kLetterCount] = {};
  for (int i = 0; i < result_count_; ++i) {
    // The OR is nonzero exactly when some term has a nonzero exponent for the letter; unlike a
    // sum, it cannot cancel out.
    for (int letter = 0; letter < kLetterCount; ++letter)
      any[letter] |= result_[i].exponents[letter];
  }
  used_letter_count_ = 0;
  // Letters are gathered in ascending order, which the sort relies on for its priorities and
  // RenderTerm for the order it writes them in.
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (any[letter] != 0) used_letters_[used_letter_count_++] = letter;
  }
}

// Decreasing lexicographic order of the exponent vectors, as the exchange
// sort leaves them. Letters no term has are 0 everywhere and never decide, so
// only the used ones are compared; the first two of them, packed into one key
// (a signed exponent biased to compare as unsigned), decide nearly every
// comparison. The terms themselves move once, into their sorted places.
void ProductEngine::SortIndexed() {
  // Flipping the top bit maps -1 to 0x7FFFFFFF and 0 to 0x80000000, so unsigned comparison keeps
  // the signed order.
  auto biased = [](std::int32_t exponent) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(exponent) ^ 0x80000000u);
  };
  const int first = used_letter_count_ > 0 ? used_letters_[0] : -1;
  const int second = used_letter_count_ > 1 ? used_letters_[1] : -1;
  for (int i = 0; i < result_count_; ++i) {
    const std::int32_t* e = result_[i].exponents;
    std::uint64_t high = first >= 0 ? biased(e[first]) : 0;
    std::uint64_t low = second >= 0 ? biased(e[second]) : 0;
    sort_keys_[i] = {high << 32 | low, i};
  }
  // Equal keys mean the first two used letters agree, so the loop starts at k = 2. Merging left no
  // two terms with the same exponents, so the order is strict and an unstable sort has just one
  // outcome. result_ stays still meanwhile, which keeps the indices in the keys valid.
  std::sort(sort_keys_, sort_keys_ + result_count_, [this](const SortKey& x, const SortKey& y) {
    if (x.leading != y.leading) return x.leading > y.leading;
    const std::int32_t* ex = result_[x.term].exponents;
    const std::int32_t* ey = result_[y.term].exponents;
    for (int k = 2; k < used_letter_count_; ++k) {
      int letter = used_letters_[k];
      if (ex[letter] != ey[letter]) return ex[letter] > ey[letter];
    }
    return false;
  });
  // Goes through sorted_ because writing straight into result_ would overwrite terms not yet
  // placed.
  for (int i = 0; i < result_count_; ++i) sorted_[i] = result_[sort_keys_[i].term];
  std::copy(sorted_, sorted_ + result_count_, result_);
}

void ProductEngine::SortTerms() {
  // Each pass carries the lowest remaining term to the end, so result_count_ passes are enough for
  // any starting order.
  for (int pass = 0; pass < result_count_; ++pass) {
    for (int i = 0; i + 1 < result_count_; ++i) {
      if (CompareExponents(i, i + 1) == -1) std::swap(result_[i], result_[i + 1]);
    }
  }
}

int ProductEngine::RenderPicture(ProgressMonitor* monitor) {
  picture_length_ = 0;
  std::memset(picture_.cells, ' ', sizeof picture_.cells);
  for (int i = 0; i < result_count_; ++i) {
    if (picture_length_ > kMaxColumnsBeforeTerm) return kProductOverflow;
    // Multiplication is finished by now, so progress is reported as 1 and the call serves mainly
    // to let the monitor stop.
    if (StopAsked(monitor, 1)) return kProductStopped;
    // A term that would run past the last column counts as an overflow too.
    if (!RenderTerm(i)) return kProductOverflow;
  }
  return kProductDone;
}

bool ProductEngine::RenderTerm(int index) {
  const PolyTerm& term = result_[index];
  std::int64_t c = term.coefficient;
  // Merging drops only sums that reach 0; a product that is 0 when first stored gets here and
  // takes no columns.
  if (c == 0) return true;
  const char* sign = index == 0 ? (c < 0 ? "-" : "") : (c < 0 ? " - " : " + ");
  for (const char* p = sign; *p != '\0'; ++p) {
    if (!PutLower(*p)) return false;
  }
  bool constant = TotalDegree(term) == 0;
  // A coefficient of 1 or -1 is left out before letters but needed for a constant: "-a" against
  // "-1".
  if (constant || (c != 1 && c != -1)) {
    std::uint64_t bits = static_cast<std::uint64_t>(c);
    char magnitude[21];
    // Negating the unsigned bits gives the right magnitude even for the lowest 64-bit value, where
    // negating c would overflow.
    WriteUnsigned(c < 0 ? 0 - bits : bits, magnitude);
    for (const char* p = magnitude; *p != '\0'; ++p) {
      if (!PutLower(*p)) return false;
    }
  }
  for (int k = 0; k < used_letter_count_; ++k) {
    const int letter = used_letters_[k];
    std::int32_t exponent = term.exponents[letter];
    if (exponent == 0) continue;
    if (!PutLower(static_cast<char>('a' + letter))) return false;
    if (exponent == 1) continue;
    char digits[21];
    // Written as unsigned to match ReadExponent: a stored -1 appears as 4294967295 and reads back
    // as -1.
    WriteUnsigned(static_cast<std::uint32_t>(exponent), digits);
    for (const char* p = digits; *p != '\0'; ++p) {
      if (!PutUpper(*p)) return false;
    }
  }
  return true;
}

bool ProductEngine::PutLower(char c) {
  if (picture_length_ >= kPictureColumns) return false;
  // The rows are interleaved: column 3 has its upper character in cells[6] and its lower one in
  // cells[7]. The row not written keeps the blank set by RenderPicture.
  picture_.cells[2 * picture_length_++ + 1] = c;
  return true;
}

bool ProductEngine::PutUpper(char c) {
  if (picture_length_ >= kPictureColumns) return false;
  picture_.cells[2 * picture_length_++] = c;
  return true;
}

ProductEngine& SharedProductEngine() {
  // One engine serves the free functions below, so its counts describe the latest product, and
  // products must run one at a time.
  static ProductEngine engine;
  return engine;
}

int MultiplyPolynomials(std::string_view first, std::string_view second, PolyPicture& picture,
                        ProgressMonitor* monitor) {
  return SharedProductEngine().MultiplyPolynomials(first, second, picture, monitor);
}

int ResultTermCount() {
  return SharedProductEngine().ResultTermCount();
}

int PictureLength() {
  return SharedProductEngine().PictureLength();
}

}  // namespace math::poly
