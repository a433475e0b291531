// SPDX-License-Identifier: GPL-3.0-or-later
// The value of a number word of an expression: the longest decimal prefix, as
// "%lf" reads it. The evaluation loops read millions of short numbers such as
// "0.123456" and "1e-005"; those take an exact fast path, inline in the
// evaluator's loop, everything else the runtime's conversion.
#ifndef WORKBENCH_ENGINE_NUMBER_WORD_H
#define WORKBENCH_ENGINE_NUMBER_WORD_H

#include <cstdint>
#include <string_view>

namespace engine {

namespace number_word {

inline bool IsDigit(char c) {
  return static_cast<unsigned char>(c - '0') <= 9;
}

// The digits of a number word up to its exponent: the digits before and after
// the point as one integer and the decimal exponent of the last digit read.
struct Digits {
  std::uint64_t mantissa = 0;  // exact while count <= 19
  int count = 0;
  int scale = 0;
  std::size_t end = 0;  // where the digits end
};

// Reads the digits, a point and the digits after it from position i on.
inline Digits ReadDigits(std::string_view text, std::size_t i) {
  Digits d;
  for (; i < text.size() && IsDigit(text[i]); ++i, ++d.count)
    d.mantissa = d.mantissa * 10 + static_cast<std::uint64_t>(text[i] - '0');
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i, ++d.count, --d.scale)
      d.mantissa = d.mantissa * 10 + static_cast<std::uint64_t>(text[i] - '0');
  }
  d.end = i;
  return d;
}

// Powers of ten that a double holds exactly.
inline constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr int kLargestExactPower = 22;
inline constexpr std::uint64_t kLargestExactMantissa = std::uint64_t{1} << 53;

// Clinger's fast path: a mantissa and a power of ten that are both exact
// doubles give the correctly rounded value with one multiplication or
// division, the same value the full conversion gives. Returns false when the
// digits do not allow it.
inline bool ExactValue(const Digits& d, double& value) {
  if (d.count > 19 || d.mantissa > kLargestExactMantissa || d.scale < -kLargestExactPower ||
      d.scale > kLargestExactPower)
    return false;
  double mantissa = static_cast<double>(d.mantissa);
  value =
      d.scale < 0 ? mantissa / kExactPowersOfTen[-d.scale] : mantissa * kExactPowersOfTen[d.scale];
  return true;
}

// The runtime's conversion, for the words the fast path cannot read exactly.
double ReadByRuntime(std::string_view word);

}  // namespace number_word

// word starts with a digit or ".". *used (if given) receives how many of its
// characters the number takes, 0 when it holds none: the rest of "2x" or "5!"
// is not part of its value.
inline double ReadNumberWord(std::string_view word, std::size_t* used = nullptr) {
  using namespace number_word;
  Digits d = ReadDigits(word, 0);
  if (used) *used = d.count == 0 ? 0 : d.end;
  if (d.count == 0) return 0.0;  // a lone "." holds no number
  std::size_t i = d.end;
  if (i + 1 < word.size() && (word[i] == 'e' || word[i] == 'E')) {
    std::size_t j = i + 1;
    bool negative = word[j] == '-';
    if (word[j] == '-' || word[j] == '+') ++j;
    if (j < word.size() && IsDigit(word[j])) {
      int exponent = 0;
      for (; j < word.size() && IsDigit(word[j]); ++j)
        if (exponent < 10000) exponent = exponent * 10 + (word[j] - '0');
      d.scale += negative ? -exponent : exponent;
      if (used) *used = j;
    }
  }
  double value;
  return ExactValue(d, value) ? value : ReadByRuntime(word);
}

}  // namespace engine

#endif  // WORKBENCH_ENGINE_NUMBER_WORD_H
