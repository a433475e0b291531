// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sapi/sp_object_token.h"

#include <cstring>
#include <vector>

#include "platform/sapi/sp_objects.h"
#include "platform/sapi/speech_engine.h"

namespace sapi {

// Implements voice tokens, their attribute key, and the category and enumerator that list them,
// all as views onto the speech engine's voice catalogue. A token starts unbound and is tied once
// to a catalogue entry, by SetId or by Bound; the calls that read it give SPERR_UNINITIALIZED
// before that. The category likewise needs its SetId, which fetches the engine, before EnumTokens.
// Tokens and keys point into the catalogue instead of copying from it, so its entries must stay in
// place while such objects live. Texts leave as task memory made by CoMemCopy, which the caller
// frees.
HRESULT CoMemCopy(std::u16string_view text, LPWSTR* out) {
  if (out == nullptr) return E_POINTER;
  // The extra unit holds the terminator, which a string_view does not count: a text of three units
  // takes room for four.
  auto* copy = static_cast<LPWSTR>(CoTaskMemAlloc((text.size() + 1) * sizeof(WCHAR)));
  if (copy == nullptr) return E_OUTOFMEMORY;
  std::memcpy(copy, text.data(), text.size() * sizeof(WCHAR));
  copy[text.size()] = u'\0';
  *out = copy;
  return S_OK;
}

SpObjectToken* SpObjectToken::Bound(const VoiceToken& voice, std::u16string id) {
  // The new token's first reference passes to the caller, who has to release it.
  auto* token = new SpObjectToken;
  token->voice_ = &voice;
  token->id_ = std::move(id);
  return token;
}

HRESULT SpObjectToken::SetId(LPCWSTR category_id, LPCWSTR token_id, BOOL create_if_not_exist) {
  if (token_id == nullptr) return E_POINTER;
  if (voice_ != nullptr) return SPERR_ALREADY_INITIALIZED;
  std::u16string id = token_id;
  // With category "C" and token "T" the identifier looked up is "C\Tokens\T"; without a category
  // the token identifier is used as given.
  if (category_id != nullptr) id = std::u16string(category_id) + u"\\Tokens\\" + id;
  SpeechEngine* engine = nullptr;
  HRESULT started = SpeechEngine::Acquire(&engine);
  if (FAILED(started)) return started;
  const VoiceToken* voice = engine->catalog().Find(id);
  // The voices are installed for the machine, which a user cannot add to.
  if (voice == nullptr) return create_if_not_exist ? E_ACCESSDENIED : SPERR_NOT_FOUND;
  // Both fields are set only after the lookup succeeded, so a failed SetId leaves the token
  // unbound and it can be tried again.
  voice_ = voice;
  id_ = std::move(id);
  return S_OK;
}

HRESULT SpObjectToken::GetId(LPWSTR* co_mem_token_id) {
  if (co_mem_token_id == nullptr) return E_POINTER;
  if (voice_ == nullptr) return SPERR_UNINITIALIZED;
  return CoMemCopy(id_, co_mem_token_id);
}

namespace {

bool ReadsChinese(const VoiceToken& voice) {
  SpeechEngine* engine = nullptr;
  // The order matters: the engine is acquired and asked only for voices of the Chinese family, and
  // an engine that cannot be acquired counts as not reading Chinese.
  return voice.chineseFamily && SUCCEEDED(SpeechEngine::Acquire(&engine)) &&
         engine->ReadsChineseCharacters(voice);
}

// A token's "Attributes" key.
class SpAttributes : public ComObject<ISpDataKey, IID_ISpDataKey> {
 public:
  explicit SpAttributes(const VoiceToken& voice) : voice_(voice) {}

  HRESULT GetStringValue(LPCWSTR value_name, LPWSTR* co_mem_value) override {
    if (co_mem_value == nullptr) return E_POINTER;
    if (value_name == nullptr || std::u16string_view(value_name) != u"Language") {
      return SPERR_NOT_FOUND;
    }
    std::optional<std::u16string> language = VoiceCatalog::Language(voice_, ReadsChinese(voice_));
    return language ? CoMemCopy(*language, co_mem_value) : SPERR_NOT_FOUND;
  }

  HRESULT OpenKey(LPCWSTR, ISpDataKey** sub_key) override {
    if (sub_key == nullptr) return E_POINTER;
    *sub_key = nullptr;
    return SPERR_NOT_FOUND;
  }

 private:
  // Refers to the catalogue's entry, not to the token, so the key stays usable after its token has
  // been released.
  const VoiceToken& voice_;
};

}  // namespace

HRESULT SpObjectToken::GetStringValue(LPCWSTR value_name, LPWSTR* co_mem_value) {
  if (co_mem_value == nullptr) return E_POINTER;
  if (voice_ == nullptr) return SPERR_UNINITIALIZED;
  std::u16string_view name = value_name != nullptr ? value_name : u"";
  // Whether the voice reads Chinese is asked only for the default value, "409" and "804"; for any
  // other name the last argument is false without a query to the engine.
  std::optional<std::u16string> value = VoiceCatalog::Description(
      *voice_, name,
      voice_->chineseFamily && (name.empty() || name == u"409" || name == u"804") &&
          ReadsChinese(*voice_));
  if (!value) return SPERR_NOT_FOUND;
  return CoMemCopy(*value, co_mem_value);
}

HRESULT SpObjectToken::OpenKey(LPCWSTR sub_key_name, ISpDataKey** sub_key) {
  if (sub_key == nullptr) return E_POINTER;
  *sub_key = nullptr;
  if (voice_ == nullptr) return SPERR_UNINITIALIZED;
  // The subkey name ignores letter case, whereas SpAttributes compares the value name "Language"
  // exactly.
  if (sub_key_name == nullptr || !SameIdIgnoringCase(sub_key_name, u"Attributes")) {
    return SPERR_NOT_FOUND;
  }
  *sub_key = new SpAttributes(*voice_);
  return S_OK;
}

namespace {

class SpEnumTokens : public ComObject<IEnumSpObjectTokens, IID_IEnumSpObjectTokens> {
 public:
  explicit SpEnumTokens(const SpeechEngine* engine) : engine_(engine) {}

  HRESULT Next(ULONG count, ISpObjectToken** tokens, ULONG* fetched) override {
    // The fetched count may be left out only when one token is asked for, since S_OK or S_FALSE
    // then tells whether it came.
    if (tokens == nullptr || (fetched == nullptr && count != 1)) return E_POINTER;
    const std::vector<VoiceToken>& voices = engine_->catalog().tokens();
    ULONG taken = 0;
    // The position carries over between calls: with five voices, Next(3) gives three tokens and
    // S_OK, and a second Next(3) gives two and S_FALSE. The caller owns one reference to each
    // token.
    for (; taken < count && next_ < voices.size(); ++taken, ++next_) {
      tokens[taken] = SpObjectToken::Bound(voices[next_], voices[next_].id);
    }
    if (fetched != nullptr) *fetched = taken;
    return taken == count ? S_OK : S_FALSE;
  }

  HRESULT GetCount(ULONG* count) override {
    if (count == nullptr) return E_POINTER;
    *count = static_cast<ULONG>(engine_->catalog().tokens().size());
    return S_OK;
  }

 private:
  const SpeechEngine* engine_;
  std::size_t next_ = 0;
};

class SpObjectTokenCategory : public ComObject<ISpObjectTokenCategory, IID_ISpObjectTokenCategory> {
 public:
  HRESULT SetId(LPCWSTR category_id, BOOL create_if_not_exist) override {
    if (category_id == nullptr) return E_POINTER;
    // A non-null engine is also the mark that the category has been set.
    if (engine_ != nullptr) return SPERR_ALREADY_INITIALIZED;
    if (!SameIdIgnoringCase(category_id, SPCAT_VOICES)) {
      return create_if_not_exist ? E_ACCESSDENIED : SPERR_NOT_FOUND;
    }
    return SpeechEngine::Acquire(&engine_);
  }

  HRESULT EnumTokens(LPCWSTR required, LPCWSTR optional,
                     IEnumSpObjectTokens** enumerator) override {
    if (enumerator == nullptr) return E_POINTER;
    if (engine_ == nullptr) return SPERR_UNINITIALIZED;
    if ((required != nullptr && *required != u'\0') ||
        (optional != nullptr && *optional != u'\0')) {
      return E_INVALIDARG;
    }
    *enumerator = new SpEnumTokens(engine_);
    return S_OK;
  }

 private:
  SpeechEngine* engine_ = nullptr;
};

}  // namespace

HRESULT CreateSpObjectToken(REFIID iid, void** object) {
  return HandOut(new SpObjectToken, iid, object);
}

HRESULT CreateSpObjectTokenCategory(REFIID iid, void** object) {
  return HandOut(new SpObjectTokenCategory, iid, object);
}

}  // namespace sapi
