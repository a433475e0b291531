// SPDX-License-Identifier: GPL-3.0-or-later
// Rounding to six digits with one product or quotient: x·10^s is taken as a
// double, which lies within half a unit of its last place of the exact value.
// So wherever the double is not exactly on a boundary (half-way between two
// whole numbers, or at 10^5 or 10^6), the exact value lies on the same side
// and rounds the same; on a boundary the text decides. The whole number D then
// gives D·10^-s with one correctly rounded operation, since both D and the
// power of ten are exact doubles: the value any correct reading of the decimal
// text gives.
#include "workbench/engine/six_digits.h"

#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <string_view>

#include "workbench/engine/number_word.h"

namespace engine {

double ReadWrittenNumber(const char* text, std::size_t length) {
  bool negative = text[0] == '-';
  double magnitude = ReadNumberWord(std::string_view(text + negative, length - negative));
  return negative ? -magnitude : magnitude;
}

namespace {

using number_word::kExactPowersOfTen;
using number_word::kLargestExactPower;
using six_digits::kLargest;
using six_digits::kSmallest;
using six_digits::kWholeNumberShift;

// 10^|scale| for four scales, fetched by index (kept within the table for
// lanes whose result is not used).
__attribute__((target("avx2"))) inline __m256d PowersOfTen(__m128i scale) {
  const __m128i index = _mm_min_epi32(_mm_abs_epi32(scale), _mm_set1_epi32(kLargestExactPower));
  // The masked form, whose lanes start from a defined value.
  return _mm256_mask_i32gather_pd(_mm256_setzero_pd(), kExactPowersOfTen, index,
                                  _mm256_castsi256_pd(_mm256_set1_epi64x(-1)), 8);
}

// Lanes whose scale is at least 0, as a mask of doubles.
__attribute__((target("avx2"))) inline __m256d Upwards(__m128i scale) {
  return _mm256_castsi256_pd(_mm256_cvtepi32_epi64(_mm_cmpgt_epi32(scale, _mm_set1_epi32(-1))));
}

// m × power where upwards, m / power elsewhere; each operation is formed only
// where some lane needs it.
__attribute__((target("avx2"))) inline __m256d ApplyScale(__m256d m, __m256d power,
                                                          __m256d upwards) {
  const int up_lanes = _mm256_movemask_pd(upwards);
  if (up_lanes == 0xF) return _mm256_mul_pd(m, power);
  if (up_lanes == 0) return _mm256_div_pd(m, power);
  return _mm256_blendv_pd(_mm256_div_pd(m, power), _mm256_mul_pd(m, power), upwards);
}

// The steps of SixDigitValue for four values at a time, every step taken for
// every value and the answers chosen by selection: both scalings, both
// rescalings, and the powers of ten fetched by index.
__attribute__((target("avx2"))) std::size_t SixDigitValuesAvx2(const double* xs, std::size_t count,
                                                               double* values,
                                                               unsigned char* certain) {
  const __m256d sign = _mm256_set1_pd(-0.0);
  const __m256d shift = _mm256_set1_pd(kWholeNumberShift);
  const __m256d one = _mm256_set1_pd(1.0);
  const __m128i high_words = _mm_setr_epi32(1, 3, 5, 7);
  const __m256d all_lanes = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m256d x = _mm256_loadu_pd(xs + i);
    const __m256d magnitude = _mm256_andnot_pd(sign, x);
    const __m256d rounded_whole = _mm256_sub_pd(_mm256_add_pd(magnitude, shift), shift);
    const __m256d whole_below_a_million =
        _mm256_and_pd(_mm256_cmp_pd(magnitude, _mm256_set1_pd(1e6), _CMP_LT_OQ),
                      _mm256_cmp_pd(magnitude, rounded_whole, _CMP_EQ_OQ));
    if (_mm256_movemask_pd(whole_below_a_million) == 0xF) {  // a run of whole numbers
      _mm256_storeu_pd(values + i, x);
      for (int k = 0; k < 4; ++k) certain[i + k] = 1;
      continue;
    }
    const __m256d in_range =
        _mm256_and_pd(_mm256_cmp_pd(magnitude, _mm256_set1_pd(kSmallest), _CMP_GE_OQ),
                      _mm256_cmp_pd(magnitude, _mm256_set1_pd(kLargest), _CMP_LT_OQ));
    const __m256d m = _mm256_blendv_pd(one, magnitude, in_range);
    // DecimalExponentEstimate on the high words, where the exponent bits are.
    const __m128i high = _mm256_castsi256_si128(
        _mm256_permutevar8x32_epi32(_mm256_castpd_si256(m), _mm256_castsi128_si256(high_words)));
    const __m128i binary_exponent = _mm_sub_epi32(_mm_srli_epi32(high, 20), _mm_set1_epi32(1023));
    const __m128i estimate =
        _mm_srai_epi32(_mm_mullo_epi32(binary_exponent, _mm_set1_epi32(78913)), 18);
    const __m128i first_scale = _mm_sub_epi32(_mm_set1_epi32(5), estimate);
    const __m128i second_scale = _mm_sub_epi32(first_scale, _mm_set1_epi32(1));
    const __m256d first_power = PowersOfTen(first_scale);
    const __m256d second_power = PowersOfTen(second_scale);
    const __m256d first_upwards = Upwards(first_scale);
    const __m256d second_upwards = Upwards(second_scale);
    const __m256d first = ApplyScale(m, first_power, first_upwards);
    const __m256d over = _mm256_cmp_pd(first, _mm256_set1_pd(1e6), _CMP_GT_OQ);
    const __m256d scaled =
        _mm256_movemask_pd(over) == 0
            ? first
            : _mm256_blendv_pd(first, ApplyScale(m, second_power, second_upwards), over);
    // The scale taken: its power of ten and its direction.
    const __m256d power = _mm256_blendv_pd(first_power, second_power, over);
    const __m256d upwards = _mm256_blendv_pd(first_upwards, second_upwards, over);
    const __m256d inside = _mm256_and_pd(_mm256_cmp_pd(scaled, _mm256_set1_pd(1e5), _CMP_GT_OQ),
                                         _mm256_cmp_pd(scaled, _mm256_set1_pd(1e6), _CMP_LT_OQ));
    const __m256d whole = _mm256_sub_pd(_mm256_add_pd(scaled, shift), shift);
    const __m256d tie = _mm256_cmp_pd(_mm256_andnot_pd(sign, _mm256_sub_pd(whole, scaled)),
                                      _mm256_set1_pd(0.5), _CMP_EQ_OQ);
    // whole / 10^scale or whole × 10^-scale: the scaling the other way round.
    const __m256d unscaled = ApplyScale(whole, power, _mm256_xor_pd(upwards, all_lanes));
    const __m256d rounded = _mm256_or_pd(_mm256_andnot_pd(sign, unscaled), _mm256_and_pd(sign, x));
    _mm256_storeu_pd(values + i, _mm256_blendv_pd(rounded, x, whole_below_a_million));
    const __m256d sure =
        _mm256_or_pd(whole_below_a_million, _mm256_andnot_pd(tie, _mm256_and_pd(in_range, inside)));
    const int bits = _mm256_movemask_pd(sure);
    for (int k = 0; k < 4; ++k) certain[i + k] = static_cast<unsigned char>((bits >> k) & 1);
  }
  return i;
}

const bool kHasAvx2 = __builtin_cpu_supports("avx2");

}  // namespace

void SixDigitValues(const double* xs, std::size_t count, double* values, unsigned char* certain) {
  std::size_t done = kHasAvx2 ? SixDigitValuesAvx2(xs, count, values, certain) : 0;
  for (std::size_t i = done; i < count; ++i) certain[i] = SixDigitValue(xs[i], values[i]);
}

}  // namespace engine
