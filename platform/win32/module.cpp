// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/module.h"

#include <set>
#include <string>

#include "platform/win32/language.h"

// Models a loader with one static library object whose address serves as the handle. LoadLibraryW
// adds a reference and returns that address, GetProcAddress answers only while the count is above
// zero, and FreeLibrary takes one reference back without destroying anything. Hidden names are
// refused before the export table is searched.
struct LoadedModule {
  int references = 0;
};

namespace {

LoadedModule kernel32;

struct Export {
  std::string_view name;
  FARPROC function;
};

// The cast drops the real signature, so a caller must cast the pointer back to LANGID (*)() before
// calling it.
const Export kKernel32Exports[] = {
    {"GetUserDefaultUILanguage", reinterpret_cast<FARPROC>(&GetUserDefaultUILanguage)},
    {"GetUserDefaultLangID", reinterpret_cast<FARPROC>(&GetUserDefaultLangID)},
};

std::set<std::string, std::less<>>& HiddenExports() {
  static std::set<std::string, std::less<>> hidden;
  return hidden;
}

// Only name is folded, and only A to Z, so expected must be given in lower case.
bool SameNameIgnoringCase(LPCWSTR name, std::u16string_view expected) {
  std::size_t i = 0;
  for (; name[i] != u'\0'; ++i) {
    char16_t c = name[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (i >= expected.size() || c != expected[i]) return false;
  }
  return i == expected.size();
}

}  // namespace

HMODULE LoadLibraryW(LPCWSTR name) {
  if (name == nullptr || !SameNameIgnoringCase(name, u"kernel32.dll")) return nullptr;
  ++kernel32.references;
  return &kernel32;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
  if (module != &kernel32 || kernel32.references == 0 || name == nullptr) return nullptr;
  if (HiddenExports().count(std::string_view(name)) != 0) return nullptr;
  for (const Export& entry : kKernel32Exports) {
    if (entry.name == name) return entry.function;
  }
  return nullptr;
}

BOOL FreeLibrary(HMODULE module) {
  if (module != &kernel32 || kernel32.references == 0) return FALSE;
  --kernel32.references;
  return TRUE;
}

namespace win32 {

void HideExport(std::string_view name) {
  HiddenExports().emplace(name);
}
// Brings hidden names back but leaves the reference count alone, so handles stay as they were.
void ResetModules() {
  HiddenExports().clear();
}

}  // namespace win32
