#include "platform/win32/codepage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace {

const char* IconvName(UINT codePage) {
  switch (codePage) {
    case CP_ACP:
    case CP_GBK:
      return "CP936";
    case CP_UTF8:
      return "UTF-8";
    default:
      return nullptr;
  }
}

// One iconv descriptor per direction and code page, opened on first use.
// iconv descriptors keep shift state, so each use is serialised.
class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
  ~Converter() {
    if (valid()) iconv_close(handle_);
  }
  bool valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

  // Converts input and appends it to out; where a unit cannot be converted,
  // appends replacement and skips skipOnError bytes of input.
  void Run(std::string_view input, std::string_view replacement, std::size_t skipOnError,
           std::string& out) {
    std::lock_guard<std::mutex> lock(mutex_);
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char buffer[1024];
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0) {
      char* outCursor = buffer;
      std::size_t outLeft = sizeof buffer;
      std::size_t result = iconv(handle_, &in, &inLeft, &outCursor, &outLeft);
      out.append(buffer, static_cast<std::size_t>(outCursor - buffer));
      if (result != static_cast<std::size_t>(-1)) continue;
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL (a character cut off at the end)
      out.append(replacement);
      std::size_t skip = std::min(skipOnError, inLeft);
      in += skip;
      inLeft -= skip;
    }
  }

 private:
  iconv_t handle_;
  std::mutex mutex_;
};

std::string_view AsBytes(std::u16string_view text) {
  return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)};
}

std::u16string FromBytes(const std::string& bytes) {
  std::u16string text(bytes.size() / 2, u'\0');
  std::memcpy(text.data(), bytes.data(), text.size() * 2);
  return text;
}

Converter& ToUtf16(UINT codePage) {
  static Converter fromGbk("UTF-16LE", "CP936");
  static Converter fromUtf8("UTF-16LE", "UTF-8");
  return codePage == CP_UTF8 ? fromUtf8 : fromGbk;
}

Converter& FromUtf16(UINT codePage) {
  static Converter toGbk("CP936", "UTF-16LE");
  static Converter toUtf8("UTF-8", "UTF-16LE");
  return codePage == CP_UTF8 ? toUtf8 : toGbk;
}

// Appends the characters below 0x80 from position i on to out; answers the
// position of the first character it did not copy.
template <typename Text, typename Out>
std::size_t CopyPlainRun(const Text& text, std::size_t i, Out& out) {
  const std::size_t start = out.size();
  out.resize(start + (text.size() - i));
  auto* copy = out.data() + start;
  std::size_t n = 0;
  for (; i + n < text.size(); ++n) {
    const auto unit = static_cast<std::uint16_t>(text[i + n]);
    if (unit >= 0x80) break;
    copy[n] = static_cast<typename Out::value_type>(unit);
  }
  out.resize(start + n);
  return i + n;
}

// Both code pages write the characters below 0x80 as the single byte of the
// same value, and numbers, the bulk of the program's long texts, are nothing
// else; such characters are copied, and only the runs between them go
// through iconv. A byte below 0x40 is never the second byte of a GBK character
// nor part of a UTF-8 sequence, so a run handed to iconv ends before the next
// one, where iconv reading the whole text would begin a character too.
std::u16string DecodeToUtf16(UINT codePage, std::string_view bytes) {
  static const char16_t kUtf8Replacement = u'\uFFFD';
  static const char16_t kGbkReplacement = u'\u30FB';
  char16_t replacement = codePage == CP_UTF8 ? kUtf8Replacement : kGbkReplacement;
  std::u16string utf16;
  utf16.reserve(bytes.size());
  std::string converted;
  for (std::size_t i = 0; i < bytes.size();) {
    i = CopyPlainRun(bytes, i, utf16);
    if (i == bytes.size()) break;
    std::size_t end = i + 1;
    while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) >= 0x40) ++end;
    converted.clear();
    ToUtf16(codePage).Run(bytes.substr(i, end - i), AsBytes({&replacement, 1}), 1, converted);
    utf16 += FromBytes(converted);
    i = end;
  }
  return utf16;
}

std::string EncodeFromUtf16(UINT codePage, std::u16string_view text, std::string_view defaultChar) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    i = CopyPlainRun(text, i, out);
    if (i == text.size()) break;
    std::size_t end = i + 1;
    while (end < text.size() && text[end] >= 0x80) ++end;
    // Skip a whole UTF-16 unit on error; a lone surrogate is one unit too.
    FromUtf16(codePage).Run(AsBytes(text.substr(i, end - i)), defaultChar, 2, out);
    i = end;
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

}  // namespace

int MultiByteToWideChar(UINT codePage, DWORD, LPCSTR text, int length, LPWSTR out, int outSize) {
  if (IconvName(codePage) == nullptr || text == nullptr || outSize < 0) return 0;
  std::size_t inputLength = MeasureInput(text, length, 1);
  std::u16string wide = DecodeToUtf16(codePage, {text, inputLength});
  if (outSize == 0) return static_cast<int>(wide.size());
  if (wide.size() > static_cast<std::size_t>(outSize)) return 0;  // buffer too small
  std::memcpy(out, wide.data(), wide.size() * sizeof(WCHAR));
  return static_cast<int>(wide.size());
}

int WideCharToMultiByte(UINT codePage, DWORD, LPCWSTR text, int length, LPSTR out, int outSize,
                        LPCSTR defaultChar, BOOL* usedDefaultChar) {
  if (IconvName(codePage) == nullptr || text == nullptr || outSize < 0) return 0;
  std::size_t inputLength = MeasureInput(text, length, 2);
  std::string_view replacement = defaultChar && codePage != CP_UTF8 ? defaultChar : "?";
  std::string bytes = EncodeFromUtf16(codePage, {text, inputLength}, replacement);
  if (usedDefaultChar) {
    // Only meaningful for the ANSI code page; measured by converting back.
    *usedDefaultChar = codePage != CP_UTF8 &&
                       DecodeToUtf16(codePage, bytes) != std::u16string_view(text, inputLength);
  }
  if (outSize == 0) return static_cast<int>(bytes.size());
  if (bytes.size() > static_cast<std::size_t>(outSize)) return 0;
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
std::string GbkToUtf8(std::string_view gbk) {
  return Utf16ToUtf8(GbkToUtf16(gbk));
}
std::string Utf8ToGbk(std::string_view utf8) {
  return Utf16ToGbk(Utf8ToUtf16(utf8));
}

}  // namespace win32
