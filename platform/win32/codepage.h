// SPDX-License-Identifier: GPL-3.0-or-later
// Code-page conversions between the ANSI code page 936 (GBK), UTF-8 (65001)
// and UTF-16, with the semantics of MultiByteToWideChar / WideCharToMultiByte:
// a length of -1 means "up to and including the closing zero", an output size
// of 0 asks for the size needed. A character that the target code page lacks
// becomes "?"; bytes that are no character of the source become U+FFFD (UTF-8)
// or U+30FB (GBK), as on the original platform.
#ifndef PLATFORM_WIN32_CODEPAGE_H
#define PLATFORM_WIN32_CODEPAGE_H

#include <string>
#include <string_view>

#include "platform/win32/types.h"

inline constexpr UINT CP_ACP = 0;  // the ANSI code page, 936 here
inline constexpr UINT CP_GBK = 936;
inline constexpr UINT CP_UTF8 = 65001;

int MultiByteToWideChar(UINT code_page, DWORD flags, LPCSTR text, int length, LPWSTR out,
                        int out_size);
int WideCharToMultiByte(UINT code_page, DWORD flags, LPCWSTR text, int length, LPSTR out,
                        int out_size, LPCSTR default_char, BOOL* used_default_char);

namespace win32 {

std::u16string GbkToUtf16(std::string_view gbk);
std::string Utf16ToGbk(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view text);
std::string GbkToUtf8(std::string_view gbk);
std::string Utf8ToGbk(std::string_view utf8);

}  // namespace win32

#endif  // PLATFORM_WIN32_CODEPAGE_H
