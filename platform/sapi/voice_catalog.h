// SPDX-License-Identifier: GPL-3.0-or-later
// The installed voices as voice tokens: each espeak-ng voice becomes a token
// "<voice category>\Tokens\eSpeak-NG-<voice file name>" with a default
// description and descriptions under the language keys "409" (English) and
// "804" (Simplified Chinese).
#ifndef PLATFORM_SAPI_VOICE_CATALOG_H
#define PLATFORM_SAPI_VOICE_CATALOG_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sapi {

struct InstalledVoice {
  std::string identifier;              // espeak-ng's, e.g. "gmw/en-US"
  std::string name;                    // espeak-ng's, e.g. "English (America)"
  std::vector<std::string> languages;  // espeak-ng's, e.g. "en-us", "en"
};

struct VoiceToken {
  std::string engineVoice;  // the espeak-ng identifier
  std::u16string id;
  std::u16string englishDescription;
  std::u16string chineseDescription;
  bool english = false;        // its languages say English
  bool chineseFamily = false;  // its languages say a Chinese one: Mandarin, Cantonese, Hakka
};

class VoiceCatalog {
 public:
  VoiceCatalog() = default;
  // Voices whose file names repeat are listed once, the first one.
  explicit VoiceCatalog(const std::vector<InstalledVoice>& voices);

  const std::vector<VoiceToken>& tokens() const { return tokens_; }
  // The token whose identifier equals id ignoring letter case.
  const VoiceToken* Find(std::u16string_view id) const;
  // The voice SAPI speaks with when none was chosen: American English.
  const VoiceToken* DefaultVoice() const;
  // The description under a value name: empty for the default, "409", "804".
  // readsChinese: whether the voice reads Chinese characters as Chinese (the
  // engine is asked; see SpeechEngine::ReadsChineseCharacters). A voice
  // named for a Chinese language that does not is described as reading them
  // as English, which is what its engine data does.
  static std::optional<std::u16string> Description(const VoiceToken& token,
                                                   std::u16string_view value_name,
                                                   bool reads_chinese);
  // The "Language" attribute: "804" for a voice that reads Chinese, "409"
  // for one that reads English (a Chinese-named voice that reads Chinese
  // characters as English among them), none for the others.
  static std::optional<std::u16string> Language(const VoiceToken& token, bool reads_chinese);

 private:
  std::vector<VoiceToken> tokens_;
};

// Identifier texts compare as the registry compares key names.
bool SameIdIgnoringCase(std::u16string_view a, std::u16string_view b);

}  // namespace sapi

#endif  // PLATFORM_SAPI_VOICE_CATALOG_H
