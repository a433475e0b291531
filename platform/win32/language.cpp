// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/language.h"

#include <cstdlib>
#include <string>

namespace {

// Turns the locale named by the environment into a Windows language identifier. Both global
// functions go through UserLanguage, which reads the environment afresh on each call, passes the
// text to LangIdFromLocaleName and replaces a result of 0 with US English. LangIdFromLocaleName
// itself keeps the 0, so its direct callers can tell an unknown language from English. Nothing is
// cached, so a changed variable shows in the next call.
constexpr LANGID kUsEnglish = 0x409;

struct LocaleLanguage {
  std::string_view name;  // language, or language_TERRITORY
  LANGID id;
};

// Territory-specific entries come before the plain language, which names the
// language's primary identifier.
constexpr LocaleLanguage kLanguages[] = {
    {"zh_CN", 0x804},  {"zh_TW", 0x404},  {"zh_HK", 0xC04},  {"zh_SG", 0x1004}, {"zh_MO", 0x1404},
    {"zh", 0x804},     {"en_US", 0x409},  {"en_GB", 0x809},  {"en_AU", 0xC09},  {"en_CA", 0x1009},
    {"en_NZ", 0x1409}, {"en_IE", 0x1809}, {"en_ZA", 0x1C09}, {"en_IN", 0x4009}, {"en", 0x409},
    {"de_AT", 0xC07},  {"de_CH", 0x807},  {"de", 0x407},     {"fr_BE", 0x80C},  {"fr_CA", 0xC0C},
    {"fr_CH", 0x100C}, {"fr", 0x40C},     {"es_MX", 0x80A},  {"es", 0xC0A},     {"pt_BR", 0x416},
    {"pt", 0x816},     {"it", 0x410},     {"nl_BE", 0x813},  {"nl", 0x413},     {"ja", 0x411},
    {"ko", 0x412},     {"ru", 0x419},     {"uk", 0x422},     {"pl", 0x415},     {"cs", 0x405},
    {"sk", 0x41B},     {"hu", 0x40E},     {"ro", 0x418},     {"bg", 0x402},     {"el", 0x408},
    {"tr", 0x41F},     {"ar", 0x401},     {"he", 0x40D},     {"th", 0x41E},     {"vi", 0x42A},
    {"id", 0x421},     {"ms", 0x43E},     {"hi", 0x439},     {"sv", 0x41D},     {"da", 0x406},
    {"nb", 0x414},     {"no", 0x414},     {"nn", 0x814},     {"fi", 0x40B},     {"is", 0x40F},
    {"et", 0x425},     {"lv", 0x426},     {"lt", 0x427},     {"sl", 0x424},     {"hr", 0x41A},
    {"sr", 0xC1A},     {"ca", 0x403},     {"eu", 0x42D},     {"fa", 0x429},
};

// The first locale variable that is set and not empty; LANGUAGE may list
// several languages separated by colons, of which the first counts.
std::string EnvironmentLocale() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    std::string locale(value);
    // Without a colon, find gives npos and substr keeps the whole text: "de:en" and "de" both give
    // "de".
    return locale.substr(0, locale.find(':'));
  }
  return {};
}

LANGID UserLanguage() {
  LANGID id = win32::LangIdFromLocaleName(EnvironmentLocale());
  return id != 0 ? id : kUsEnglish;
}

}  // namespace

namespace win32 {

LANGID LangIdFromLocaleName(std::string_view locale) {
  // "zh_CN.UTF-8@euro" -> "zh_CN"; "zh-CN" is accepted as well.
  std::string name(locale.substr(0, locale.find_first_of(".@")));
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  // A name without an underscore is its own language. The view points into name, which must not
  // change from here on.
  std::string_view language = std::string_view(name).substr(0, name.find('_'));
  // The full name is tried against the whole table before the language alone: "zh_TW" gives 0x404,
  // while "de_DE" has no entry and falls through to "de", 0x407. Letter case counts, so "zh_tw"
  // misses here and ends at "zh", 0x804.
  for (const LocaleLanguage& entry : kLanguages) {
    if (entry.name == name) return entry.id;
  }
  for (const LocaleLanguage& entry : kLanguages) {
    if (entry.name == language) return entry.id;
  }
  return 0;
}

}  // namespace win32

LANGID GetUserDefaultLangID() {
  return UserLanguage();
}

LANGID GetUserDefaultUILanguage() {
  return UserLanguage();
}
