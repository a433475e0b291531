// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>

#include "platform/win32/language.h"
#include "platform/win32/module.h"
#include "platform/win32/registry.h"
#include "platform/win32/system_info.h"

namespace {

// The part after a dot or an at sign does not change the identifier, and a hyphen separates as
// well as an underscore does. A bare "zh" reads as zh_CN, 0x804. An unknown name, "C" and the
// empty string give 0, which stands for no match.
TEST(LocaleLanguages, CommonLocalesGiveTheirUsualIdentifiers) {
  for (auto [locale, id] :
       {std::pair{"zh_CN.UTF-8", 0x804}, std::pair{"zh_TW", 0x404}, std::pair{"zh", 0x804},
        std::pair{"en_US.UTF-8", 0x409}, std::pair{"en_GB", 0x809}, std::pair{"de_DE@euro", 0x407},
        std::pair{"fr_CA", 0xC0C}, std::pair{"ja_JP.eucJP", 0x411}, std::pair{"pt-BR", 0x416},
        std::pair{"xx_YY", 0}, std::pair{"C", 0}, std::pair{"", 0}}) {
    EXPECT_EQ(win32::LangIdFromLocaleName(locale), id) << locale;
  }
}

// LANGUAGE is expected to win over LANG: its list "zh_CN:en" gives 0x804 from the first entry, and
// once it is unset the French LANG shows through as 0x40C.
TEST(LocaleLanguages, TheFirstLocaleVariableSetCounts) {
  setenv("LANG", "fr_FR.UTF-8", 1);
  setenv("LANGUAGE", "zh_CN:en", 1);
  EXPECT_EQ(GetUserDefaultUILanguage(), 0x804);
  unsetenv("LANGUAGE");
  EXPECT_EQ(GetUserDefaultLangID(), 0x40C);
  // LANG still holds fr_FR here, so 0x409 also shows that LC_ALL goes before LANG.
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(GetUserDefaultLangID(), 0x409);  // a C locale reads English
  // The environment belongs to the whole process, so a variable left set would reach the tests
  // that run later.
  unsetenv("LC_ALL");
  unsetenv("LANG");
}

TEST(Version, ReportsAnNtSystemOrWhatATestSet) {
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  ASSERT_TRUE(GetVersionExW(&info));
  EXPECT_EQ(info.dwPlatformId, VER_PLATFORM_WIN32_NT);
  EXPECT_GE(info.dwMajorVersion, 5u);
  win32::SetReportedVersion({VER_PLATFORM_WIN32_WINDOWS, 4, 90, 3000});
  ASSERT_TRUE(GetVersionExW(&info));
  EXPECT_EQ(info.dwPlatformId, VER_PLATFORM_WIN32_WINDOWS);
  EXPECT_EQ(info.dwMinorVersion, 90u);
  // The caller states the structure's size in this field, and a size that does not fit must make
  // the call fail.
  info.dwOSVersionInfoSize = 200;
  EXPECT_FALSE(GetVersionExW(&info));
  win32::ResetReportedVersion();
}

TEST(Registry, TheDefaultUsersLocaleFollowsTheEnvironment) {
  setenv("LANGUAGE", "ja_JP", 1);
  // The reset comes after LANGUAGE is set, so that the registry's Locale value is the one for
  // ja_JP.
  win32::ResetRegistry();
  HKEY key = nullptr;
  // The path mixes upper and lower case on purpose, as does the value name "locale" below: lookups
  // ignore case.
  ASSERT_EQ(RegOpenKeyExW(HKEY_USERS, u".default\\control panel\\INTERNATIONAL", 0, KEY_READ, &key),
            ERROR_SUCCESS);
  WCHAR buffer[32];
  // Four bytes hold two UTF-16 units, too few for the nine of the value, which take 9 * 2 = 18
  // bytes.
  DWORD size = 4;
  DWORD type = 0;
  EXPECT_EQ(
      RegQueryValueExW(key, u"Locale", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size),
      ERROR_MORE_DATA);
  EXPECT_EQ(size, 18u);  // eight digits and the closing zero
  // The size goes in as the room available and comes out as the bytes needed, so it must be set
  // again before the next query.
  size = sizeof buffer;
  ASSERT_EQ(
      RegQueryValueExW(key, u"locale", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size),
      ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(std::u16string(buffer), u"00000411");
  EXPECT_EQ(
      RegQueryValueExW(key, u"Missing", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size),
      ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  EXPECT_EQ(RegOpenKeyExW(HKEY_USERS, u"No\\Such\\Key", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  unsetenv("LANGUAGE");
  win32::ResetRegistry();
}

TEST(Modules, Kernel32OffersTheLanguageFunctions) {
  EXPECT_EQ(LoadLibraryW(u"user32.dll"), nullptr);
  HMODULE kernel = LoadLibraryW(u"KERNEL32.DLL");
  ASSERT_NE(kernel, nullptr);
  auto ui_language =
      reinterpret_cast<LANGID (*)()>(GetProcAddress(kernel, "GetUserDefaultUILanguage"));
  ASSERT_NE(ui_language, nullptr);
  EXPECT_EQ(ui_language(), GetUserDefaultUILanguage());
  EXPECT_EQ(GetProcAddress(kernel, "NoSuchFunction"), nullptr);
  // Hiding the export stands for a system without this function; ResetModules must follow, or the
  // function would stay hidden from later tests.
  win32::HideExport("GetUserDefaultUILanguage");
  EXPECT_EQ(GetProcAddress(kernel, "GetUserDefaultUILanguage"), nullptr);
  win32::ResetModules();
  // One load allows one successful free, so the second call has nothing left to release.
  EXPECT_TRUE(FreeLibrary(kernel));
  EXPECT_FALSE(FreeLibrary(kernel));
}

}  // namespace
