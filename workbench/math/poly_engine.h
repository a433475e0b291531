// SPDX-License-Identifier: GPL-3.0-or-later
// The polynomial product engine: multiplies two polynomials in the letters a to z
// given as text, combines like terms, orders the terms by their exponent vectors
// and lays the product out as a two-row picture with the exponents raised.
//
// Coefficients are 64-bit and exponents 32-bit two's-complement numbers; every
// sum and product wraps around silently, and digit runs too long for their width
// are read modulo 2^64 or 2^32, so a flattened product reads back bit for bit.
#ifndef WORKBENCH_MATH_POLY_ENGINE_H
#define WORKBENCH_MATH_POLY_ENGINE_H

#include <cstdint>
#include <string>
#include <string_view>

#include "workbench/math/progress.h"

namespace math::poly {

inline constexpr int kLetterCount = 26;
inline constexpr int kTermTextSize = 100;  // 99 characters and the closing zero
inline constexpr int kMaxTermTextLength = kTermTextSize - 1;
inline constexpr int kMaxFactorTerms = 5000;
inline constexpr int kResultCapacity = 10000;
// A pair product is only formed while the result holds at most this many terms.
inline constexpr int kMaxTermsBeforeProduct = 4900;
inline constexpr int kPictureColumns = 50000;
// A term is only written while at most this many columns are in use.
inline constexpr int kMaxColumnsBeforeTerm = 49900;

// Results of MultiplyPolynomials and of its steps.
inline constexpr int kProductDone = 0;
inline constexpr int kProductOverflow = -1;     // too many terms or columns
inline constexpr int kProductTermTooLong = -2;  // a term text of more than 99 characters
inline constexpr int kProductStopped = -3;      // the monitor answered to stop

// The engine's loops ask their ProgressMonitor (when given one) whether to go
// on every kEvaluationsPerReport pair products and before every term they
// write, a fraction of a millisecond apart; the share they report is that of
// the product's pair products behind them.

struct PolyTerm {
  std::int64_t coefficient;
  std::int32_t exponents[kLetterCount];  // a to z; 0 when the letter is absent
};

// Column c is the pair (Upper(c), Lower(c)): an exponent digit above, the
// coefficients, signs, separators and letters below.
struct PolyPicture {
  char cells[2 * kPictureColumns];

  char Upper(int column) const { return cells[2 * column]; }
  char Lower(int column) const { return cells[2 * column + 1]; }
  // The rows as texts of the first length columns.
  std::string UpperRow(int length) const;
  std::string LowerRow(int length) const;
};

PolyTerm MultiplyTerms(const PolyTerm& x, const PolyTerm& y);
// The sum of the 26 exponents in 32-bit arithmetic; a term is constant when it is 0.
std::int32_t TotalDegree(const PolyTerm& term);
// 1, -1 or 0 as x's exponent vector is lexicographically larger, smaller or equal.
int CompareExponents(const PolyTerm& x, const PolyTerm& y);

// The text of the first length columns: a lower character where there is one,
// else the upper one. Separators " + " shrink to "+", so the result is input syntax.
std::string FlattenPicture(const PolyPicture& picture, int length);

// How like terms are combined and the result ordered. Both give the same result
// list, term count at every step and picture: kPlain is the linear scan per
// product and the exchange sort, kIndexed finds like terms through a hash index
// and sorts in n log n.
enum class MergeStrategy { kIndexed, kPlain };

// The engine's workspace: term texts, two factor lists, the result list and a
// private picture, about 3 MB. Not reentrant; one computation at a time.
class ProductEngine {
 public:
  explicit ProductEngine(MergeStrategy strategy = MergeStrategy::kIndexed);
  ProductEngine(const ProductEngine&) = delete;
  ProductEngine& operator=(const ProductEngine&) = delete;

  // The product of two factor texts into picture; kProductDone, or one of the
  // failures above with picture left as it was.
  int MultiplyPolynomials(std::string_view first, std::string_view second, PolyPicture& picture,
                          ProgressMonitor* monitor = nullptr);

  // The steps of MultiplyPolynomials, in their order.
  int SplitTerms(std::string_view text);
  void ParseTermList(int factor);
  int MultiplyTermLists(ProgressMonitor* monitor = nullptr);
  void MergeTerm(const PolyTerm& product);  // the linear scan
  void SortTerms();                         // the exchange sort
  // Writes the letters that the sorted result uses (found before the sort).
  int RenderPicture(ProgressMonitor* monitor = nullptr);

  int CompareExponents(int i, int j) const;
  int TermTextCount() const { return term_text_count_; }
  const char* TermText(int i) const { return term_texts_[i]; }
  int FactorTermCount(int factor) const { return factor_count_[factor]; }
  const PolyTerm& FactorTerm(int factor, int i) const { return factors_[factor][i]; }
  int ResultTermCount() const { return result_count_; }
  const PolyTerm& ResultTerm(int i) const { return result_[i]; }
  int PictureLength() const { return picture_length_; }

 private:
  static constexpr int kIndexSlots = 16384;  // a power of two above 3 × 4901

  void MergeIndexed(const PolyTerm& product);
  void RemoveIndexed(int slot);
  void FindUsedLetters();
  void SortIndexed();
  bool RenderTerm(int index);
  bool PutLower(char c);
  bool PutUpper(char c);

  MergeStrategy strategy_;
  char term_texts_[kMaxFactorTerms][kTermTextSize];
  int term_text_count_ = 0;
  PolyTerm factors_[2][kMaxFactorTerms];
  int factor_count_[2] = {0, 0};
  PolyTerm result_[kResultCapacity];
  int result_count_ = 0;
  // kIndexed only: slot -> result index (-1 free), and each result term's slot.
  std::int32_t slot_term_[kIndexSlots];
  std::int32_t term_slot_[kResultCapacity];
  // kIndexed only: the sort's keys and the terms in their new order.
  struct SortKey {
    std::uint64_t leading;  // the first two used letters' exponents, comparable unsigned
    std::int32_t term;
  };
  SortKey sort_keys_[kResultCapacity];
  PolyTerm sorted_[kResultCapacity];
  // The letters that some result term has: the only ones that order or are written.
  int used_letters_[kLetterCount];
  int used_letter_count_ = 0;
  PolyPicture picture_;
  int picture_length_ = 0;
};

// The program's one engine, in static storage, as the polynomial page's worker
// uses it.
ProductEngine& SharedProductEngine();
int MultiplyPolynomials(std::string_view first, std::string_view second, PolyPicture& picture,
                        ProgressMonitor* monitor = nullptr);
int ResultTermCount();
int PictureLength();

}  // namespace math::poly

#endif  // WORKBENCH_MATH_POLY_ENGINE_H
