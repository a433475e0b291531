#include "platform/crt/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>
#include <algorithm>

namespace crt {
namespace {

// Widens the exponent that printf or to_chars wrote ("e+05") to the runtime's
// three digits ("e+005"). text holds length characters and room for two more.
std::size_t WidenExponent(char* text, std::size_t length) {
  char* mark = static_cast<char*>(std::memchr(text, 'e', length));
  if (mark == nullptr) mark = static_cast<char*>(std::memchr(text, 'E', length));
  if (mark == nullptr) return length;
  char* digits = mark + 2;  // past the sign, which printf always writes
  std::size_t digitCount = static_cast<std::size_t>(text + length - digits);
  if (digitCount >= 3) return length;
  std::size_t pad = 3 - digitCount;
  std::memmove(digits + pad, digits, digitCount);
  std::memset(digits, '0', pad);
  return length + pad;
}

const char* NonFiniteText(double value) {
  if (std::isnan(value)) return kNotANumberText;
  return value > 0 ? kPositiveInfinityText : kNegativeInfinityText;
}

struct ConversionSpec {
  std::string flags;
  int width = -1;
  int precision = -1;
  enum Length { kDefault, kShort, kLong, kLongLong } length = kDefault;
  char conversion = 0;
};

// Pads text to the spec's width the way printf would, '0' padding after the sign.
void AppendPadded(std::string& out, std::string_view text, const ConversionSpec& spec,
                  bool numeric) {
  std::size_t width = spec.width > 0 ? static_cast<std::size_t>(spec.width) : 0;
  if (text.size() >= width) {
    out.append(text);
    return;
  }
  std::size_t pad = width - text.size();
  if (spec.flags.find('-') != std::string::npos) {
    out.append(text);
    out.append(pad, ' ');
  } else if (numeric && spec.flags.find('0') != std::string::npos) {
    std::size_t signLength = (!text.empty() && (text[0] == '-' || text[0] == '+' || text[0] == ' '));
    out.append(text.substr(0, signLength));
    out.append(pad, '0');
    out.append(text.substr(signLength));
  } else {
    out.append(pad, ' ');
    out.append(text);
  }
}

// Builds the C library's own spec without width, so the exponent can be widened
// before padding.
std::string LibrarySpec(const ConversionSpec& spec, const char* lengthText) {
  std::string text = "%";
  for (char flag : spec.flags)
    if (flag != '-' && flag != '0') text += flag;
  if (spec.precision >= 0) {
    text += '.';
    text += std::to_string(spec.precision);
  }
  text += lengthText;
  text += spec.conversion;
  return text;
}

void AppendFloating(std::string& out, const ConversionSpec& spec, double value) {
  if (!std::isfinite(value)) {
    AppendPadded(out, NonFiniteText(value), spec, false);
    return;
  }
  char buffer[512];
  int length = std::snprintf(buffer, sizeof buffer - 2, LibrarySpec(spec, "").c_str(), value);
  std::string text;
  if (length >= 0 && static_cast<std::size_t>(length) < sizeof buffer - 2) {
    text.assign(buffer, WidenExponent(buffer, static_cast<std::size_t>(length)));
  } else {  // "%f" of a huge value: no exponent to widen
    std::vector<char> big(static_cast<std::size_t>(length) + 1);
    std::snprintf(big.data(), big.size(), LibrarySpec(spec, "").c_str(), value);
    text.assign(big.data(), static_cast<std::size_t>(length));
  }
  AppendPadded(out, text, spec, true);
}

void AppendInteger(std::string& out, const ConversionSpec& spec, va_list& args) {
  bool isSigned = spec.conversion == 'd' || spec.conversion == 'i';
  char buffer[96];
  std::string libSpec = LibrarySpec(spec, "ll");
  if (isSigned) {
    long long value;
    switch (spec.length) {
      case ConversionSpec::kLongLong: value = va_arg(args, long long); break;
      case ConversionSpec::kLong: value = va_arg(args, long); break;
      case ConversionSpec::kShort: value = static_cast<short>(va_arg(args, int)); break;
      default: value = va_arg(args, int); break;
    }
    std::snprintf(buffer, sizeof buffer, libSpec.c_str(), value);
  } else {
    unsigned long long value;
    switch (spec.length) {
      case ConversionSpec::kLongLong: value = va_arg(args, unsigned long long); break;
      case ConversionSpec::kLong: value = va_arg(args, unsigned long); break;
      case ConversionSpec::kShort:
        value = static_cast<unsigned short>(va_arg(args, unsigned int));
        break;
      default: value = va_arg(args, unsigned int); break;
    }
    std::snprintf(buffer, sizeof buffer, libSpec.c_str(), value);
  }
  AppendPadded(out, buffer, spec, spec.precision < 0);
}

// Reads one conversion spec after its '%'; returns false for an unknown one.
bool ReadSpec(const char*& cursor, va_list& args, ConversionSpec& spec) {
  while (*cursor && std::strchr("-+ 0#", *cursor)) spec.flags += *cursor++;
  if (*cursor == '*') {
    spec.width = va_arg(args, int);
    if (spec.width < 0) {
      spec.flags += '-';
      spec.width = -spec.width;
    }
    ++cursor;
  } else {
    while (*cursor >= '0' && *cursor <= '9') spec.width = std::max(spec.width, 0) * 10 + (*cursor++ - '0');
  }
  if (*cursor == '.') {
    ++cursor;
    spec.precision = 0;
    if (*cursor == '*') {
      spec.precision = va_arg(args, int);
      ++cursor;
    } else {
      while (*cursor >= '0' && *cursor <= '9') spec.precision = spec.precision * 10 + (*cursor++ - '0');
    }
  }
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
  if (spec.conversion == 0 || !std::strchr("diuxXcs%eEfgG", spec.conversion)) return false;
  ++cursor;
  return true;
}

// "%.<precision>g" laid out from the shortest round-trip digits, which is much
// faster than rounding to a precision. For a normal value and a precision of at
// most 15, shortest digits that are no longer than the precision are exactly the
// rounded ones: the value lies within half an ulp of them, and an ulp is smaller
// than a unit in the 15th significant digit. Returns 0 where only the exact
// value can decide.
std::size_t FormatGFromShortest(double value, int precision, char* out) {
  char shortest[32];
  auto [end, error] = std::to_chars(shortest, shortest + sizeof shortest, value,
                                    std::chars_format::scientific);
  // shortest is "[-]d[.ddd]e(+|-)dd[d]"
  const char* cursor = shortest;
  bool negative = *cursor == '-';
  if (negative) ++cursor;
  char digits[20];
  int digitCount = 0;
  for (; *cursor != 'e'; ++cursor)
    if (*cursor != '.') digits[digitCount++] = *cursor;
  int exponent = 0;
  std::from_chars(cursor + 1 + (cursor[1] == '+'), end, exponent);
  if (digitCount > precision) {
    // Rounding the shortest digits gives the rounding of the value itself unless
    // they end exactly on the halfway digit: then the halfway point lies within
    // the value's rounding interval and only the exact value can tell the side.
    if (digitCount == precision + 1 && digits[precision] == '5') return 0;
    bool up = digits[precision] >= '5';
    digitCount = precision;
    if (up) {
      int i = digitCount - 1;
      while (i >= 0 && digits[i] == '9') digits[i--] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {  // 9.99 became 10.0
        digits[0] = '1';
        ++exponent;
      }
    }
  }
  while (digitCount > 1 && digits[digitCount - 1] == '0') --digitCount;

  char* write = out;
  if (negative) *write++ = '-';
  if (exponent < -4 || exponent >= precision) {
    *write++ = digits[0];
    if (digitCount > 1) {
      *write++ = '.';
      for (int i = 1; i < digitCount; ++i) *write++ = digits[i];
    }
    *write++ = 'e';
    *write++ = exponent < 0 ? '-' : '+';
    int magnitude = exponent < 0 ? -exponent : exponent;
    *write++ = static_cast<char>('0' + magnitude / 100);
    *write++ = static_cast<char>('0' + magnitude / 10 % 10);
    *write++ = static_cast<char>('0' + magnitude % 10);
  } else if (exponent < 0) {
    *write++ = '0';
    *write++ = '.';
    for (int i = -1; i > exponent; --i) *write++ = '0';
    for (int i = 0; i < digitCount; ++i) *write++ = digits[i];
  } else {
    for (int i = 0; i <= exponent; ++i) *write++ = i < digitCount ? digits[i] : '0';
    if (digitCount > exponent + 1) {
      *write++ = '.';
      for (int i = exponent + 1; i < digitCount; ++i) *write++ = digits[i];
    }
  }
  return static_cast<std::size_t>(write - out);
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
  bool normal = std::fpclassify(value) == FP_NORMAL || value == 0;
  std::size_t length = precision <= 15 && normal ? FormatGFromShortest(value, precision, out) : 0;
  if (length == 0) {
    auto [end, error] = std::to_chars(out, out + kFormatGBufferSize - 3, value,
                                      std::chars_format::general, precision);
    length = WidenExponent(out, static_cast<std::size_t>(end - out));
  }
  out[length] = '\0';
  return length;
}

void AppendG(std::string& text, double value, int precision) {
  char buffer[kFormatGBufferSize];
  text.append(buffer, FormatG(value, precision, buffer));
}

std::string VSprintf(const char* format, va_list incoming) {
  va_list args;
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
    const char* specStart = percent + 1;
    cursor = specStart;
    ConversionSpec spec;
    if (!ReadSpec(cursor, args, spec)) {  // not a conversion: keep it as written
      out.append(percent, cursor);
      continue;
    }
    switch (spec.conversion) {
      case '%': out += '%'; break;
      case 'c': AppendPadded(out, std::string(1, static_cast<char>(va_arg(args, int))), spec, false); break;
      case 's': {
        const char* text = va_arg(args, const char*);
        std::string_view view = text ? text : "(null)";
        if (spec.precision >= 0 && view.size() > static_cast<std::size_t>(spec.precision))
          view = view.substr(0, static_cast<std::size_t>(spec.precision));
        AppendPadded(out, view, spec, false);
        break;
      }
      case 'e': case 'E': case 'f': case 'g': case 'G':
        AppendFloating(out, spec, va_arg(args, double));
        break;
      default: AppendInteger(out, spec, args); break;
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
