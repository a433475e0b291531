// SPDX-License-Identifier: GPL-3.0-or-later
// The voice token object, which the voice reads to learn which espeak-ng
// voice a token stands for.
#ifndef PLATFORM_SAPI_SP_OBJECT_TOKEN_H
#define PLATFORM_SAPI_SP_OBJECT_TOKEN_H

#include <string>

#include "platform/sapi/com_object.h"
#include "platform/sapi/sapi.h"
#include "platform/sapi/voice_catalog.h"

namespace sapi {

class SpObjectToken : public ComObject<ISpObjectToken, IID_ISpObjectToken> {
 public:
  // A token already bound to a voice of the engine's catalogue.
  static SpObjectToken* Bound(const VoiceToken& voice, std::u16string id);
  SpObjectToken() = default;

  HRESULT SetId(LPCWSTR category_id, LPCWSTR token_id, BOOL create_if_not_exist) override;
  HRESULT GetId(LPWSTR* co_mem_token_id) override;
  HRESULT GetStringValue(LPCWSTR value_name, LPWSTR* co_mem_value) override;
  HRESULT OpenKey(LPCWSTR sub_key_name, ISpDataKey** sub_key) override;

  // Null until bound.
  const VoiceToken* voice() const { return voice_; }

 private:
  const VoiceToken* voice_ = nullptr;
  std::u16string id_;
};

// A copy of text in task memory, as the API hands out texts.
HRESULT CoMemCopy(std::u16string_view text, LPWSTR* out);

}  // namespace sapi

#endif  // PLATFORM_SAPI_SP_OBJECT_TOKEN_H
