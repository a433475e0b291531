// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/codepage.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>

// Nearly every text is plain ASCII, the same bytes in GBK and UTF-8, so each
// conversion copies ASCII runs a machine word at a time and decodes only what
// lies between them. GBK is read and written through two tables that glibc's
// CP936 converter fills once (the code page's mapping stays iconv's); UTF-8 is
// decoded here, by the same rules as glibc's decoder. Invalid bytes and
// characters a code page lacks are replaced in the same single pass, with as
// many replacements as restarting the converter after each of them would give.
namespace {

constexpr char16_t kUtf8Replacement = u'\uFFFD';
constexpr char16_t kGbkReplacement = u'\u30FB';

// ---- ASCII runs -------------------------------------------------------------

// The length of the ASCII run at the start of bytes.
std::size_t AsciiPrefix(const unsigned char* bytes, std::size_t size) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    if (word & kHighBits) break;
  }
  while (i < size && bytes[i] < 0x80) ++i;
  return i;
}

std::size_t AsciiPrefix(const char16_t* units, std::size_t size) {
  std::size_t i = 0;
  while (i < size && units[i] < 0x80) ++i;
  return i;
}

void AppendWidened(std::u16string& out, const unsigned char* bytes, std::size_t size) {
  const std::size_t start = out.size();
  out.resize(start + size);
  for (std::size_t i = 0; i < size; ++i) out[start + i] = bytes[i];
}

void AppendNarrowed(std::string& out, const char16_t* units, std::size_t size) {
  const std::size_t start = out.size();
  out.resize(start + size);
  for (std::size_t i = 0; i < size; ++i) out[start + i] = static_cast<char>(units[i]);
}

// ---- GBK through tables ------------------------------------------------------

constexpr unsigned kFirstLead = 0x81, kLastLead = 0xFE;
constexpr unsigned kFirstTrail = 0x40, kLastTrail = 0xFE;
constexpr unsigned kTrails = kLastTrail - kFirstTrail + 1;

struct GbkTables {
  std::array<char16_t, 128> single{};                                   // bytes 0x80-0xFF alone
  std::array<char16_t, (kLastLead - kFirstLead + 1) * kTrails> pair{};  // lead, trail
  std::array<std::uint16_t, 0x10000> encoded{};  // unit → 1 or 2 bytes (lead << 8 | trail)
};

// Runs iconv over pieces of a fixed size in one stream: a piece that fails is
// skipped whole, and its output stays empty. Each piece ends with a line feed
// that every code page writes as one byte or unit and that no character holds,
// so the output splits back into the pieces' results.
std::string ConvertPieces(const char* to, const char* from, const std::string& input,
                          std::size_t piece, std::size_t line_feed) {
  iconv_t handle = iconv_open(to, from);
  if (handle == reinterpret_cast<iconv_t>(-1)) return {};
  std::string out(input.size() * 2 + 16, '\0');
  char* in = const_cast<char*>(input.data());
  std::size_t in_left = input.size();
  char* cursor = out.data();
  std::size_t out_left = out.size();
  while (in_left > 0) {
    if (iconv(handle, &in, &in_left, &cursor, &out_left) != static_cast<std::size_t>(-1)) break;
    // Skip the failing piece up to its line feed, which is converted as usual
    // (or the whole piece, should the line feed itself fail).
    const std::size_t offset = static_cast<std::size_t>(in - input.data()) % piece;
    const std::size_t skip =
        offset < piece - line_feed ? piece - line_feed - offset : piece - offset;
    in += skip;
    in_left -= skip;
  }
  iconv_close(handle);
  out.resize(out.size() - out_left);
  return out;
}

void FillDecoding(GbkTables& tables) {
  // Each single byte, then each pair, followed by a line feed.
  std::string singles, pairs;
  for (unsigned byte = 0x80; byte <= 0xFF; ++byte) singles += {static_cast<char>(byte), '\n'};
  for (unsigned lead = kFirstLead; lead <= kLastLead; ++lead) {
    for (unsigned trail = kFirstTrail; trail <= kLastTrail; ++trail)
      pairs += {static_cast<char>(lead), static_cast<char>(trail), '\n'};
  }
  auto fill = [](const std::string& utf16, char16_t* table, std::size_t count) {
    std::size_t index = 0;
    const std::size_t units = utf16.size() / 2;
    char16_t pending = 0;
    for (std::size_t k = 0; k < units && index < count; ++k) {
      char16_t unit;
      std::memcpy(&unit, utf16.data() + 2 * k, 2);
      if (unit == u'\n') {
        table[index++] = pending;
        pending = 0;
      } else {
        pending = unit;
      }
    }
  };
  fill(ConvertPieces("UTF-16LE", "CP936", singles, 2, 1), tables.single.data(),
       tables.single.size());
  fill(ConvertPieces("UTF-16LE", "CP936", pairs, 3, 1), tables.pair.data(), tables.pair.size());
}

// The encoding is the decoding turned round: every character of the code page
// has one byte form in it (the tests compare each unit with iconv's encoder),
// and asking iconv for the 40,000 units it lacks would cost a restart each.
void FillEncoding(GbkTables& tables) {
  for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
    if (char16_t unit = tables.single[byte - 0x80]) tables.encoded[unit] = byte;
  }
  for (unsigned lead = kFirstLead; lead <= kLastLead; ++lead) {
    for (unsigned trail = kFirstTrail; trail <= kLastTrail; ++trail) {
      const char16_t unit = tables.pair[(lead - kFirstLead) * kTrails + (trail - kFirstTrail)];
      if (unit != 0 && tables.encoded[unit] == 0)
        tables.encoded[unit] = static_cast<std::uint16_t>(lead << 8 | trail);
    }
  }
}

// Built on the first character beyond ASCII, so a plain text never waits for
// it. (The guard of a function-local static costs one load on each later call.)
const GbkTables& Gbk() {
  static const std::unique_ptr<GbkTables> tables = [] {
    auto built = std::make_unique<GbkTables>();
    FillDecoding(*built);
    FillEncoding(*built);
    return built;
  }();
  return *tables;
}

// One character of GBK at bytes[i] (not ASCII); advances i.
char16_t DecodeGbk(const GbkTables& tables, const unsigned char* bytes, std::size_t size,
                   std::size_t& i) {
  const unsigned lead = bytes[i];
  if (lead >= kFirstLead && lead <= kLastLead && i + 1 < size) {
    const unsigned trail = bytes[i + 1];
    if (trail >= kFirstTrail && trail <= kLastTrail) {
      if (char16_t unit = tables.pair[(lead - kFirstLead) * kTrails + (trail - kFirstTrail)]) {
        i += 2;
        return unit;
      }
    }
  }
  ++i;
  const char16_t single = tables.single[lead - 0x80];
  return single ? single : kGbkReplacement;
}

// A unit from 0x80 on in GBK, or defaultChar when the code page lacks it.
void AppendGbk(const GbkTables& tables, std::string& out, char16_t unit,
               std::string_view default_char) {
  const std::uint16_t bytes = tables.encoded[unit];
  if (bytes == 0) {
    out.append(default_char);
  } else if (bytes > 0xFF) {
    out.push_back(static_cast<char>(bytes >> 8));
    out.push_back(static_cast<char>(bytes & 0xFF));
  } else {
    out.push_back(static_cast<char>(bytes));
  }
}

// ---- UTF-8 -------------------------------------------------------------------

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The code point of a complete, well-formed sequence at bytes[i] (not ASCII),
// advancing i past it; otherwise -1, advancing i by one byte. Overlong forms,
// surrogates and values beyond U+10FFFF are not well formed.
inline long DecodeUtf8(const unsigned char* bytes, std::size_t size, std::size_t& i) {
  const unsigned lead = bytes[i];
  std::size_t length = 0;
  unsigned long code = 0, minimum = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07, minimum = 0x10000;
  }
  if (length == 0 || i + length > size) {
    ++i;
    return -1;
  }
  for (std::size_t k = 1; k < length; ++k) {
    if (!IsContinuation(bytes[i + k])) {
      ++i;
      return -1;
    }
    code = code << 6 | (bytes[i + k] & 0x3F);
  }
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    ++i;
    return -1;
  }
  i += length;
  return static_cast<long>(code);
}

void AppendUtf16(std::u16string& out, long code) {
  if (code < 0) {
    out += kUtf8Replacement;
  } else if (code < 0x10000) {
    out += static_cast<char16_t>(code);
  } else {
    code -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (code >> 10));
    out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
  }
}

void AppendUtf8(std::string& out, unsigned long code) {
  if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | code >> 6));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | code >> 12));
    out.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | code >> 18));
    out.push_back(static_cast<char>(0x80 | (code >> 12 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
  }
  out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
}

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// ---- The conversions, each one pass ----------------------------------------

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

std::u16string DecodeToUtf16(UINT code_page, std::string_view text) {
  const unsigned char* bytes = Bytes(text);
  const std::size_t size = text.size();
  std::u16string out;
  out.reserve(size);
  for (std::size_t i = 0; i < size;) {
    const std::size_t run = AsciiPrefix(bytes + i, size - i);
    AppendWidened(out, bytes + i, run);
    i += run;
    if (i == size) break;
    if (code_page == CP_UTF8)
      AppendUtf16(out, DecodeUtf8(bytes, size, i));
    else
      out += DecodeGbk(Gbk(), bytes, size, i);
  }
  return out;
}

std::string EncodeFromUtf16(UINT code_page, std::u16string_view text,
                            std::string_view default_char) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t run = AsciiPrefix(text.data() + i, text.size() - i);
    AppendNarrowed(out, text.data() + i, run);
    i += run;
    if (i == text.size()) break;
    const char16_t unit = text[i++];
    if (code_page != CP_UTF8) {
      if (IsHighSurrogate(unit) || IsLowSurrogate(unit))
        out.append(default_char);  // GBK holds nothing beyond the basic plane
      else
        AppendGbk(Gbk(), out, unit, default_char);
    } else if (IsHighSurrogate(unit) && i < text.size() && IsLowSurrogate(text[i])) {
      AppendUtf8(out, 0x10000 + ((unit - 0xD800ul) << 10) + (text[i++] - 0xDC00ul));
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      out.append(default_char);
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

std::size_t MeasureInput(const void* text, int length, std::size_t unit) {
  if (length >= 0) return static_cast<std::size_t>(length);
  std::size_t count = 0;
  if (unit == 1) return std::strlen(static_cast<const char*>(text)) + 1;
  const char16_t* wide = static_cast<const char16_t*>(text);
  while (wide[count] != 0) ++count;
  return count + 1;
}

bool KnownCodePage(UINT code_page) {
  return code_page == CP_ACP || code_page == CP_GBK || code_page == CP_UTF8;
}

}  // namespace

int MultiByteToWideChar(UINT code_page, DWORD, LPCSTR text, int length, LPWSTR out, int out_size) {
  if (!KnownCodePage(code_page) || text == nullptr || out_size < 0) return 0;
  std::size_t input_length = MeasureInput(text, length, 1);
  std::u16string wide = DecodeToUtf16(code_page, {text, input_length});
  if (out_size == 0) return static_cast<int>(wide.size());
  if (wide.size() > static_cast<std::size_t>(out_size)) return 0;  // buffer too small
  std::memcpy(out, wide.data(), wide.size() * sizeof(WCHAR));
  return static_cast<int>(wide.size());
}

int WideCharToMultiByte(UINT code_page, DWORD, LPCWSTR text, int length, LPSTR out, int out_size,
                        LPCSTR default_char, BOOL* used_default_char) {
  if (!KnownCodePage(code_page) || text == nullptr || out_size < 0) return 0;
  std::size_t input_length = MeasureInput(text, length, 2);
  std::string_view replacement = default_char && code_page != CP_UTF8 ? default_char : "?";
  std::string bytes = EncodeFromUtf16(code_page, {text, input_length}, replacement);
  if (used_default_char) {
    // Only meaningful for the ANSI code page; measured by converting back.
    *used_default_char = code_page != CP_UTF8 &&
                         DecodeToUtf16(code_page, bytes) != std::u16string_view(text, input_length);
  }
  if (out_size == 0) return static_cast<int>(bytes.size());
  if (bytes.size() > static_cast<std::size_t>(out_size)) return 0;
  std::memcpy(out, bytes.data(), bytes.size());
  return static_cast<int>(bytes.size());
}

namespace win32 {

std::u16string GbkToUtf16(std::string_view gbk) {
  return DecodeToUtf16(CP_GBK, gbk);
}
std::string Utf16ToGbk(std::u16string_view text) {
  return EncodeFromUtf16(CP_GBK, text, "?");
}
std::u16string Utf8ToUtf16(std::string_view utf8) {
  return DecodeToUtf16(CP_UTF8, utf8);
}
std::string Utf16ToUtf8(std::u16string_view text) {
  return EncodeFromUtf16(CP_UTF8, text, "\xEF\xBF\xBD");
}

// The two conversions between the command line and the cores write straight
// into a buffer of the largest size they can need: GBK never takes more bytes
// than the UTF-8 it comes from, and UTF-8 at most three per GBK byte.
std::string GbkToUtf8(std::string_view gbk) {
  const unsigned char* bytes = Bytes(gbk);
  std::string out(gbk.size() * 3, '\0');
  char* cursor = out.data();
  for (std::size_t i = 0; i < gbk.size();) {
    const std::size_t run = AsciiPrefix(bytes + i, gbk.size() - i);
    std::memcpy(cursor, gbk.data() + i, run);
    cursor += run;
    i += run;
    if (i == gbk.size()) break;
    const char16_t unit = DecodeGbk(Gbk(), bytes, gbk.size(), i);
    if (unit < 0x800) {
      *cursor++ = static_cast<char>(0xC0 | unit >> 6);
    } else {
      *cursor++ = static_cast<char>(0xE0 | unit >> 12);
      *cursor++ = static_cast<char>(0x80 | (unit >> 6 & 0x3F));
    }
    *cursor++ = static_cast<char>(0x80 | (unit & 0x3F));
  }
  out.resize(static_cast<std::size_t>(cursor - out.data()));
  return out;
}

std::string Utf8ToGbk(std::string_view utf8) {
  const unsigned char* bytes = Bytes(utf8);
  std::string out(utf8.size(), '\0');
  char* cursor = out.data();
  const GbkTables* tables = nullptr;  // fetched at the first character beyond ASCII
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t run = AsciiPrefix(bytes + i, utf8.size() - i);
    std::memcpy(cursor, utf8.data() + i, run);
    cursor += run;
    i += run;
    if (i == utf8.size()) break;
    if (tables == nullptr) tables = &Gbk();
    const long code = DecodeUtf8(bytes, utf8.size(), i);
    if (code >= 0x10000) {  // its two UTF-16 units, neither of them in GBK
      *cursor++ = '?';
      *cursor++ = '?';
      continue;
    }
    const std::uint16_t gbk = tables->encoded[code < 0 ? kUtf8Replacement : code];
    if (gbk == 0) {
      *cursor++ = '?';
    } else if (gbk > 0xFF) {
      *cursor++ = static_cast<char>(gbk >> 8);
      *cursor++ = static_cast<char>(gbk & 0xFF);
    } else {
      *cursor++ = static_cast<char>(gbk);
    }
  }
  out.resize(static_cast<std::size_t>(cursor - out.data()));
  return out;
}

}  // namespace win32
