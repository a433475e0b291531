#include "workbench/engine/number_word.h"

#include <cstdint>

#include "platform/crt/number_read.h"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Powers of ten that a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestExactPower = 22;
constexpr std::uint64_t kLargestExactMantissa = std::uint64_t{1} << 53;

}  // namespace

double ReadNumberWord(std::string_view word) {
  // Clinger's fast path: a mantissa and a power of ten that are both exact
  // doubles give the correctly rounded value with one multiplication or
  // division, the same value the full conversion gives.
  std::uint64_t mantissa = 0;
  int digits = 0;
  int scale = 0;  // the decimal exponent of the last digit read
  std::size_t i = 0;
  for (; i < word.size() && IsDigit(word[i]); ++i, ++digits)
    mantissa = mantissa * 10 + static_cast<std::uint64_t>(word[i] - '0');
  if (i < word.size() && word[i] == '.') {
    for (++i; i < word.size() && IsDigit(word[i]); ++i, ++digits, --scale)
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(word[i] - '0');
  }
  if (digits == 0) return 0.0;  // a lone "." holds no number
  if (i + 1 < word.size() && (word[i] == 'e' || word[i] == 'E')) {
    std::size_t j = i + 1;
    bool negative = word[j] == '-';
    if (word[j] == '-' || word[j] == '+') ++j;
    if (j < word.size() && IsDigit(word[j])) {
      int exponent = 0;
      for (; j < word.size() && IsDigit(word[j]); ++j)
        if (exponent < 10000) exponent = exponent * 10 + (word[j] - '0');
      scale += negative ? -exponent : exponent;
    }
  }
  bool exact = digits <= 19 && mantissa <= kLargestExactMantissa && scale >= -kLargestExactPower &&
               scale <= kLargestExactPower;
  if (!exact) return crt::Atof(word);
  double value = static_cast<double>(mantissa);
  return scale < 0 ? value / kExactPowersOfTen[-scale] : value * kExactPowersOfTen[scale];
}
