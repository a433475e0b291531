// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/registry.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "platform/win32/language.h"

// Keeps a small registry in memory: a map from folded key path to the text values of that key.
// Opening a key allocates a RegistryKey that holds just the path, each query looks that path up
// again, and RegCloseKey frees the object. A handle therefore sees values set after it was opened,
// and finds nothing once its key is removed. The map is first filled from the user's language when
// it is first needed.
struct RegistryKey {
  std::u16string path;  // folded, with its root
};

namespace {

using Values = std::map<std::u16string, std::u16string>;  // folded name -> text

std::u16string Fold(std::u16string_view text) {
  std::u16string folded(text);
  for (char16_t& c : folded) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return folded;
}

// The root's numeric value leads the path and keeps equal paths under different roots apart:
// HKEY_USERS with "A\B" gives "80000003\a\b".
std::u16string KeyPath(HKEY root, std::u16string_view path) {
  char prefix[24];
  std::snprintf(prefix, sizeof prefix, "%zx\\",
                static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(root)));
  std::u16string key(prefix, prefix + std::strlen(prefix));
  return key + Fold(path);
}

// Pads to eight digits: 0x804 gives "00000804".
std::u16string HexLanguage(LANGID id) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%08X", static_cast<unsigned>(id));
  return std::u16string(digits, digits + std::strlen(digits));
}

// Value names bypass Fold here, so they must be written in lower case or no query would match
// them.
std::map<std::u16string, Values> PlatformKeys() {
  std::u16string locale = HexLanguage(GetUserDefaultLangID());
  return {
      {KeyPath(HKEY_USERS, u".DEFAULT\\Control Panel\\International"), {{u"locale", locale}}},
      {KeyPath(HKEY_USERS, u".DEFAULT\\Control Panel\\desktop\\ResourceLocale"), {{u"", locale}}},
  };
}

std::map<std::u16string, Values>& Keys() {
  static std::map<std::u16string, Values> keys = PlatformKeys();
  return keys;
}

// A root is a plain number cast to a pointer, not an allocated object, so it must never be
// dereferenced or deleted.
bool IsRoot(HKEY key) {
  return key == HKEY_USERS;
}

}  // namespace

LONG RegOpenKeyExW(HKEY root, LPCWSTR sub_key, DWORD, REGSAM, HKEY* result) {
  if (result == nullptr || !IsRoot(root)) return ERROR_INVALID_HANDLE;
  std::u16string path = KeyPath(root, sub_key != nullptr ? sub_key : u"");
  // Only whole paths count: the parent of an existing key is not found unless it was set itself.
  if (Keys().count(path) == 0) return ERROR_FILE_NOT_FOUND;
  *result = new RegistryKey{path};
  return ERROR_SUCCESS;
}

LONG RegQueryValueExW(HKEY key, LPCWSTR name, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
  if (key == nullptr || IsRoot(key)) return ERROR_INVALID_HANDLE;
  auto found = Keys().find(key->path);
  if (found == Keys().end()) return ERROR_FILE_NOT_FOUND;
  auto value = found->second.find(Fold(name != nullptr ? name : u""));
  if (value == found->second.end()) return ERROR_FILE_NOT_FOUND;
  if (type != nullptr) *type = REG_SZ;
  // In bytes, closing zero included: "00000804" needs (8 + 1) * 2 = 18.
  DWORD needed = static_cast<DWORD>((value->second.size() + 1) * sizeof(WCHAR));
  if (size == nullptr) return data == nullptr ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
  // The capacity is saved first because *size is overwritten with the needed size even when the
  // buffer proves too small, which lets the caller retry.
  DWORD available = *size;
  *size = needed;
  if (data == nullptr) return ERROR_SUCCESS;
  if (available < needed) return ERROR_MORE_DATA;
  std::memcpy(data, value->second.c_str(), needed);
  return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
  if (key == nullptr || IsRoot(key)) return ERROR_INVALID_HANDLE;
  delete key;
  return ERROR_SUCCESS;
}

namespace win32 {

void SetRegistryValue(HKEY root, std::u16string_view path, std::u16string_view name,
                      std::u16string_view value) {
  Keys()[KeyPath(root, path)][Fold(name)] = std::u16string(value);
}

void RemoveRegistryKey(HKEY root, std::u16string_view path) {
  Keys().erase(KeyPath(root, path));
}

void ResetRegistry() {
  Keys() = PlatformKeys();
}

}  // namespace win32
