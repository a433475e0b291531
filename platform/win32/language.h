// SPDX-License-Identifier: GPL-3.0-or-later
// The user's language identifiers, taken from the locale of the environment
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, the first one set): "zh_CN" gives
// 0x804, "en_US" 0x409. A locale that names no known language, or none at
// all ("C", "POSIX"), counts as US English, which is what such a user reads.
#ifndef PLATFORM_WIN32_LANGUAGE_H
#define PLATFORM_WIN32_LANGUAGE_H

#include <string_view>

#include "platform/win32/types.h"

LANGID GetUserDefaultLangID();
LANGID GetUserDefaultUILanguage();

namespace win32 {

// The identifier of a locale name such as "zh_CN.UTF-8", "pt_BR" or "de";
// 0 when the language is not known.
LANGID LangIdFromLocaleName(std::string_view locale);

}  // namespace win32

#endif  // PLATFORM_WIN32_LANGUAGE_H
