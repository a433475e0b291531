// SPDX-License-Identifier: GPL-3.0-or-later
// pow(x, 2) and the product x*x differ in about four cases in a thousand: the
// product is the correctly rounded square, while pow, which goes through a
// logarithm and an exponential, is within 0.54 of a unit in the last place of
// the exact square (glibc's bound) and may round the other way when the exact
// square lies near the middle between two doubles. The exact square is
// hi + lo: the product and its rounding error, which a fused multiply-add
// gives exactly (glibc's fma uses the processor's instruction where there is
// one). When lo is zero the square is a double, which pow returns exactly.
// When |lo| is at most 0.45 unit, every other double is at least 0.55 unit
// from the exact square, farther than pow may be, so pow gives hi too.
// The bound is the sum of two: the exponential's error, 0.511 unit at most
// (0.509 with a fused multiply-add), and the logarithm's relative error,
// 1.5 * 2^-68 at most, multiplied by |2 ln base| * 2^53 units; for the largest
// bases 0.03 unit. For bases between 2^-32 and 2^32 the logarithm adds at most
// 44.4 * 1.5 * 2^-15 = 0.002 unit, so pow is within 0.513 unit, and
// |lo| <= 0.485 unit leaves every other double at least 0.515 away. (Over 10^8
// random bases pow never differed from hi below 0.4915 unit.) The rest goes to
// pow: about one square in thirty near 1, one in ten elsewhere.
#include "workbench/engine/power.h"

#include <immintrin.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace engine {

// The exponent stays a variable: a compiler turns pow(x, 2.0) into x * x.
double SquareByPow(double base) {
  double two = 2.0;
  asm("" : "+x"(two));
  return std::pow(base, two);
}

// On processors with a fused multiply-add the exact square's error takes one
// instruction rather than a call.
__attribute__((target_clones("arch=x86-64-v3", "default"))) double Power(double base,
                                                                         double exponent) {
  return exponent == 2 ? Square(base) : std::pow(base, exponent);
}

}  // namespace engine

namespace engine {
namespace {

// For each pattern of four lanes, the lanes left to pow in order: the indices
// are written whatever the pattern and the count moves by the number of them.
struct LaneList {
  std::uint8_t lanes[4];
  std::uint8_t count;
};
constexpr std::array<LaneList, 16> kLaneLists = [] {
  std::array<LaneList, 16> lists{};
  for (int pattern = 0; pattern < 16; ++pattern)
    for (int lane = 0; lane < 4; ++lane)
      if (pattern & (1 << lane))
        lists[pattern].lanes[lists[pattern].count++] = static_cast<std::uint8_t>(lane);
  return lists;
}();

// SquareIsCertain's test for four values at a time; the bases pow must
// answer for keep their place and are listed in ask_pow. Returns how many
// values it took (a multiple of four).
__attribute__((target("avx2,fma"))) std::size_t CertainSquaresAvx2(double* values,
                                                                   std::size_t count,
                                                                   std::size_t* ask_pow,
                                                                   std::size_t& asked) {
  const __m256d sign = _mm256_set1_pd(-0.0);
  const __m256i exponent_bits = _mm256_set1_epi64x(static_cast<long long>(kExponentBits));
  const __m256i fraction_bits = _mm256_set1_epi64x(static_cast<long long>(kFractionBits));
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m256d base = _mm256_loadu_pd(values + i);
    const __m256d magnitude = _mm256_andnot_pd(sign, base);
    const __m256d hi = _mm256_mul_pd(base, base);
    const __m256d lo = _mm256_fmsub_pd(base, base, hi);  // exact
    const __m256i bits = _mm256_castpd_si256(hi);
    const __m256d unit = _mm256_mul_pd(_mm256_castsi256_pd(_mm256_and_si256(bits, exponent_bits)),
                                       _mm256_set1_pd(0x1p-52));
    const __m256d below_a_power_of_two = _mm256_castsi256_pd(
        _mm256_cmpeq_epi64(_mm256_and_si256(bits, fraction_bits), _mm256_setzero_si256()));
    const __m256d in_range =
        _mm256_and_pd(_mm256_cmp_pd(magnitude, _mm256_set1_pd(kSmallestBase), _CMP_GE_OQ),
                      _mm256_cmp_pd(magnitude, _mm256_set1_pd(kLargestBase), _CMP_LE_OQ));
    const __m256d near_one =
        _mm256_and_pd(_mm256_cmp_pd(magnitude, _mm256_set1_pd(kSmallestNearOne), _CMP_GE_OQ),
                      _mm256_cmp_pd(magnitude, _mm256_set1_pd(kLargestNearOne), _CMP_LE_OQ));
    const __m256d close_enough = _mm256_blendv_pd(_mm256_set1_pd(kCloseEnough),
                                                  _mm256_set1_pd(kCloseEnoughNearOne), near_one);
    const __m256d exact = _mm256_cmp_pd(lo, _mm256_setzero_pd(), _CMP_EQ_OQ);
    const __m256d close = _mm256_andnot_pd(
        below_a_power_of_two,
        _mm256_cmp_pd(_mm256_andnot_pd(sign, lo), _mm256_mul_pd(close_enough, unit), _CMP_LE_OQ));
    const __m256d certain = _mm256_and_pd(in_range, _mm256_or_pd(exact, close));
    _mm256_storeu_pd(values + i, _mm256_blendv_pd(base, hi, certain));
    const LaneList& list = kLaneLists[~_mm256_movemask_pd(certain) & 0xF];
    for (int k = 0; k < 4; ++k) ask_pow[asked + k] = i + list.lanes[k];
    asked += list.count;
  }
  return i;
}

const bool kHasAvx2Fma = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");

}  // namespace

void SquareValues(double* values, std::size_t count) {
  constexpr std::size_t kChunk = 256;
  std::size_t ask_pow[kChunk + 4];
  for (std::size_t start = 0; start < count; start += kChunk) {
    double* chunk = values + start;
    const std::size_t size = count - start < kChunk ? count - start : kChunk;
    std::size_t asked = 0;
    std::size_t done = kHasAvx2Fma ? CertainSquaresAvx2(chunk, size, ask_pow, asked) : 0;
    for (; done < size; ++done) {
      const double hi = chunk[done] * chunk[done];
      if (SquareIsCertain(chunk[done], hi))
        chunk[done] = hi;
      else
        ask_pow[asked++] = done;
    }
    for (std::size_t k = 0; k < asked; ++k) chunk[ask_pow[k]] = SquareByPow(chunk[ask_pow[k]]);
  }
}

}  // namespace engine
