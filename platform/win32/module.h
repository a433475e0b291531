// SPDX-License-Identifier: GPL-3.0-or-later
// Loading system libraries and looking up their functions by name. The only
// library is "kernel32.dll" (any letter case), with the language functions
// of platform/win32/language.h; tests can make a function go missing, as on
// older systems that lack it.
#ifndef PLATFORM_WIN32_MODULE_H
#define PLATFORM_WIN32_MODULE_H

#include <string_view>

#include "platform/win32/types.h"

struct LoadedModule;
using HMODULE = LoadedModule*;
using FARPROC = void (*)();

HMODULE LoadLibraryW(LPCWSTR name);
FARPROC GetProcAddress(HMODULE module, LPCSTR name);
BOOL FreeLibrary(HMODULE module);

namespace win32 {

// GetProcAddress finds no function of this name until ResetModules.
void HideExport(std::string_view name);
void ResetModules();

}  // namespace win32

#endif  // PLATFORM_WIN32_MODULE_H
