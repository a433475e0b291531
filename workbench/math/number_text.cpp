// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/math/number_text.h"

#include <array>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/crt/number_format.h"
#include "platform/crt/number_read.h"

namespace math {
namespace {

constexpr std::array<bool, 256> MakeSeparatorTable() {
  std::array<bool, 256> table{};
  for (const char* p = NumberSeparators; *p; ++p) table[static_cast<unsigned char>(*p)] = true;
  return table;
}
constexpr std::array<bool, 256> kSeparatorTable = MakeSeparatorTable();

inline bool Separates(char byte) {
  return kSeparatorTable[static_cast<unsigned char>(byte)];
}

// Walks the tokens of a text in order: maximal runs of non-separator bytes.
class TokenScanner {
 public:
  explicit TokenScanner(std::string_view text) : text_(text) {}

  bool Next(std::string_view* token) {
    const std::size_t size = text_.size();
    // The table itself, not the exported function: this loop is most of the
    // time a matrix text takes to read apart from the numbers.
    while (pos_ < size && Separates(text_[pos_])) ++pos_;
    if (pos_ == size) return false;
    std::size_t start = pos_;
    while (pos_ < size && !Separates(text_[pos_])) ++pos_;
    *token = text_.substr(start, pos_ - start);
    return true;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Walks the tokens of a text and reads each one's decimal prefix in the same
// pass: the reader starts where the token starts, and only the bytes after its
// number are scanned for the token's end. The tokens are TokenScanner's.
class NumberScanner {
 public:
  explicit NumberScanner(std::string_view text) : text_(text) {}

  bool Next() {
    const std::size_t size = text_.size();
    while (pos_ < size && Separates(text_[pos_])) ++pos_;
    if (pos_ == size) return false;
    start_ = pos_;
    const char first = text_[pos_];
    if (first == '\t' || first == '\v' || first == '\f') {
      // The reader skips these blanks and would go on over the spaces and line
      // breaks that separate tokens: such a token is found first, then read.
      ++pos_;
      while (pos_ < size && !Separates(text_[pos_])) ++pos_;
      value_ = crt::ReadDecimalPrefix(text_.substr(start_, pos_ - start_), &used_);
    } else {
      // No byte of a number separates, so the number ends inside the token.
      value_ = crt::ReadDecimalPrefix(text_.substr(start_), &used_);
      pos_ = start_ + used_;
      while (pos_ < size && !Separates(text_[pos_])) ++pos_;
    }
    return true;
  }

  double value() const { return value_; }
  NumberToken token() const { return {start_, pos_ - start_, used_}; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t start_ = 0;
  std::size_t used_ = 0;
  double value_ = 0;
};

// The separator bytes of 64 bytes of text from p, bit k for byte k; bytes at
// or past end count as separators.
inline std::uint64_t NarrowSeparatorMask(const char* p, const char* end) {
  if (end - p >= 64) {
#if defined(__SSE2__)
    std::uint64_t mask = 0;
    for (int part = 0; part < 4; ++part) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * part));
      __m128i found = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '));
      found = _mm_or_si128(found, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(',')));
      found = _mm_or_si128(found, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')));
      found = _mm_or_si128(found, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')));
      found = _mm_or_si128(found, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\xA3')));
      found = _mm_or_si128(found, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\xAC')));
      mask |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(found)))
              << (16 * part);
    }
    return mask;
#endif
  }
  std::uint64_t mask = 0;
  for (int k = 0; k < 64; ++k)
    if (p + k >= end || Separates(p[k])) mask |= std::uint64_t{1} << k;
  return mask;
}

#if defined(__x86_64__)
// NarrowSeparatorMask by 32 bytes at a time, for processors with AVX2: each
// byte's low and high halves look up a class bit apiece, and a byte separates
// where the two share one (high half 0 with low A or D: line feed, carriage
// return; 2 with 0 or C: space, comma; A with 3 or C: the full-width comma's
// bytes). Bytes with the top bit set look up their high half too, as the shift
// and the mask keep it below 16.
[[gnu::target("avx2"), gnu::noinline]] std::uint64_t WideSeparatorMask(const char* p,
                                                                       const char* end) {
  if (end - p < 64) return NarrowSeparatorMask(p, end);
  const __m256i by_low = _mm256_setr_epi8(2, 0, 0, 4, 0, 0, 0, 0, 0, 0, 1, 0, 6, 1, 0, 0,  //
                                          2, 0, 0, 4, 0, 0, 0, 0, 0, 0, 1, 0, 6, 1, 0, 0);
  const __m256i by_high = _mm256_setr_epi8(1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0,  //
                                           1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0);
  const __m256i low_half = _mm256_set1_epi8(0x0F);
  std::uint64_t inside = 0;
  for (int part = 0; part < 2; ++part) {
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * part));
    const __m256i low = _mm256_shuffle_epi8(by_low, _mm256_and_si256(bytes, low_half));
    const __m256i high =
        _mm256_shuffle_epi8(by_high, _mm256_and_si256(_mm256_srli_epi16(bytes, 4), low_half));
    const __m256i none = _mm256_cmpeq_epi8(_mm256_and_si256(low, high), _mm256_setzero_si256());
    inside |= std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(none))} << (32 * part);
  }
  return ~inside;
}

// Whether this processor takes the wide scan: asked once.
bool TakesWideSeparatorMask() {
  static const bool wide = __builtin_cpu_supports("avx2");
  return wide;
}
#endif

// Finds where each token starts, in order, from the separators of 64 bytes at
// a time: finding the next token needs nothing of the number before it, so the
// numbers of a long text are read side by side rather than one after another.
// Mask is the scan that finds the separators.
template <std::uint64_t (*Mask)(const char*, const char*)>
class TokenStarts {
 public:
  explicit TokenStarts(std::string_view text) : text_(text) {}

  bool Next(std::size_t* start) {
    while (starts_ == 0) {
      if (block_ >= text_.size()) return false;
      const std::uint64_t inside = ~Mask(text_.data() + block_, text_.data() + text_.size());
      starts_ = inside & ~(inside << 1 | previous_inside_);
      previous_inside_ = inside >> 63;
      block_ += 64;
    }
    *start = block_ - 64 + static_cast<std::size_t>(std::countr_zero(starts_));
    starts_ &= starts_ - 1;
    return true;
  }

 private:
  std::string_view text_;
  std::size_t block_ = 0;
  std::uint64_t starts_ = 0;
  std::uint64_t previous_inside_ = 0;
};

// ReadTokenAt for the tokens the quick path leaves: out of line, so the
// readers' loops keep their registers for the quick path.
[[gnu::noinline]] double ReadTokenSlowly(std::string_view text, std::size_t start) {
  const char first = text[start];
  if (first == '\t' || first == '\v' || first == '\f') {
    std::size_t end = start + 1;
    while (end < text.size() && !Separates(text[end])) ++end;
    return crt::ReadDecimalPrefix(text.substr(start, end - start));
  }
  return crt::ReadDecimalPrefix(text.substr(start));
}

// The number of the token that starts at start, as NumberScanner reads it.
inline double ReadTokenAt(std::string_view text, std::size_t start) {
  double value = 0;
  std::size_t used = 0;
  if (crt::ReadShortDecimal(text.data() + start, text.data() + text.size(), &value, &used))
      [[likely]]
    return value;
  return ReadTokenSlowly(text, start);
}

// Tokens present, counting no further than limit.
long long CountTokens(std::string_view text, long long limit) {
  TokenScanner scanner(text);
  std::string_view token;
  long long count = 0;
  while (count < limit && scanner.Next(&token)) ++count;
  return count;
}

long long ElementCount(int rows, int cols) {
  return static_cast<long long>(rows) * static_cast<long long>(cols);
}

}  // namespace

bool IsNumberSeparator(char byte) {
  return kSeparatorTable[static_cast<unsigned char>(byte)];
}

bool NumberTextTooLong(std::string_view text) {
  return text.size() > kMaxNumberTextBytes;
}

std::vector<NumberToken> ReadNumberTokens(std::string_view text) {
  std::vector<NumberToken> tokens;
  NumberScanner scanner(text);
  while (scanner.Next()) tokens.push_back(scanner.token());
  return tokens;
}

namespace {

template <std::uint64_t (*Mask)(const char*, const char*)>
int ReadNumberGridWith(std::string_view text, int rows, int cols, double* grid, int stride) {
  TokenStarts<Mask> starts(text);
  int stored = 0;
  std::size_t start = 0;
  for (int i = 0; i < rows; ++i) {
    double* row = grid + static_cast<std::ptrdiff_t>(i) * stride;
    for (int j = 0; j < cols; ++j) {
      if (!starts.Next(&start)) return stored;
      row[j] = ReadTokenAt(text, start);
      ++stored;
    }
  }
  return stored;
}

template <std::uint64_t (*Mask)(const char*, const char*)>
void ReadNumberListWith(std::string_view text, std::vector<double>& values) {
  TokenStarts<Mask> starts(text);
  std::size_t start = 0;
  while (starts.Next(&start)) values.push_back(ReadTokenAt(text, start));
}

}  // namespace

int ReadNumberGrid(std::string_view text, int rows, int cols, double* grid, int stride) {
  if (rows <= 0 || cols <= 0) return 0;
#if defined(__x86_64__)
  if (TakesWideSeparatorMask())
    return ReadNumberGridWith<WideSeparatorMask>(text, rows, cols, grid, stride);
#endif
  return ReadNumberGridWith<NarrowSeparatorMask>(text, rows, cols, grid, stride);
}

int ReadNumberList(std::string_view text, std::vector<double>& values) {
  // A token takes at least one byte and its separator another, so the list is
  // sized once for the most the text can hold; pages beyond what is written
  // are never touched.
  values.clear();
  values.reserve(text.size() / 2 + 1);
#if defined(__x86_64__)
  if (TakesWideSeparatorMask())
    ReadNumberListWith<WideSeparatorMask>(text, values);
  else
#endif
    ReadNumberListWith<NarrowSeparatorMask>(text, values);
  return static_cast<int>(values.size());
}

std::uint64_t NarrowSeparatorBits(const char* p, const char* end) {
  return NarrowSeparatorMask(p, end);
}

#if defined(__x86_64__)
std::uint64_t WideSeparatorBits(const char* p, const char* end) {
  return WideSeparatorMask(p, end);
}
#endif

bool HasWideSeparatorMask() {
#if defined(__x86_64__)
  return TakesWideSeparatorMask();
#else
  return false;
#endif
}

bool CountNumberTokens(std::string_view text, int rows, int cols) {
  long long expected = ElementCount(rows, cols);
  return CountTokens(text, expected) == expected;
}

std::string ReflowMatrixText(std::string_view text, int rows, int cols) {
  const long long elements = ElementCount(rows, cols);
  std::string out;
  if (elements <= 0) return out;
  out.reserve(text.size() + static_cast<std::size_t>(rows) * 3);
  TokenScanner scanner(text);
  std::string_view token;
  for (long long k = 1; k <= elements && scanner.Next(&token); ++k) {
    out += token;
    if (k < elements) out += ',';
    if (k % cols == 0) out += "\r\n";
  }
  return out;
}

std::string FormatMatrixText(const double* grid, int rows, int cols, int stride) {
  std::string out;
  if (rows <= 0 || cols <= 0) return out;
  // Six digits take at most 13 characters ("-1.23457e-005") and the comma; the
  // text never grows past this.
  out.reserve(static_cast<std::size_t>(ElementCount(rows, cols)) * 14 +
              static_cast<std::size_t>(rows) * 2);
  // Numbers go into a chunk here, a block of a row at a time, and the chunk
  // into out when it fills: one append per few hundred numbers.
  constexpr int kBlock = 64;
  char chunk[8192];
  static_assert(sizeof chunk >= kBlock * crt::kFormatGBufferSize + 2);
  std::size_t used = 0;
  for (int i = 0; i < rows; ++i) {
    const double* row = grid + static_cast<std::ptrdiff_t>(i) * stride;
    for (int j = 0; j < cols; j += kBlock) {
      const int count = cols - j < kBlock ? cols - j : kBlock;
      if (used > sizeof chunk - (static_cast<std::size_t>(count) * crt::kFormatGBufferSize + 2)) {
        out.append(chunk, used);
        used = 0;
      }
      used += crt::FormatGList(row + j, static_cast<std::size_t>(count), 6, ',', chunk + used);
    }
    chunk[used++] = '\r';
    chunk[used++] = '\n';
  }
  out.append(chunk, used - 3);  // without the final ",\r\n"
  return out;
}

std::string FormatResultNumber(double value) {
  std::string out;
  crt::AppendG(out, value, 15);
  return out;
}

}  // namespace math
