// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech-plugin/speech.h"

#include <glib.h>
#include <libintl.h>

#include <memory>

#include "platform/win32/codepage.h"
#include "platform/win32/language.h"
#include "platform/win32/module.h"
#include "platform/win32/registry.h"
#include "platform/win32/system_info.h"
#include "speech-plugin/guard.h"
#include "speech-plugin/module_state.h"
#include "speech-plugin/settings.h"

namespace voxlet {

namespace {

// Speaking returns at once, a new text cuts off the one still being spoken, and markup characters
// such as "<" are taken as plain text. The sum is 1 + 2 + 16.
constexpr DWORD kSpeakFlags = SPF_ASYNC | SPF_PURGEBEFORESPEAK | SPF_IS_NOT_XML;  // 19

// The cast to void** hides the type from the compiler, so iid must be the identifier of Interface
// itself.
template <class Interface>
HRESULT Create(const CLSID& clsid, const IID& iid, Interface** object) {
  return CoCreateInstance(clsid, nullptr, CLSCTX_ALL, iid, reinterpret_cast<void**>(object));
}

// UTF-8 to UTF-16: measured first (with the closing zero), then converted.
std::unique_ptr<WCHAR[]> WideText(const char* utf8) {
  int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  // Callers take null as text that could not be converted and then do nothing.
  if (length <= 0) return nullptr;
  auto wide = std::make_unique<WCHAR[]>(static_cast<std::size_t>(length));
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.get(), length);
  return wide;
}

// Without a saved identifier, or with one that no longer opens, the voice keeps the default it was
// created with.
void ApplySavedVoice(const std::optional<std::string>& voice) {
  if (!voice || voice->empty()) return;
  std::unique_ptr<WCHAR[]> id = WideText(voice->c_str());
  ISpObjectToken* token = nullptr;
  if (id && OpenVoiceToken(id.get(), &token) == S_OK) {
    theVoice->SetVoice(token);
    token->Release();
  }
}

// Hexadecimal digits at the start of text, after any spaces.
LANGID ParseHex(const WCHAR* text) {
  while (*text == u' ') ++text;
  unsigned value = 0;
  for (; *text != u'\0'; ++text) {
    WCHAR c = *text;
    int digit = c >= u'0' && c <= u'9'   ? c - u'0'
                : c >= u'a' && c <= u'f' ? c - u'a' + 10
                : c >= u'A' && c <= u'F' ? c - u'A' + 10
                                         : -1;
    // The first character that is no hexadecimal digit ends the number; a text without digits
    // gives 0, which the callers read as no language.
    if (digit < 0) break;
    value = (value << 4) | static_cast<unsigned>(digit);
  }
  // Only the low 16 bits are kept: "00000411" gives 0x411, and "00010409" would give 0x409.
  return static_cast<LANGID>(value);
}

// Reads a text value of an HKEY_USERS key into a buffer of the given size in
// bytes; 0 when it cannot be read. The last unit stays zero, so a value
// stored without its closing zero still ends.
LANGID ReadHexValue(LPCWSTR path, LPCWSTR name, DWORD buffer_bytes) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_USERS, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return 0;
  std::unique_ptr<WCHAR[]> buffer = std::make_unique<WCHAR[]>(buffer_bytes / sizeof(WCHAR));
  // The buffer starts zeroed and the query is offered one unit less than it holds: of 64 bytes,
  // 62. A longer value makes the query fail, and the result is 0.
  DWORD size = buffer_bytes - sizeof(WCHAR);
  DWORD type = 0;
  LONG read =
      RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.get()), &size);
  RegCloseKey(key);
  return read == ERROR_SUCCESS ? ParseHex(buffer.get()) : 0;
}

// The function is looked up at run time, so a system that lacks it gives 0 instead of failing to
// load the plug-in. The library is freed only after the call, since the pointer is good only while
// it is loaded.
LANGID KernelUiLanguage() {
  HMODULE kernel = LoadLibraryW(u"kernel32.dll");
  if (kernel == nullptr) return 0;
  auto ui_language =
      reinterpret_cast<LANGID (*)()>(GetProcAddress(kernel, "GetUserDefaultUILanguage"));
  LANGID language = ui_language != nullptr ? ui_language() : 0;
  FreeLibrary(kernel);
  return language;
}

LANGID OldNtLocale() {
  LANGID language = ReadHexValue(u".DEFAULT\\Control Panel\\International", u"Locale", 64);
  // Arabic, Hebrew and Thai systems of that age show an English interface.
  if (language == 0x401 || language == 0x40D || language == 0x41E) return 0x409;
  return language;
}

}  // namespace

bool StartSpeech(TtsPluginRecord* record) {
  if (FAILED(CoInitialize(nullptr))) return true;
  if (FAILED(Create(CLSID_SpVoice, IID_ISpVoice, &theVoice))) {
    theVoice = nullptr;
    CoUninitialize();
    return true;
  }
  bool applied = Guarded(false, [] {
    Settings settings = ReadSettings();
    ApplySavedVoice(settings.voice);
    theVoice->SetVolume(static_cast<USHORT>(settings.volume));
    theVoice->SetRate(settings.rate);
    return true;
  });
  if (!applied) {  // out of memory on the way: fail as a voice that could not be made
    theVoice->Release();
    theVoice = nullptr;
    CoUninitialize();
    return true;
  }
  record->speak = &SpeakText;
  record->name = gettext("SAPI TTS");
  g_print("%s", gettext("SAPI tts plug-in loaded.\n"));
  return false;
}

void SpeakText(const char* utf8_text) {
  Guarded([utf8_text] {
    if (theVoice == nullptr || utf8_text == nullptr) return;
    std::unique_ptr<WCHAR[]> text = WideText(utf8_text);
    if (text) theVoice->Speak(text.get(), kSpeakFlags, nullptr);
  });
}

// On success the caller owns one reference and must release it; on failure *token is left
// untouched. FALSE asks SetId not to create a token for an unknown identifier.
HRESULT OpenVoiceToken(LPCWSTR id, ISpObjectToken** token) {
  ISpObjectToken* created = nullptr;
  HRESULT result = Create(CLSID_SpObjectToken, IID_ISpObjectToken, &created);
  if (FAILED(result)) return result;
  result = created->SetId(nullptr, id, FALSE);
  if (FAILED(result)) {
    created->Release();
    return result;
  }
  *token = created;
  return result;
}

HRESULT OpenVoiceCategory(ISpObjectTokenCategory** category) {
  ISpObjectTokenCategory* created = nullptr;
  HRESULT result = Create(CLSID_SpObjectTokenCategory, IID_ISpObjectTokenCategory, &created);
  if (FAILED(result)) return result;
  result = created->SetId(SPCAT_VOICES, FALSE);
  if (FAILED(result)) {
    created->Release();
    return result;
  }
  *category = created;
  return result;
}

HRESULT EnumerateVoices(IEnumSpObjectTokens** enumerator) {
  ISpObjectTokenCategory* category = nullptr;
  HRESULT result = OpenVoiceCategory(&category);
  if (FAILED(result)) return result;
  result = category->EnumTokens(nullptr, nullptr, enumerator);
  // The category is needed only to make the enumerator, which the caller releases.
  category->Release();
  return result;
}

// Each kind of system keeps its interface language elsewhere: the 9x line in the registry, NT from
// version 5 on in a kernel32 function, older NT in the default user's locale. A result of 0 from
// any of them falls back to the user's default language.
LANGID UserUiLanguage() {
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof version;
  if (!GetVersionExW(&version)) return GetUserDefaultLangID();
  LANGID language = 0;
  if (version.dwPlatformId != VER_PLATFORM_WIN32_NT) {
    // A null value name reads the key's default value.
    language = ReadHexValue(u".Default\\Control Panel\\desktop\\ResourceLocale", nullptr, 32);
  } else if (version.dwMajorVersion >= 5) {
    language = KernelUiLanguage();
  } else {
    language = OldNtLocale();
  }
  return language != 0 ? language : GetUserDefaultLangID();
}

WCHAR* LangIdToHex(LANGID language) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  WCHAR digits[5];
  int count = 0;
  // Digits come out lowest first: 0x409 gives 9, 0, 4, and the copy below turns them round to
  // "409" without leading zeros. Testing at the end lets 0 still give one digit. A 16-bit number
  // has at most four, so the array suffices.
  do {
    digits[count++] = static_cast<WCHAR>(kDigits[language & 0xF]);
    language = static_cast<LANGID>(language >> 4);
  } while (language != 0);
  WCHAR* text = g_new(WCHAR, count + 1);
  for (int i = 0; i < count; ++i) text[i] = digits[count - 1 - i];
  text[count] = u'\0';
  return text;
}

// The token keeps its description under the language number in hexadecimal, such as "409", with
// the default value as the general one. Only a missing language entry leads to the second lookup;
// other failures give null. The caller frees the text with CoTaskMemFree.
LPWSTR VoiceDescription(ISpObjectToken* token) {
  WCHAR* language_key = LangIdToHex(UserUiLanguage());
  LPWSTR description = nullptr;
  HRESULT result = token->GetStringValue(language_key, &description);
  g_free(language_key);
  if (result == SPERR_NOT_FOUND) result = token->GetStringValue(nullptr, &description);
  return SUCCEEDED(result) ? description : nullptr;
}

}  // namespace voxlet
