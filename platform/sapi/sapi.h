// SPDX-License-Identifier: GPL-3.0-or-later
// The speech API: the voice, voice tokens, the voice token category and its
// enumeration, with their class and interface identifiers. Voices are
// espeak-ng's installed voices; audio goes to the sound device, or to WAV
// files (see audio_output.h).
#ifndef PLATFORM_SAPI_SAPI_H
#define PLATFORM_SAPI_SAPI_H

#include "platform/sapi/com.h"

using USHORT = std::uint16_t;

inline constexpr CLSID CLSID_SpVoice{
    0x96749377, 0x3391, 0x11D2, {0x9E, 0xE3, 0x00, 0xC0, 0x4F, 0x79, 0x73, 0x96}};
inline constexpr IID IID_ISpVoice{
    0x6C44DF74, 0x72B9, 0x4992, {0xA1, 0xEC, 0xEF, 0x99, 0x6E, 0x04, 0x22, 0xD4}};
inline constexpr CLSID CLSID_SpObjectToken{
    0xEF411752, 0x3736, 0x4CB4, {0x9C, 0x8C, 0x8E, 0xF4, 0xCC, 0xB5, 0x8E, 0xFE}};
inline constexpr IID IID_ISpObjectToken{
    0x14056589, 0xE16C, 0x11D2, {0xBB, 0x90, 0x00, 0xC0, 0x4F, 0x8E, 0xE6, 0xC0}};
inline constexpr CLSID CLSID_SpObjectTokenCategory{
    0xA910187F, 0x0C7A, 0x45AC, {0x92, 0xCC, 0x59, 0xED, 0xAF, 0xB7, 0x7B, 0x53}};
inline constexpr IID IID_ISpObjectTokenCategory{
    0x2D3D3845, 0x39AF, 0x4850, {0xBB, 0xF9, 0x40, 0xB4, 0x97, 0x80, 0x01, 0x1D}};
inline constexpr IID IID_ISpDataKey{
    0x14056581, 0xE16C, 0x11D2, {0xBB, 0x90, 0x00, 0xC0, 0x4F, 0x8E, 0xE6, 0xC0}};
inline constexpr IID IID_IEnumSpObjectTokens{
    0x06B64F9E, 0x7FDA, 0x11D2, {0xB4, 0xF2, 0x00, 0xC0, 0x4F, 0x79, 0x73, 0x96}};

inline constexpr WCHAR SPCAT_VOICES[] = u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Voices";

inline constexpr DWORD SPF_DEFAULT = 0;
inline constexpr DWORD SPF_ASYNC = 1;
inline constexpr DWORD SPF_PURGEBEFORESPEAK = 2;
inline constexpr DWORD SPF_IS_XML = 8;
inline constexpr DWORD SPF_IS_NOT_XML = 16;

inline constexpr HRESULT SPERR_UNINITIALIZED = static_cast<HRESULT>(0x80045001u);
inline constexpr HRESULT SPERR_ALREADY_INITIALIZED = static_cast<HRESULT>(0x80045002u);
inline constexpr HRESULT SPERR_NOT_FOUND = static_cast<HRESULT>(0x8004503Au);

inline constexpr DWORD SPRS_DONE = 1;         // everything queued has been spoken
inline constexpr DWORD SPRS_IS_SPEAKING = 2;  // audio is coming out now

// What GetStatus reports: the stream whose audio is coming out (0: none),
// the last stream queued, and the running state.
struct SPVOICESTATUS {
  ULONG ulCurrentStream;
  ULONG ulLastStreamQueued;
  HRESULT hrLastResult;
  DWORD dwRunningState;
};

// A key of a token: its text values and its subkeys.
class ISpDataKey : public IUnknown {
 public:
  virtual HRESULT GetStringValue(LPCWSTR value_name, LPWSTR* co_mem_value) = 0;
  // SPERR_NOT_FOUND for a subkey that is not there.
  virtual HRESULT OpenKey(LPCWSTR sub_key_name, ISpDataKey** sub_key) = 0;
};

class ISpObjectToken : public ISpDataKey {
 public:
  // Binds the token to a voice: tokenId is a full identifier below the voice
  // category, or, with a categoryId, one relative to its "Tokens" key.
  // Identifiers ignore letter case; GetId returns the text as it was bound.
  virtual HRESULT SetId(LPCWSTR category_id, LPCWSTR token_id, BOOL create_if_not_exist) = 0;
  virtual HRESULT GetId(LPWSTR* co_mem_token_id) = 0;
  // GetStringValue gives the voice's description: name null or empty for
  // the default value, or a language identifier in hexadecimal ("409",
  // "804"); SPERR_NOT_FOUND for any other name. A voice named for a Chinese
  // language that reads Chinese characters in another one says so in its
  // description. OpenKey("Attributes") gives the key whose value "Language"
  // holds the language identifiers (hexadecimal, ";" between them) of what
  // the voice really reads, where that is English or Chinese.
};

class IEnumSpObjectTokens : public IUnknown {
 public:
  // S_OK when count tokens were fetched, S_FALSE when fewer were left.
  virtual HRESULT Next(ULONG count, ISpObjectToken** tokens, ULONG* fetched) = 0;
  virtual HRESULT GetCount(ULONG* count) = 0;
};

class ISpObjectTokenCategory : public IUnknown {
 public:
  virtual HRESULT SetId(LPCWSTR category_id, BOOL create_if_not_exist) = 0;
  // Attribute filters are not offered: both must be null or empty.
  virtual HRESULT EnumTokens(LPCWSTR required_attributes, LPCWSTR optional_attributes,
                             IEnumSpObjectTokens** enumerator) = 0;
};

class ISpVoice : public IUnknown {
 public:
  // Speaks text (null only to purge). SPF_ASYNC returns at once; without it
  // the call returns when the text has been spoken. SPF_PURGEBEFORESPEAK
  // stops what this voice is still speaking. SPF_IS_NOT_XML speaks every
  // character as it stands; SPF_IS_XML (or a text that begins with "<"
  // without either flag) reads markup.
  virtual HRESULT Speak(LPCWSTR text, DWORD flags, ULONG* stream_number) = 0;
  // Null selects the default voice. Takes effect from the next Speak.
  virtual HRESULT SetVoice(ISpObjectToken* token) = 0;
  virtual HRESULT GetVoice(ISpObjectToken** token) = 0;
  // 0 to 100, linear in amplitude; takes effect at once, also on speech
  // under way. Other values: E_INVALIDARG.
  virtual HRESULT SetVolume(USHORT volume) = 0;
  virtual HRESULT GetVolume(USHORT* volume) = 0;
  // -10 to 10; each step multiplies the speed by the tenth root of 3.
  // Takes effect from the next Speak. Other values: E_INVALIDARG.
  virtual HRESULT SetRate(long rate) = 0;
  virtual HRESULT GetRate(long* rate) = 0;
  virtual HRESULT GetStatus(SPVOICESTATUS* status, LPWSTR* last_bookmark) = 0;
  // S_OK once everything queued is spoken, S_FALSE when the time ran out.
  virtual HRESULT WaitUntilDone(ULONG milliseconds) = 0;
};

// Waits until every voice of the process has finished speaking (or the time
// ran out: FALSE). For a host, which holds no voice of its own, to let the
// speech of a plug-in finish; found in the loaded image by its plain name.
extern "C" BOOL SpWaitUntilIdle(DWORD milliseconds);
// Stops at once what every voice of the process is speaking and drops what
// they queued: the host's stop key, without a text of its own.
extern "C" void SpPurgeAll();
// How many texts' WAV files could not be made or written completely (each
// reported on standard error), so a host can end with a failure status.
extern "C" unsigned SpWavFailures();

#endif  // PLATFORM_SAPI_SAPI_H
