// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "platform/sapi/tests/sapi_fixture.h"

namespace {

// Checks how the installed voices appear as SAPI tokens: how they are listed, opened by
// identifier, described and refused. A test either walks the enumerator of the voices category or
// binds a new token to an identifier, then reads its values. The order of calls matters, because
// tokens and categories must be bound with SetId before they can be used. Interfaces are reference
// counted and released by hand, while returned texts go through Take, which copies and frees them.
const std::u16string kCategory = SPCAT_VOICES;

class VoiceTokensTest : public SapiTest {
 protected:
  // The caller owns the returned enumerator. The category is released first, so the enumerator has
  // to work without it.
  IEnumSpObjectTokens* Enumerate() {
    ISpObjectTokenCategory* category =
        Create<ISpObjectTokenCategory>(CLSID_SpObjectTokenCategory, IID_ISpObjectTokenCategory);
    EXPECT_EQ(category->SetId(SPCAT_VOICES, FALSE), S_OK);
    IEnumSpObjectTokens* tokens = nullptr;
    EXPECT_EQ(category->EnumTokens(nullptr, nullptr, &tokens), S_OK);
    category->Release();
    return tokens;
  }

  // Returns what SetId says. On success the caller must release the token; on failure it is
  // released here and set to null, so there is nothing left to clean up.
  HRESULT Open(const std::u16string& id, ISpObjectToken** token) {
    *token = Create<ISpObjectToken>(CLSID_SpObjectToken, IID_ISpObjectToken);
    HRESULT result = (*token)->SetId(nullptr, id.c_str(), FALSE);
    if (FAILED(result)) {
      (*token)->Release();
      *token = nullptr;
    }
    return result;
  }

  // A null name asks for the token's default value. When nothing is found the text is empty, so
  // the caller has to look at the result to tell that from an empty value.
  std::u16string Value(ISpObjectToken* token, LPCWSTR name, HRESULT* result) {
    LPWSTR value = nullptr;
    *result = token->GetStringValue(name, &value);
    return Take(value);
  }
};

TEST_F(VoiceTokensTest, EveryInstalledVoiceIsATokenBelowTheCategory) {
  IEnumSpObjectTokens* tokens = Enumerate();
  ULONG count = 0;
  ASSERT_EQ(tokens->GetCount(&count), S_OK);
  EXPECT_GT(count, 50u);  // espeak-ng ships voices for about a hundred languages
  std::set<std::u16string> ids;
  ISpObjectToken* token = nullptr;
  while (tokens->Next(1, &token, nullptr) == S_OK) {
    LPWSTR id = nullptr;
    ASSERT_EQ(token->GetId(&id), S_OK);
    std::u16string text = Take(id);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(text.rfind(kCategory + u"\\Tokens\\", 0), 0u);
    ids.insert(text);
    token->Release();
  }
  // The set drops duplicates, so equal sizes mean that each identifier is unique.
  EXPECT_EQ(ids.size(), count);
  EXPECT_EQ(ids.count(kCategory + u"\\Tokens\\eSpeak-NG-en-US"), 1u);
  // An exhausted enumerator keeps answering S_FALSE.
  EXPECT_EQ(tokens->Next(1, &token, nullptr), S_FALSE);
  tokens->Release();
}

TEST_F(VoiceTokensTest, NextFetchesSeveralAndCountsWhatItGot) {
  IEnumSpObjectTokens* tokens = Enumerate();
  ULONG count = 0;
  tokens->GetCount(&count);
  std::vector<ISpObjectToken*> batch(count + 5, nullptr);
  ULONG fetched = 0;
  EXPECT_EQ(tokens->Next(3, batch.data(), &fetched), S_OK);
  EXPECT_EQ(fetched, 3u);
  // Asks for more than remain. With 100 voices, 3 are already taken, 105 are requested and 97 come
  // back; S_FALSE marks the shortfall, yet the tokens fetched are valid and must be released.
  EXPECT_EQ(tokens->Next(count + 5, batch.data() + 3, &fetched), S_FALSE);
  EXPECT_EQ(fetched, count - 3);
  for (ULONG i = 0; i < count; ++i) batch[i]->Release();
  tokens->Release();
}

TEST_F(VoiceTokensTest, DescriptionsByLanguageFallBackToNotFound) {
  ISpObjectToken* token = nullptr;
  ASSERT_EQ(Open(kCategory + u"\\Tokens\\eSpeak-NG-en-US", &token), S_OK);
  HRESULT result;
  // The null name and the empty name both give the default description, which is in English.
  EXPECT_EQ(Value(token, nullptr, &result), u"eSpeak NG English (America)");
  EXPECT_EQ(result, S_OK);
  EXPECT_EQ(Value(token, u"", &result), u"eSpeak NG English (America)");
  // The names are Windows language identifiers in hexadecimal: 409 is English (United States), 804
  // Chinese (China) and 407 German.
  EXPECT_EQ(Value(token, u"409", &result), u"eSpeak NG English (America)");
  EXPECT_EQ(Value(token, u"804", &result), u"eSpeak NG 英语（美国）");
  EXPECT_EQ(result, S_OK);
  Value(token, u"407", &result);
  // A language without a description is reported as missing, not answered with the English text.
  EXPECT_EQ(result, SPERR_NOT_FOUND);
  token->Release();
}

// The engine is asked what each voice does with Chinese characters: of the
// voices named for a Chinese language, Hakka and Mandarin with Latin read as
// English switch to English for them, and say so.
TEST_F(VoiceTokensTest, EachVoiceTellsWhatItReallyReads) {
  struct Case {
    const char16_t* file;
    const char16_t* language;  // null: none
    const char16_t* english;
    const char16_t* chinese;
  };
  // The Language attribute follows what the voice can read, not what it is named for: "cmn" and
  // "hak" carry 409 because they read Chinese characters in English, while the Pinyin voice
  // carries 804. Voices with a null here have no such attribute.
  const Case cases[] = {
      {u"cmn", u"409", u"eSpeak NG Chinese (Mandarin, latin as English), reads Chinese as English",
       u"eSpeak NG 汉语普通话（拉丁字母读作英语），汉字读作英语"},
      {u"cmn-Latn-pinyin", u"804", u"eSpeak NG Chinese (Mandarin, latin as Pinyin)",
       u"eSpeak NG 汉语普通话（拉丁字母读作拼音）"},
      {u"yue", u"804", u"eSpeak NG Chinese (Cantonese)", u"eSpeak NG 粤语"},
      {u"yue-Latn-jyutping", u"804", u"eSpeak NG Chinese (Cantonese, latin as Jyutping)",
       u"eSpeak NG 粤语（拉丁字母读作粤拼）"},
      {u"hak", u"409", u"eSpeak NG Hakka Chinese, reads Chinese as English",
       u"eSpeak NG 客家话，汉字读作英语"},
      {u"en-US", u"409", u"eSpeak NG English (America)", u"eSpeak NG 英语（美国）"},
      {u"de", nullptr, u"eSpeak NG German", u"eSpeak NG 德语"},
      // Two voices of one language never share a name.
      {u"fa", nullptr, u"eSpeak NG Persian", u"eSpeak NG 波斯语"},
      {u"fa-Latn", nullptr, u"eSpeak NG Persian (Pinglish)", u"eSpeak NG 波斯语（拉丁字母拼写）"},
      {u"hy", nullptr, u"eSpeak NG Armenian (East Armenia)", u"eSpeak NG 亚美尼亚语（东亚美尼亚）"},
      {u"hyw", nullptr, u"eSpeak NG Armenian (West Armenia)",
       u"eSpeak NG 亚美尼亚语（西亚美尼亚）"},
      {u"pt-BR", nullptr, u"eSpeak NG Portuguese (Brazil)", u"eSpeak NG 葡萄牙语（巴西）"},
  };
  for (const Case& c : cases) {
    // Narrows the name character by character, which works because these names are plain ASCII.
    SCOPED_TRACE(std::string(c.file, c.file + std::char_traits<char16_t>::length(c.file)));
    ISpObjectToken* token = nullptr;
    ASSERT_EQ(Open(kCategory + u"\\Tokens\\eSpeak-NG-" + c.file, &token), S_OK);
    HRESULT result;
    EXPECT_EQ(Value(token, nullptr, &result), c.english);
    EXPECT_EQ(Value(token, u"804", &result), c.chinese);
    ISpDataKey* attributes = nullptr;
    ASSERT_EQ(token->OpenKey(u"Attributes", &attributes), S_OK);
    LPWSTR language = nullptr;
    HRESULT found = attributes->GetStringValue(u"Language", &language);
    EXPECT_EQ(found, c.language != nullptr ? S_OK : SPERR_NOT_FOUND);
    // Without the attribute no text was handed out, so there is nothing to compare or free.
    if (c.language != nullptr) {
      EXPECT_EQ(Take(language), c.language);
    }
    attributes->Release();
    token->Release();
  }
  // No two voices are listed alike in Chinese.
  IEnumSpObjectTokens* tokens = Enumerate();
  std::set<std::u16string> names;
  std::size_t count = 0;
  for (ISpObjectToken* token = nullptr; tokens->Next(1, &token, nullptr) == S_OK; ++count) {
    HRESULT result;
    // Voices without a Chinese name would all add the same empty text, so the size check below
    // catches those as well as true duplicates.
    names.insert(Value(token, u"804", &result));
    token->Release();
  }
  tokens->Release();
  EXPECT_EQ(names.size(), count);
}

TEST_F(VoiceTokensTest, IdentifiersIgnoreCaseAndAreGivenBackAsBound) {
  const std::u16string lower =
      u"hkey_local_machine\\software\\microsoft\\speech\\voices"
      u"\\tokens\\espeak-ng-cmn";
  ISpObjectToken* token = nullptr;
  ASSERT_EQ(Open(lower, &token), S_OK);
  LPWSTR id = nullptr;
  ASSERT_EQ(token->GetId(&id), S_OK);
  // The token returns the identifier as the caller spelled it, not the spelling used in the
  // listing.
  EXPECT_EQ(Take(id), lower);
  HRESULT result;
  EXPECT_EQ(Value(token, u"804", &result),
            u"eSpeak NG 汉语普通话（拉丁字母读作英语），汉字读作英语");
  // A token can be bound only once, even to the identifier it already has.
  EXPECT_EQ(token->SetId(nullptr, lower.c_str(), FALSE), SPERR_ALREADY_INITIALIZED);
  token->Release();

  ISpObjectToken* relative = Create<ISpObjectToken>(CLSID_SpObjectToken, IID_ISpObjectToken);
  // With a category given, the second argument is just the token's name below it, without the
  // "\Tokens\" part.
  EXPECT_EQ(relative->SetId(SPCAT_VOICES, u"eSpeak-NG-de", FALSE), S_OK);
  relative->Release();
}

TEST_F(VoiceTokensTest, UnknownVoicesAndCategoriesAreNotFound) {
  ISpObjectToken* token = nullptr;
  // Among these are a well-formed identifier of a voice that does not exist, the category without
  // a token, and nothing but backslashes.
  for (const std::u16string& id : {kCategory + u"\\Tokens\\eSpeak-NG-no-such-voice", kCategory,
                                   std::u16string(u""), std::u16string(u"\\\\\\")}) {
    EXPECT_EQ(Open(id, &token), SPERR_NOT_FOUND);
    EXPECT_EQ(token, nullptr);
  }
  ISpObjectToken* unbound = Create<ISpObjectToken>(CLSID_SpObjectToken, IID_ISpObjectToken);
  LPWSTR id = nullptr;
  // An unbound token has no identifier to give, so no text needs freeing.
  EXPECT_EQ(unbound->GetId(&id), SPERR_UNINITIALIZED);
  unbound->Release();

  ISpObjectTokenCategory* category =
      Create<ISpObjectTokenCategory>(CLSID_SpObjectTokenCategory, IID_ISpObjectTokenCategory);
  IEnumSpObjectTokens* tokens = nullptr;
  EXPECT_EQ(category->EnumTokens(nullptr, nullptr, &tokens), SPERR_UNINITIALIZED);
  // The refusal must leave the category unbound but usable, since the same object is bound
  // successfully next.
  EXPECT_EQ(category->SetId(u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Recognizers", FALSE),
            SPERR_NOT_FOUND);
  ASSERT_EQ(category->SetId(u"hkey_local_machine\\software\\microsoft\\speech\\voices", FALSE),
            S_OK);
  // Filtering by attributes is refused openly; ignoring the filter would pass off every voice as a
  // match.
  EXPECT_EQ(category->EnumTokens(u"Language=804", nullptr, &tokens), E_INVALIDARG);
  category->Release();
}

}  // namespace
