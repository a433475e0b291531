// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/crt/number_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace crt {
namespace {

// Widens the exponent that printf or to_chars wrote ("e+05") to the runtime's
// three digits ("e+005"). text holds length characters and room for two more.
std::size_t WidenExponent(char* text, std::size_t length) {
  // Works on length, so the text need not end in a zero byte. "1e+05" has its mark at 1 and its
  // digits at 3, so one zero goes in and the result is "1e+005", length 6. Text without an
  // exponent comes back unchanged.
  char* mark = static_cast<char*>(std::memchr(text, 'e', length));
  if (mark == nullptr) mark = static_cast<char*>(std::memchr(text, 'E', length));
  if (mark == nullptr) return length;
  char* digits = mark + 2;  // past the sign, which printf always writes
  std::size_t digit_count = static_cast<std::size_t>(text + length - digits);
  // Exponents such as "e+100" already have their three digits.
  if (digit_count >= 3) return length;
  std::size_t pad = 3 - digit_count;
  // Source and target overlap, which memcpy does not allow.
  std::memmove(digits + pad, digits, digit_count);
  std::memset(digits, '0', pad);
  return length + pad;
}

// NaN has to be tested first: it compares false with everything, so the sign test below would call
// it negative infinity.
const char* NonFiniteText(double value) {
  if (std::isnan(value)) return kNotANumberText;
  return value > 0 ? kPositiveInfinityText : kNegativeInfinityText;
}

// A width or precision of -1 means that none was given. For the precision this differs from 0,
// which "%.0f" or a bare "." asks for.
struct ConversionSpec {
  std::string flags;
  int width = -1;
  int precision = -1;
  enum Length { kDefault, kShort, kLong, kLongLong } length = kDefault;
  char conversion = 0;
};

// Pads text to the conversion's width the way printf would, '0' padding after the sign.
void AppendPadded(std::string& out, std::string_view text, const ConversionSpec& spec,
                  bool numeric) {
  // A width that was not given counts as 0, so the text goes out as it is.
  std::size_t width = spec.width > 0 ? static_cast<std::size_t>(spec.width) : 0;
  if (text.size() >= width) {
    out.append(text);
    return;
  }
  std::size_t pad = width - text.size();
  // '-' is looked for before '0', so left alignment wins when both flags are present, as in
  // printf.
  if (spec.flags.find('-') != std::string::npos) {
    out.append(text);
    out.append(pad, ' ');
  } else if (numeric && spec.flags.find('0') != std::string::npos) {
    // The comparison yields 0 or 1, the number of sign characters to put before the zeros: "-5" at
    // width 5 becomes "-0005", not "000-5".
    std::size_t sign_length =
        (!text.empty() && (text[0] == '-' || text[0] == '+' || text[0] == ' '));
    out.append(text.substr(0, sign_length));
    out.append(pad, '0');
    out.append(text.substr(sign_length));
  } else {
    out.append(pad, ' ');
    out.append(text);
  }
}

// Builds the C library's own spec without width, so the exponent can be widened
// before padding.
std::string LibrarySpec(const ConversionSpec& spec, const char* length_text) {
  // '-' and '0' act only together with a width, and AppendPadded handles both, so they are
  // dropped; '+', space and '#' stay. "%-+8.3e" becomes "%+.3e".
  std::string text = "%";
  for (char flag : spec.flags)
    if (flag != '-' && flag != '0') text += flag;
  if (spec.precision >= 0) {
    text += '.';
    text += std::to_string(spec.precision);
  }
  text += length_text;
  text += spec.conversion;
  return text;
}

void AppendFloating(std::string& out, const ConversionSpec& spec, double value) {
  // Not numeric for padding: even with the '0' flag, infinities and NaN are filled with spaces.
  // The precision plays no part.
  if (!std::isfinite(value)) {
    AppendPadded(out, NonFiniteText(value), spec, false);
    return;
  }
  char buffer[512];
  // The limit is two below the buffer's size, which leaves WidenExponent its room for two more
  // characters.
  int length = std::snprintf(buffer, sizeof buffer - 2, LibrarySpec(spec, "").c_str(), value);
  std::string text;
  if (length >= 0 && static_cast<std::size_t>(length) < sizeof buffer - 2) {
    text.assign(buffer, WidenExponent(buffer, static_cast<std::size_t>(length)));
  } else {  // "%f" of a huge value: no exponent to widen
    // The first call returned the full length it needed, without the terminator, so one more byte
    // is enough for the second call.
    std::vector<char> big(static_cast<std::size_t>(length) + 1);
    std::snprintf(big.data(), big.size(), LibrarySpec(spec, "").c_str(), value);
    text.assign(big.data(), static_cast<std::size_t>(length));
  }
  AppendPadded(out, text, spec, true);
}

// args is taken by reference so that the caller's list moves on past the argument read here. Each
// value is widened to 64 bits after it is fetched with its own type, so one "ll" spec prints them
// all.
void AppendInteger(std::string& out, const ConversionSpec& spec, va_list& args) {
  bool is_signed = spec.conversion == 'd' || spec.conversion == 'i';
  char buffer[96];
  std::string lib_spec = LibrarySpec(spec, "ll");
  if (is_signed) {
    long long value;
    switch (spec.length) {
      case ConversionSpec::kLongLong:
        value = va_arg(args, long long);
        break;
      case ConversionSpec::kLong:
        value = va_arg(args, long);
        break;
      case ConversionSpec::kShort:
        // A short arrives promoted to int; the cast cuts it back to its own range, so 65535 under
        // "%hd" prints as -1.
        value = static_cast<short>(va_arg(args, int));
        break;
      default:
        value = va_arg(args, int);
        break;
    }
    std::snprintf(buffer, sizeof buffer, lib_spec.c_str(), value);
  } else {
    unsigned long long value;
    switch (spec.length) {
      case ConversionSpec::kLongLong:
        value = va_arg(args, unsigned long long);
        break;
      case ConversionSpec::kLong:
        value = va_arg(args, unsigned long);
        break;
      case ConversionSpec::kShort:
        value = static_cast<unsigned short>(va_arg(args, unsigned int));
        break;
      default:
        value = va_arg(args, unsigned int);
        break;
    }
    std::snprintf(buffer, sizeof buffer, lib_spec.c_str(), value);
  }
  // A given precision switches zero padding off, as in C: "%05.3d" of 7 gives two spaces and
  // "007".
  AppendPadded(out, buffer, spec, spec.precision < 0);
}

// Reads one conversion spec after its '%'; returns false for an unknown one.
bool ReadSpec(const char*& cursor, va_list& args, ConversionSpec& spec) {
  while (*cursor && std::strchr("-+ 0#", *cursor)) spec.flags += *cursor++;
  if (*cursor == '*') {
    spec.width = va_arg(args, int);
    // A negative width argument means left alignment in printf: -5 acts as the '-' flag with width
    // 5.
    if (spec.width < 0) {
      spec.flags += '-';
      spec.width = -spec.width;
    }
    ++cursor;
  } else {
    // The max turns the "not given" -1 into 0 before the first digit counts; "12" goes from -1 to
    // 1 to 12.
    while (*cursor >= '0' && *cursor <= '9')
      spec.width = std::max(spec.width, 0) * 10 + (*cursor++ - '0');
  }
  if (*cursor == '.') {
    ++cursor;
    // A '.' without digits means precision 0. A negative value from '*' is kept, and the later
    // tests treat it as not given.
    spec.precision = 0;
    if (*cursor == '*') {
      spec.precision = va_arg(args, int);
      ++cursor;
    } else {
      while (*cursor >= '0' && *cursor <= '9')
        spec.precision = spec.precision * 10 + (*cursor++ - '0');
    }
  }
  // The longer prefixes are tried first, since "ll" would otherwise be taken as a single 'l'.
  // "I32" leaves the default length, a plain int.
  if (std::strncmp(cursor, "I64", 3) == 0) {
    spec.length = ConversionSpec::kLongLong;
    cursor += 3;
  } else if (std::strncmp(cursor, "I32", 3) == 0) {
    cursor += 3;
  } else if (std::strncmp(cursor, "ll", 2) == 0) {
    spec.length = ConversionSpec::kLongLong;
    cursor += 2;
  } else if (*cursor == 'l') {
    spec.length = ConversionSpec::kLong;
    ++cursor;
  } else if (*cursor == 'h') {
    spec.length = ConversionSpec::kShort;
    ++cursor;
  }
  spec.conversion = *cursor;
  // Zero needs its own test because strchr also finds the terminator of its list. On failure the
  // cursor stays on the character that did not fit, and VSprintf resumes there.
  if (spec.conversion == 0 || !std::strchr("diuxXcs%eEfgG", spec.conversion)) return false;
  ++cursor;
  return true;
}

// Writes "%g" of the decimal digits (trailing zeros already removed, at least
// one digit) with the given decimal exponent of the first digit.
std::size_t LayOutG(bool negative, const char* digits, int digit_count, int exponent, int precision,
                    char* out) {
  char* write = out;
  if (negative) *write++ = '-';
  // The rule of "%g": exponent form when the exponent is below -4 or not below the precision. At
  // precision 6, the digits 123457 with exponent 6 become "1.23457e+006", while exponent 5 gives
  // "123457".
  if (exponent < -4 || exponent >= precision) {
    *write++ = digits[0];
    if (digit_count > 1) {
      *write++ = '.';
      for (int i = 1; i < digit_count; ++i) *write++ = digits[i];
    }
    *write++ = 'e';
    *write++ = exponent < 0 ? '-' : '+';
    // Three digits hold any exponent of a double and match what WidenExponent produces, so both
    // routes through FormatG look alike.
    int magnitude = exponent < 0 ? -exponent : exponent;
    *write++ = static_cast<char>('0' + magnitude / 100);
    *write++ = static_cast<char>('0' + magnitude / 10 % 10);
    *write++ = static_cast<char>('0' + magnitude % 10);
  } else if (exponent < 0) {
    *write++ = '0';
    *write++ = '.';
    // Zeros between the point and the first digit: "15" with exponent -3 gets two of them and
    // becomes "0.0015".
    for (int i = -1; i > exponent; --i) *write++ = '0';
    for (int i = 0; i < digit_count; ++i) *write++ = digits[i];
  } else {
    // Zeros removed from the end of the digits come back where the whole part needs them: "12"
    // with exponent 3 gives "1200". "125" with exponent 1 gives "12.5".
    for (int i = 0; i <= exponent; ++i) *write++ = i < digit_count ? digits[i] : '0';
    if (digit_count > exponent + 1) {
      *write++ = '.';
      for (int i = exponent + 1; i < digit_count; ++i) *write++ = digits[i];
    }
  }
  return static_cast<std::size_t>(write - out);
}

using Wide = unsigned __int128;

// The two characters of a number n from 0 to 99 start at 2 * n.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

static_assert(std::endian::native == std::endian::little,
              "the packed digits are stored lowest byte first");

// The eight decimal digits of value (below 10^8), one a byte, the first digit
// in the lowest byte: two halves of four digits, then pairs, then single
// digits, each step dividing every lane at once by a multiply and a shift
// (exact for the lanes' ranges: below 10^4 by 100, below 100 by 10).
inline std::uint64_t EightDigitBytes(std::uint32_t value) {
  const std::uint64_t halves = value / 10000 | std::uint64_t{value % 10000} << 32;
  const std::uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007Full;
  const std::uint64_t pairs = hundreds | (halves - hundreds * 100) << 16;
  const std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000Full;
  return tens | (pairs - tens * 10) << 8;
}

// "e+005", "e-308": the five characters of every exponent a double's "%g" can
// show, from 10^-330 to 10^330, each in the low bytes of a word.
constexpr int kExponentTextOffset = 330;
constexpr std::array<std::uint64_t, 2 * kExponentTextOffset + 1> MakeExponentTexts() {
  std::array<std::uint64_t, 2 * kExponentTextOffset + 1> texts{};
  for (int exponent = -kExponentTextOffset; exponent <= kExponentTextOffset; ++exponent) {
    const int magnitude = exponent < 0 ? -exponent : exponent;
    const char characters[5] = {
        'e', exponent < 0 ? '-' : '+', static_cast<char>('0' + magnitude / 100),
        static_cast<char>('0' + magnitude / 10 % 10), static_cast<char>('0' + magnitude % 10)};
    std::uint64_t text = 0;
    for (int i = 4; i >= 0; --i) text = text << 8 | static_cast<unsigned char>(characters[i]);
    texts[exponent + kExponentTextOffset] = text;
  }
  return texts;
}
constexpr std::array<std::uint64_t, 2 * kExponentTextOffset + 1> kExponentTexts =
    MakeExponentTexts();

// LayOutG for at most eight digits held as characters in text, the first in
// its lowest byte and '0' in every byte from count on. Writes eight bytes at a
// time, so out needs room for 16 bytes past what it receives.
inline std::size_t LayOutPacked(bool negative, std::uint64_t text, int count, int exponent,
                                int precision, char* out) {
  char* write = out;
  *write = '-';
  write += negative;
  if (exponent < -4 || exponent >= precision) {
    *write = static_cast<char>(text);
    write[1] = '.';
    const std::uint64_t rest = text >> 8;
    std::memcpy(write + 2, &rest, sizeof rest);
    write += count > 1 ? count + 1 : 1;
    std::memcpy(write, &kExponentTexts[exponent + kExponentTextOffset], 8);
    write += 5;
  } else if (exponent < 0) {
    std::memcpy(write, "0.000000", 8);
    write += 1 - exponent;  // "0." and the zeros after the point
    std::memcpy(write, &text, sizeof text);
    write += count;
  } else {
    // the places of the whole part beyond count are '0' already
    std::memcpy(write, &text, sizeof text);
    const int whole_digits = exponent + 1;
    if (count > whole_digits) {
      write[whole_digits] = '.';
      const std::uint64_t rest = text >> (8 * whole_digits);
      std::memcpy(write + whole_digits + 1, &rest, sizeof rest);
      write += count + 1;
    } else {
      write += whole_digits;
    }
  }
  return static_cast<std::size_t>(write - out);
}

// The index is the power. The last entry is the largest power of ten that fits 64 bits, hence the
// limit of 19 on the scale in ScaleExactly.
constexpr std::uint64_t kPowersOfTen[20] = {1ull,
                                            10ull,
                                            100ull,
                                            1000ull,
                                            10000ull,
                                            100000ull,
                                            1000000ull,
                                            10000000ull,
                                            100000000ull,
                                            1000000000ull,
                                            10000000000ull,
                                            100000000000ull,
                                            1000000000000ull,
                                            10000000000000ull,
                                            100000000000000ull,
                                            1000000000000000ull,
                                            10000000000000000ull,
                                            100000000000000000ull,
                                            1000000000000000000ull,
                                            10000000000000000000ull};

// The value mantissa * 2^binaryExponent times 10^scale as a whole part and the
// rounding it needs: 1 above one half, 0 at exactly one half, -1 below. False
// when the numbers involved do not fit 128 bits.
bool ScaleExactly(std::uint64_t mantissa, int binary_exponent, int scale, Wide* whole,
                  int* above_half) {
  // The scaled value is kept as the fraction numerator / denominator. A positive scale multiplies
  // the numerator and a negative one the denominator, so nothing is rounded before the final
  // division.
  Wide numerator = mantissa;
  Wide denominator = 1;
  if (scale >= 0) {
    if (scale > 19) return false;
    numerator *= kPowersOfTen[scale];  // below 2^117
  } else {
    if (-scale > 19) return false;
    denominator = kPowersOfTen[-scale];
  }
  if (binary_exponent >= 0) {
    // mantissa * 10^scale is below 2^117, a bare mantissa below 2^53
    if (binary_exponent > (scale >= 0 ? 10 : 74)) return false;
    // The limits above keep the result below 2^127.
    numerator <<= binary_exponent;
  } else {
    int shift = -binary_exponent;
    // Without a power of ten below the line the divisor is a power of two, so a shift and a mask
    // replace the division. Numerator 5 with shift 1 gives whole 2 and remainder 1, which equals
    // half: an exact tie.
    if (denominator == 1) {
      if (shift > 126) return false;
      Wide mask = (Wide{1} << shift) - 1;
      Wide remainder = numerator & mask;
      Wide half = Wide{1} << (shift - 1);
      *whole = numerator >> shift;
      *above_half = remainder > half ? 1 : remainder == half ? 0 : -1;
      return true;
    }
    // The power of ten is below 2^64, so 63 more bits keep the denominator under 2^127.
    if (shift > 63) return false;
    denominator <<= shift;  // below 2^127
  }
  Wide remainder;
  if ((numerator >> 64) == 0 && (denominator >> 64) == 0) {  // a 64-bit division is far cheaper
    auto narrow = static_cast<std::uint64_t>(numerator);
    auto divisor = static_cast<std::uint64_t>(denominator);
    *whole = narrow / divisor;
    remainder = narrow % divisor;
  } else {
    *whole = numerator / denominator;
    remainder = numerator % denominator;
  }
  // The remainder is less than the denominator and so below 2^127; doubling it cannot overflow.
  Wide twice = remainder * 2;
  *above_half = twice > denominator ? 1 : twice == denominator ? 0 : -1;
  return true;
}

constexpr double kDoublePowersOfTen[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                           1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// What ScaleExactly finds, from one rounded multiplication or division where
// that settles it: 10^|scale| is exact up to 10^22, so the scaled value is off
// by at most half a unit in its last place, far below one unit of the short
// whole numbers asked for here. Only a fraction within that error of 0, 0.5
// or 1 leaves the answer open; those (and every other case) go to ScaleExactly.
bool ScaleQuickly(double value, int scale, Wide* whole, int* above_half) {
  if (scale > 22 || scale < -22) return false;
  const double magnitude = std::fabs(value);
  const double scaled =
      scale >= 0 ? magnitude * kDoublePowersOfTen[scale] : magnitude / kDoublePowersOfTen[-scale];
  if (!(scaled < 1e10)) return false;
  const double floor_part = std::floor(scaled);
  const double fraction = scaled - floor_part;  // exact below 2^52
  const double error = scaled * 0x1p-51;
  if (fraction <= error || fraction >= 1.0 - error || std::fabs(fraction - 0.5) <= error)
    return false;
  *whole = static_cast<Wide>(static_cast<std::uint64_t>(floor_part));
  *above_half = fraction > 0.5 ? 1 : -1;
  return true;
}

// 10^-48 to 10^48, each the double nearest it (the compiler rounds the
// literals correctly), for FormatGQuickly.
constexpr int kScaleOffset = 48;
constexpr double kScalePowers[2 * kScaleOffset + 1] = {
    1e-48, 1e-47, 1e-46, 1e-45, 1e-44, 1e-43, 1e-42, 1e-41, 1e-40, 1e-39, 1e-38, 1e-37, 1e-36,
    1e-35, 1e-34, 1e-33, 1e-32, 1e-31, 1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23,
    1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10,
    1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,
    1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,
    1e17,  1e18,  1e19,  1e20,  1e21,  1e22,  1e23,  1e24,  1e25,  1e26,  1e27,  1e28,  1e29,
    1e30,  1e31,  1e32,  1e33,  1e34,  1e35,  1e36,  1e37,  1e38,  1e39,  1e40,  1e41,  1e42,
    1e43,  1e44,  1e45,  1e46,  1e47,  1e48};

// The digits of "%.<precision>g" found without exact arithmetic: the text of
// the significant digits (the first in the lowest byte, '0' in every byte from
// count on), their count without trailing zeros, and the decimal exponent.
struct QuickDigits {
  std::uint64_t text;
  int count;
  int exponent;
};

// The binades FindDigitsQuickly takes: 2^-130 to 2^130.
constexpr int kQuickBinadeOffset = 130;

// For six digits, one row per binade of the powers of ten FindDigitsQuickly
// uses: with e = floor(log10(2^binary)), the one the magnitude is compared
// with (10^(e + 1)) and the scalings to six digits at e and at e + 1.
struct SixDigitScales {
  double next_decade;
  double at_exponent;
  double at_next;
};
constexpr std::array<SixDigitScales, 2 * kQuickBinadeOffset + 1> MakeSixDigitScales() {
  std::array<SixDigitScales, 2 * kQuickBinadeOffset + 1> rows{};
  for (int binary = -kQuickBinadeOffset; binary <= kQuickBinadeOffset; ++binary) {
    const int exponent = (binary * 78913) >> 18;
    rows[binary + kQuickBinadeOffset] = {kScalePowers[kScaleOffset + exponent + 1],
                                         kScalePowers[kScaleOffset + 5 - exponent],
                                         kScalePowers[kScaleOffset + 4 - exponent]};
  }
  return rows;
}
constexpr std::array<SixDigitScales, 2 * kQuickBinadeOffset + 1> kSixDigitScales =
    MakeSixDigitScales();

// Three decimal digits of each number below 1000, one a byte, the first in the
// lowest: six digits are two look-ups.
constexpr std::array<std::uint32_t, 1000> MakeThreeDigits() {
  std::array<std::uint32_t, 1000> digits{};
  for (std::uint32_t i = 0; i < 1000; ++i)
    digits[i] = i / 100 | (i / 10 % 10) << 8 | (i % 10) << 16;
  return digits;
}
constexpr std::array<std::uint32_t, 1000> kThreeDigits = MakeThreeDigits();

// "%.<precision>g" of a normal value of magnitude about 10^-39 to 10^39 at
// precision 1 to 8, from one multiplication: the magnitude times the double
// nearest 10^scale is within two roundings, a relative 2^-52, of the exact
// scaled value, which lies below 10^8; so the rounded whole part is the exact
// one unless the fraction is within that error of one half, and those values
// (and any whose scaled value falls outside the precision's digits, where the
// decimal exponent was misjudged at a power of ten) return false for the exact
// path. A scaled value a hair across 10^precision or 10^(precision - 1) from
// the exact one rounds to the same digits at either exponent.
inline bool FindDigitsQuickly(double value, std::uint64_t bits, int precision, QuickDigits* found) {
  const int binary = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
  if (static_cast<unsigned>(binary + kQuickBinadeOffset) > 2u * kQuickBinadeOffset) return false;
  const double magnitude = std::fabs(value);
  // floor(log10(2^binary)), then one more where the magnitude reaches the next
  // power of ten: the binade [2^binary, 2^(binary + 1)) spans less than one decade
  int exponent = (binary * 78913) >> 18;
  double scaled;
  if (precision == 6) {
    // The binade's row holds both scalings, so the multiplications need not
    // wait for the comparison that chooses between them.
    const SixDigitScales& row = kSixDigitScales[binary + kQuickBinadeOffset];
    const bool next_decade = magnitude >= row.next_decade;
    const double at_exponent = magnitude * row.at_exponent;
    const double at_next = magnitude * row.at_next;
    exponent += next_decade;
    scaled = next_decade ? at_next : at_exponent;
  } else {
    exponent += magnitude >= kScalePowers[kScaleOffset + exponent + 1];
    scaled = magnitude * kScalePowers[kScaleOffset + precision - 1 - exponent];
  }
  const double top = kScalePowers[kScaleOffset + precision];
  // the exponent is right or off by one, so scaled lies below 10^(precision + 1)
  const auto floor_part = static_cast<std::uint32_t>(scaled);
  const auto lowest = static_cast<std::uint32_t>(kPowersOfTen[precision - 1]);
  if (floor_part - lowest >= static_cast<std::uint32_t>(kPowersOfTen[precision]) - lowest)
    return false;
  const double fraction = scaled - static_cast<double>(floor_part);  // exact below 2^52
  if (std::fabs(fraction - 0.5) <= top * 0x1p-50) return false;
  std::uint32_t whole = floor_part + (fraction > 0.5 ? 1u : 0u);
  if (whole == static_cast<std::uint32_t>(kPowersOfTen[precision])) {  // 9.99999|6 became 10.0000
    whole = static_cast<std::uint32_t>(kPowersOfTen[precision - 1]);
    ++exponent;
  }
  std::uint64_t digits;
  if (precision <= 6) {
    // as six digits: those beyond the precision are zeros and drop out
    const std::uint32_t six = whole * static_cast<std::uint32_t>(kPowersOfTen[6 - precision]);
    const std::uint32_t high = six / 1000;
    digits = kThreeDigits[high] | std::uint64_t{kThreeDigits[six - high * 1000]} << 24;
  } else {
    digits = EightDigitBytes(whole) >> (8 * (8 - precision));
  }
  // digits is not 0 (its first digit is not); its zero bytes at the top are
  // the trailing zeros and the places beyond the precision
  found->count = (63 - std::countl_zero(digits)) / 8 + 1;
  found->text = digits + 0x3030303030303030ull;
  found->exponent = exponent;
  return true;
}

std::size_t FormatGQuickly(double value, int precision, char* out) {
  QuickDigits found;
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  if (!FindDigitsQuickly(value, bits, precision, &found)) return 0;
  return LayOutPacked(std::signbit(value), found.text, found.count, found.exponent, precision, out);
}

// "%.<precision>g" of a normal value by exact integer arithmetic on its binary
// mantissa: the value scaled to precision digits, rounded half to even as the C
// library rounds. Returns 0 where the numbers do not fit 128 bits.
std::size_t FormatGExactly(double value, int precision, char* out) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  bool negative = bits >> 63;
  int biased = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t mantissa = (bits & ((1ull << 52) - 1)) | (1ull << 52);
  int binary_exponent = biased - 1075;
  // floor(log10(value)) or one less: log2(value) from below as the binary
  // power plus the fraction bits (log2(1 + f) >= f), in units of 2^-20, times
  // log10(2) from below (78913 / 2^18) or, for negative logarithms, from above
  // (78914 / 2^18).
  std::int64_t log2_value =
      (std::int64_t{biased - 1023} << 20) + static_cast<std::int64_t>((bits >> 32) & 0xFFFFF);
  int exponent = static_cast<int>((log2_value * (log2_value >= 0 ? 78913 : 78914)) >> 38);
  Wide whole = 0;
  int above_half = 0;
  const Wide lowest = kPowersOfTen[precision - 1];
  const Wide limit = kPowersOfTen[precision];
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int scale = precision - 1 - exponent;
    if (!ScaleQuickly(value, scale, &whole, &above_half) &&
        !ScaleExactly(mantissa, binary_exponent, scale, &whole, &above_half))
      return 0;
    if (whole >= limit) {
      ++exponent;
      continue;
    }
    break;
  }
  if (whole < lowest || whole >= limit) return 0;
  if (above_half > 0 || (above_half == 0 && (whole & 1))) ++whole;
  if (whole == limit) {  // 9.99999|5 became 10.0000
    whole = lowest;
    ++exponent;
  }
  if (precision <= 8) {
    const std::uint64_t digits =
        EightDigitBytes(static_cast<std::uint32_t>(whole)) >> (8 * (8 - precision));
    // digits is not 0 (its first digit is not); its zero bytes at the top are
    // the trailing zeros and the places beyond the precision
    const int count = 8 - std::countl_zero(digits) / 8;
    return LayOutPacked(negative, digits + 0x3030303030303030ull, count, exponent, precision, out);
  }
  // trailing zeros go before the digits are written
  std::uint64_t rest = static_cast<std::uint64_t>(whole);
  int digit_count = precision;
  while (digit_count > 1 && rest % 10 == 0) {
    rest /= 10;
    --digit_count;
  }
  char digits[20];
  int i = digit_count;
  for (; i >= 2; i -= 2) {  // two digits a step
    std::memcpy(digits + i - 2, kDigitPairs + 2 * (rest % 100), 2);
    rest /= 100;
  }
  if (i == 1) digits[0] = static_cast<char>('0' + rest);
  return LayOutG(negative, digits, digit_count, exponent, precision, out);
}

}  // namespace

std::size_t FormatG(double value, int precision, char* out) {
  if (!std::isfinite(value)) {
    const char* text = NonFiniteText(value);
    std::size_t length = std::strlen(text);
    std::memcpy(out, text, length + 1);
    return length;
  }
  if (precision < 0) precision = 6;
  if (precision == 0) precision = 1;
  if (precision > 17) precision = 17;  // beyond 17 digits a double holds nothing more
  std::size_t length = 0;
  if (value == 0) {
    length = LayOutG(std::signbit(value), "0", 1, 0, precision, out);
  } else if (std::fpclassify(value) == FP_NORMAL) {
    if (precision <= 8) length = FormatGQuickly(value, precision, out);
    if (length == 0) length = FormatGExactly(value, precision, out);
  }
  if (length == 0) {
    auto [end, error] = std::to_chars(out, out + kFormatGBufferSize - 3, value,
                                      std::chars_format::general, precision);
    length = WidenExponent(out, static_cast<std::size_t>(end - out));
  }
  out[length] = '\0';
  return length;
}

namespace {

// One number of FormatGListAt: the quick path and the layout, or FormatG.
template <int kPrecision>
inline char* FormatGListOne(double value, std::uint64_t bits, char separator, char* write) {
  QuickDigits found;
  if (FindDigitsQuickly(value, bits, kPrecision, &found))
    write += LayOutPacked(std::signbit(value), found.text, found.count, found.exponent, kPrecision,
                          write);
  else
    write += FormatG(value, kPrecision, write);
  *write++ = separator;
  return write;
}

// FormatGList's loop at one precision, which the quick path and the layout are
// compiled for. The digits of two numbers are found before any of them is
// laid out: a layout's branch the processor guessed wrong then throws away no
// digit work of the next numbers, whose chains were already under way.
template <int kPrecision>
std::size_t FormatGListAt(const double* values, std::size_t count, char separator, char* out) {
  constexpr std::size_t kGroup = 2;
  char* write = out;
  std::size_t i = 0;
  for (; i + kGroup <= count; i += kGroup) {
    QuickDigits found[kGroup];
    bool quick[kGroup];
    // the bits come from memory, not from the register the value is loaded
    // into: the binade's row is found a move sooner
    std::uint64_t bits[kGroup];
    std::memcpy(bits, values + i, sizeof bits);
    for (std::size_t k = 0; k < kGroup; ++k)
      quick[k] = FindDigitsQuickly(values[i + k], bits[k], kPrecision, &found[k]);
    for (std::size_t k = 0; k < kGroup; ++k) {
      if (quick[k])
        write += LayOutPacked(bits[k] >> 63, found[k].text, found[k].count, found[k].exponent,
                              kPrecision, write);
      else
        write += FormatG(values[i + k], kPrecision, write);
      *write++ = separator;
    }
  }
  for (; i < count; ++i) {
    std::uint64_t bits;
    std::memcpy(&bits, values + i, sizeof bits);
    write = FormatGListOne<kPrecision>(values[i], bits, separator, write);
  }
  return static_cast<std::size_t>(write - out);
}

}  // namespace

std::size_t FormatGList(const double* values, std::size_t count, int precision, char separator,
                        char* out) {
  // "%g" of the matrices and lists: the one precision worth a loop of its own
  if (precision == 6) return FormatGListAt<6>(values, count, separator, out);
  char* write = out;
  for (std::size_t i = 0; i < count; ++i) {
    write += FormatG(values[i], precision, write);
    *write++ = separator;
  }
  return static_cast<std::size_t>(write - out);
}

void AppendG(std::string& text, double value, int precision) {
  char buffer[kFormatGBufferSize];
  text.append(buffer, FormatG(value, precision, buffer));
}

std::string VSprintf(const char* format, va_list incoming) {
  va_list args;
  // Reading from a copy leaves the caller's list where it was.
  va_copy(args, incoming);
  std::string out;
  const char* cursor = format;
  while (*cursor) {
    const char* percent = std::strchr(cursor, '%');
    if (percent == nullptr) {
      out.append(cursor);
      break;
    }
    out.append(cursor, percent);
    const char* spec_start = percent + 1;
    cursor = spec_start;
    ConversionSpec spec;
    if (!ReadSpec(cursor, args, spec)) {  // not a conversion: keep it as written
      // "%5y" puts out "%5" here, and the loop then copies the 'y' as ordinary text.
      out.append(percent, cursor);
      continue;
    }
    switch (spec.conversion) {
      // Flags and width are read but have no effect here: "%5%" gives a single '%'.
      case '%':
        out += '%';
        break;
      case 'c':
        AppendPadded(out, std::string(1, static_cast<char>(va_arg(args, int))), spec, false);
        break;
      case 's': {
        const char* text = va_arg(args, const char*);
        // A null pointer prints as "(null)". The length is found by looking for the zero byte, so
        // the text must have one even when a precision cuts it shorter.
        std::string_view view = text ? text : "(null)";
        if (spec.precision >= 0 && view.size() > static_cast<std::size_t>(spec.precision))
          view = view.substr(0, static_cast<std::size_t>(spec.precision));
        AppendPadded(out, view, spec, false);
        break;
      }
      case 'e':
      case 'E':
      case 'f':
      case 'g':
      case 'G':
        // A float argument has been promoted to double by the call, so one type serves all five
        // conversions.
        AppendFloating(out, spec, va_arg(args, double));
        break;
      // What remains of the conversions ReadSpec accepts is d, i, u, x and X.
      default:
        AppendInteger(out, spec, args);
        break;
    }
  }
  va_end(args);
  return out;
}

std::string Sprintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string out = VSprintf(format, args);
  va_end(args);
  return out;
}

}  // namespace crt
