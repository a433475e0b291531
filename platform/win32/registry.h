// SPDX-License-Identifier: GPL-3.0-or-later
// Registry reads. The registry of this platform holds what the program asks
// of it: under HKEY_USERS, the default user's locale (".DEFAULT\Control
// Panel\International", value "Locale") and resource locale (".DEFAULT\Control
// Panel\desktop\ResourceLocale", default value), both as eight hexadecimal
// digits of the user's language identifier. Key and value names ignore case.
// Tests can set and remove keys and values.
#ifndef PLATFORM_WIN32_REGISTRY_H
#define PLATFORM_WIN32_REGISTRY_H

#include <string_view>

#include "platform/win32/types.h"

struct RegistryKey;
using HKEY = RegistryKey*;
using REGSAM = DWORD;

inline HKEY const HKEY_USERS = reinterpret_cast<HKEY>(std::uintptr_t{0x80000003});

inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_MORE_DATA = 234;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr DWORD REG_SZ = 1;

LONG RegOpenKeyExW(HKEY root, LPCWSTR sub_key, DWORD options, REGSAM desired, HKEY* result);
// Reads a value (name null or empty: the key's default value) as REG_SZ text
// with its closing zero. *size is the buffer size in bytes on entry and the
// size of the value on return; ERROR_MORE_DATA when the buffer is too small.
LONG RegQueryValueExW(HKEY key, LPCWSTR name, DWORD* reserved, DWORD* type, BYTE* data,
                      DWORD* size);
LONG RegCloseKey(HKEY key);

namespace win32 {

// Sets a text value (empty name: the default value), creating the key.
void SetRegistryValue(HKEY root, std::u16string_view path, std::u16string_view name,
                      std::u16string_view value);
// Removes a key and its values.
void RemoveRegistryKey(HKEY root, std::u16string_view path);
// Back to the platform's own keys, taken from the current environment.
void ResetRegistry();

}  // namespace win32

#endif  // PLATFORM_WIN32_REGISTRY_H
