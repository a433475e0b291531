// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/language.h"
#include "platform/win32/module.h"
#include "platform/win32/registry.h"
#include "platform/win32/system_info.h"
#include "speech-plugin/tests/plugin_fixture.h"

namespace voxlet {

namespace {

// Checks how the interface language is chosen, how its identifier is turned into text and how it
// selects a voice description. The reported system version, the registry and the module exports
// are all simulated, so one test can walk through the branches of several systems. That state is
// shared by the whole process, which is why SetUp begins with a reset registry and TearDown undoes
// each override. The user's locale is fixed at 0x407, a value none of the simulated registry
// entries hold, so a fallback to it can be told from a registry result.
class UiLanguageTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    setenv("LANGUAGE", "de_DE", 1);  // the user's locale: 0x407
    win32::ResetRegistry();
  }
  void TearDown() override {
    win32::ResetReportedVersion();
    win32::ResetModules();
    unsetenv("LANGUAGE");
    win32::ResetRegistry();
    PluginTest::TearDown();
  }
};

TEST_F(UiLanguageTest, EveryBranchOfTheSystemQuery) {
  const std::u16string resource_locale = u".DEFAULT\\Control Panel\\desktop\\ResourceLocale";
  const std::u16string international = u".DEFAULT\\Control Panel\\International";

  win32::SetReportedVersion({VER_PLATFORM_WIN32_NT, 10, 0, 19045});
  // What the older systems would read is there, and not looked at.
  win32::SetRegistryValue(HKEY_USERS, resource_locale, u"", u"00000804");
  win32::SetRegistryValue(HKEY_USERS, international, u"Locale", u"00000411");
  // The registry holds 0x804 and 0x411 here, so 0x407 shows that neither entry was used.
  EXPECT_EQ(UserUiLanguage(), 0x407);  // the kernel's interface language
  win32::ResetRegistry();
  win32::HideExport("GetUserDefaultUILanguage");
  EXPECT_EQ(UserUiLanguage(), 0x407);  // missing function: the user's language
  // Ends the hiding of the function before the other systems are simulated.
  win32::ResetModules();

  win32::SetReportedVersion({VER_PLATFORM_WIN32_WINDOWS, 4, 10, 2222});
  // The empty name stands for the key's default value. Its text is read as hexadecimal, so
  // "00000804" gives 0x804.
  win32::SetRegistryValue(HKEY_USERS, resource_locale, u"", u"00000804");
  EXPECT_EQ(UserUiLanguage(), 0x804);
  win32::SetRegistryValue(HKEY_USERS, resource_locale, u"", u"zz");
  EXPECT_EQ(UserUiLanguage(), 0x407);  // no number: the user's language
  win32::RemoveRegistryKey(HKEY_USERS, resource_locale);
  EXPECT_EQ(UserUiLanguage(), 0x407);

  // This system takes its language from the Locale value under International instead of from
  // ResourceLocale.
  win32::SetReportedVersion({VER_PLATFORM_WIN32_NT, 4, 0, 1381});
  // 0x411 is passed through, while 0x401, 0x40D and 0x41E are answered with 0x409, US English.
  // Zero counts as no language and falls back to the user's 0x407. The digits come in both letter
  // cases.
  for (auto [locale, expected] :
       {std::pair{u"00000411", 0x411}, std::pair{u"00000401", 0x409}, std::pair{u"0000040D", 0x409},
        std::pair{u"0000041e", 0x409}, std::pair{u"00000000", 0x407}}) {
    win32::SetRegistryValue(HKEY_USERS, international, u"Locale", locale);
    EXPECT_EQ(UserUiLanguage(), expected);
  }
  win32::RemoveRegistryKey(HKEY_USERS, international);
  EXPECT_EQ(UserUiLanguage(), 0x407);

  // Without a version no system branch can be chosen, so the user's language is the answer.
  win32::SetVersionQueryFails();
  EXPECT_EQ(UserUiLanguage(), 0x407);
}

TEST_F(UiLanguageTest, LanguageIdentifiersInHexadecimal) {
  // Zero must still give one digit, leading zeros are left out, and letters are upper case.
  for (auto [language, text] : {std::pair{LANGID{0}, u"0"}, std::pair{LANGID{0x804}, u"804"},
                                std::pair{LANGID{0x409}, u"409"}, std::pair{LANGID{0xC0A}, u"C0A"},
                                std::pair{LANGID{0xFFFF}, u"FFFF"}, std::pair{LANGID{7}, u"7"}}) {
    WCHAR* hex = LangIdToHex(language);
    EXPECT_EQ(std::u16string(hex), text);
    g_free(hex);
  }
}

TEST_F(UiLanguageTest, DescriptionsFollowTheInterfaceLanguage) {
  Start();
  ISpObjectToken* token = nullptr;
  ASSERT_EQ(OpenVoiceToken(u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Voices\\Tokens"
                           u"\\eSpeak-NG-en-US",
                           &token),
            S_OK);
  // Asks again on each call, so a changed LANGUAGE takes effect on the same token. A null
  // description becomes "(none)", which fails the comparison instead of building a string from
  // null.
  auto description = [&] {
    LPWSTR text = VoiceDescription(token);
    std::u16string copy = text != nullptr ? text : u"(none)";
    CoTaskMemFree(text);
    return copy;
  };
  setenv("LANGUAGE", "zh_CN", 1);
  EXPECT_EQ(description(), u"eSpeak NG 英语（美国）");
  setenv("LANGUAGE", "en_GB", 1);  // 0x809: no such value, so the default one
  EXPECT_EQ(description(), u"eSpeak NG English (America)");
  // Given back before TearDown shuts the speech layer down.
  token->Release();
}

}  // namespace

}  // namespace voxlet
