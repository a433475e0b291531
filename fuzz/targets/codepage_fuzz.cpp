// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as GBK or UTF-8 text, as they arrive from files, the command line
// and the widgets: conversions never fail or overrun, and valid text round-trips.
#include <cstdint>
#include <string>

#include "platform/win32/codepage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::u16string fromGbk = win32::GbkToUtf16(bytes);
  std::string gbk = win32::Utf16ToGbk(fromGbk);
  // once through GBK, the text is GBK's own and round-trips exactly
  if (win32::Utf16ToGbk(win32::GbkToUtf16(gbk)) != gbk) __builtin_trap();

  std::u16string fromUtf8 = win32::Utf8ToUtf16(bytes);
  std::string utf8 = win32::Utf16ToUtf8(fromUtf8);
  if (win32::Utf8ToUtf16(utf8) != fromUtf8) __builtin_trap();

  // The direct conversions give what the way through UTF-16 gives.
  if (win32::Utf8ToGbk(bytes) != win32::Utf16ToGbk(fromUtf8)) __builtin_trap();
  if (win32::GbkToUtf8(bytes) != win32::Utf16ToUtf8(fromGbk)) __builtin_trap();

  int needed = MultiByteToWideChar(CP_GBK, 0, bytes.data(), static_cast<int>(size), nullptr, 0);
  std::u16string wide(static_cast<std::size_t>(needed), u'\0');
  int written =
      MultiByteToWideChar(CP_GBK, 0, bytes.data(), static_cast<int>(size), wide.data(), needed);
  if (written != needed) __builtin_trap();
  return 0;
}
