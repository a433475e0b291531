// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sapi/voice_catalog.h"

#include "platform/sapi/sapi.h"
#include "platform/win32/codepage.h"

namespace sapi {
namespace {

// Turns the installed voices into voice tokens and answers questions about them. The constructor
// fills tokens_, taking each id from the last part of the voice's identifier and the Chinese
// description from the two tables below. Find and DefaultVoice then search that vector from the
// front and return pointers into it, so a result must not outlive the catalog or a change to it.
// Description and Language use no catalog state: their answer depends on the token and on what the
// caller found out about the voice's reading of Chinese.
constexpr std::string_view kDescriptionPrefix = "eSpeak NG ";
constexpr std::string_view kDefaultVoice = "gmw/en-US";

struct Translation {
  std::string_view english;
  std::string_view chinese;
};

// Whole voice names first, for the variants a Chinese reader tells apart.
constexpr Translation kVoiceNames[] = {
    {"English (America)", "英语（美国）"},
    {"English (Great Britain)", "英语（英国）"},
    {"English (Scotland)", "英语（苏格兰）"},
    {"English (Caribbean)", "英语（加勒比）"},
    {"English (Lancaster)", "英语（兰开斯特）"},
    {"English (West Midlands)", "英语（西米德兰兹）"},
    {"English (Received Pronunciation)", "英语（标准发音）"},
    {"English (America, New York City)", "英语（美国纽约）"},
    {"Chinese (Mandarin, latin as English)", "汉语普通话（拉丁字母读作英语）"},
    {"Chinese (Mandarin, latin as Pinyin)", "汉语普通话（拉丁字母读作拼音）"},
    {"Chinese (Cantonese)", "粤语"},
    {"Chinese (Cantonese, latin as Jyutping)", "粤语（拉丁字母读作粤拼）"},
    {"Hakka Chinese", "客家话"},
    {"Spanish (Spain)", "西班牙语（西班牙）"},
    {"Spanish (Latin America)", "西班牙语（拉丁美洲）"},
    {"French (France)", "法语（法国）"},
    {"French (Belgium)", "法语（比利时）"},
    {"French (Switzerland)", "法语（瑞士）"},
    {"Portuguese (Portugal)", "葡萄牙语（葡萄牙）"},
    {"Portuguese (Brazil)", "葡萄牙语（巴西）"},
    {"Vietnamese (Northern)", "越南语（北部）"},
    {"Vietnamese (Central)", "越南语（中部）"},
    {"Vietnamese (Southern)", "越南语（南部）"},
    {"Greek (Ancient)", "古希腊语"},
    {"Russian (Latvia)", "俄语（拉脱维亚）"},
    {"Persian (Pinglish)", "波斯语（拉丁字母拼写）"},
    {"Armenian (East Armenia)", "亚美尼亚语（东亚美尼亚）"},
    {"Armenian (West Armenia)", "亚美尼亚语（西亚美尼亚）"},
};

// Then the language, the part of the name before " (".
constexpr Translation kLanguages[] = {
    {"Afrikaans", "南非荷兰语"},
    {"Arabic", "阿拉伯语"},
    {"Bulgarian", "保加利亚语"},
    {"Bengali", "孟加拉语"},
    {"Catalan", "加泰罗尼亚语"},
    {"Czech", "捷克语"},
    {"Welsh", "威尔士语"},
    {"Danish", "丹麦语"},
    {"German", "德语"},
    {"Greek", "希腊语"},
    {"Esperanto", "世界语"},
    {"Estonian", "爱沙尼亚语"},
    {"Basque", "巴斯克语"},
    {"Persian", "波斯语"},
    {"Finnish", "芬兰语"},
    {"Hebrew", "希伯来语"},
    {"Hindi", "印地语"},
    {"Croatian", "克罗地亚语"},
    {"Hungarian", "匈牙利语"},
    {"Armenian", "亚美尼亚语"},
    {"Indonesian", "印度尼西亚语"},
    {"Icelandic", "冰岛语"},
    {"Italian", "意大利语"},
    {"Japanese", "日语"},
    {"Georgian", "格鲁吉亚语"},
    {"Kazakh", "哈萨克语"},
    {"Korean", "韩语"},
    {"Latin", "拉丁语"},
    {"Lithuanian", "立陶宛语"},
    {"Latvian", "拉脱维亚语"},
    {"Macedonian", "马其顿语"},
    {"Malay", "马来语"},
    {"Dutch", "荷兰语"},
    {"Norwegian Bokmål", "挪威语"},
    {"Nepali", "尼泊尔语"},
    {"Polish", "波兰语"},
    {"Romanian", "罗马尼亚语"},
    {"Russian", "俄语"},
    {"Slovak", "斯洛伐克语"},
    {"Slovenian", "斯洛文尼亚语"},
    {"Albanian", "阿尔巴尼亚语"},
    {"Serbian", "塞尔维亚语"},
    {"Swedish", "瑞典语"},
    {"Swahili", "斯瓦希里语"},
    {"Tamil", "泰米尔语"},
    {"Thai", "泰语"},
    {"Turkish", "土耳其语"},
    {"Ukrainian", "乌克兰语"},
    {"Urdu", "乌尔都语"},
    {"Uyghur", "维吾尔语"},
    {"Uzbek", "乌兹别克语"},
    {"Mongolian", "蒙古语"},
    {"Tatar", "鞑靼语"},
    {"Bosnian", "波斯尼亚语"},
    {"Irish", "爱尔兰语"},
    {"Gaelic (Irish)", "爱尔兰盖尔语"},
    {"Gaelic (Scottish)", "苏格兰盖尔语"},
    {"Myanmar (Burmese)", "缅甸语"},
    {"Tibetan", "藏语"},
};

// A voice's name in Chinese; names of rarer voices stay as they are.
std::string ChineseName(std::string_view name) {
  // Must run before the split below: "French (France)" is found here as 法语（法国）, while the split
  // would leave the country in English.
  for (const Translation& entry : kVoiceNames) {
    if (entry.english == name) return std::string(entry.chinese);
  }
  // The whole name is tried before it is split, because some entries contain parentheses
  // themselves: "Gaelic (Irish)" would be cut to "Gaelic", which the table doesn't have.
  for (const Translation& entry : kLanguages) {
    if (entry.english == name) return std::string(entry.chinese);
  }
  // A variant not translated keeps its own words in parentheses, so that two
  // voices of one language never read the same.
  std::size_t open = name.find(" (");
  // Without " (" open is npos, and substr then yields the whole name.
  std::string_view language = name.substr(0, open);
  for (const Translation& entry : kLanguages) {
    if (entry.english != language) continue;
    if (open == std::string_view::npos || name.back() != ')') return std::string(entry.chinese);
    // Drops the two characters of " (" and the closing parenthesis, three in all. For "German
    // (Austria)" open is 6 and the size 16, so 7 characters from position 8 remain, "Austria", and
    // the result is 德语（Austria）.
    std::string_view variant = name.substr(open + 2, name.size() - open - 3);
    return std::string(entry.chinese) + "（" + std::string(variant) + "）";
  }
  return std::string(name);
}

bool SpeaksLanguage(const std::vector<std::string>& languages,
                    std::initializer_list<std::string_view> codes) {
  for (const std::string& language : languages) {
    // Only the part before the first hyphen counts: "en-us" gives "en", and a code without a
    // hyphen is taken whole. The comparison is exact and minds letter case.
    std::string_view primary = std::string_view(language).substr(0, language.find('-'));
    for (std::string_view code : codes) {
      if (primary == code) return true;
    }
  }
  return false;
}

std::string FileName(std::string_view identifier) {
  // "gmw/en-US" gives "en-US"; an identifier without a slash is returned unchanged.
  std::size_t slash = identifier.rfind('/');
  return std::string(slash == std::string_view::npos ? identifier : identifier.substr(slash + 1));
}

char16_t Fold(char16_t c) {
  // Folds ASCII letters only; any other character has to match exactly.
  return c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c;
}

}  // namespace

bool SameIdIgnoringCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Fold(a[i]) != Fold(b[i])) return false;
  }
  return true;
}

VoiceCatalog::VoiceCatalog(const std::vector<InstalledVoice>& voices) {
  for (const InstalledVoice& voice : voices) {
    std::u16string id = std::u16string(SPCAT_VOICES) + u"\\Tokens\\eSpeak-NG-" +
                        win32::Utf8ToUtf16(FileName(voice.identifier));
    // Looks among the tokens added so far, so file names that differ only in letter case count as
    // repeats too. Without this check the later token could not be reached through Find.
    if (Find(id) != nullptr) continue;
    // The values follow the order of VoiceToken's fields. Swapping the two descriptions or the two
    // flags would still compile, so a change to the struct has to be matched here.
    tokens_.push_back(
        {voice.identifier, id, win32::Utf8ToUtf16(std::string(kDescriptionPrefix) + voice.name),
         win32::Utf8ToUtf16(std::string(kDescriptionPrefix) + ChineseName(voice.name)),
         SpeaksLanguage(voice.languages, {"en"}),
         SpeaksLanguage(voice.languages, {"zh", "cmn", "yue", "hak"})});
  }
}

const VoiceToken* VoiceCatalog::Find(std::u16string_view id) const {
  for (const VoiceToken& token : tokens_) {
    if (SameIdIgnoringCase(token.id, id)) return &token;
  }
  return nullptr;
}

const VoiceToken* VoiceCatalog::DefaultVoice() const {
  for (const VoiceToken& token : tokens_) {
    // Compares the engine's identifier exactly, unlike Find. When that voice isn't installed the
    // first token stands in, so the result is null only for an empty catalog.
    if (token.engineVoice == kDefaultVoice) return &token;
  }
  return tokens_.empty() ? nullptr : &tokens_.front();
}

std::optional<std::u16string> VoiceCatalog::Description(const VoiceToken& token,
                                                        std::u16string_view value_name,
                                                        bool reads_chinese) {
  // True only for a Chinese-family voice; for other voices reads_chinese has no effect on the
  // description.
  bool misnamed = token.chineseFamily && !reads_chinese;
  // Value names are compared as text, so "0409" matches neither key and gets nullopt.
  if (value_name.empty() || value_name == u"409") {
    return token.englishDescription + (misnamed ? u", reads Chinese as English" : u"");
  }
  if (value_name == u"804") return token.chineseDescription + (misnamed ? u"，汉字读作英语" : u"");
  return std::nullopt;
}

std::optional<std::u16string> VoiceCatalog::Language(const VoiceToken& token, bool reads_chinese) {
  // Tested before the English flag, so a voice that lists both a Chinese language and English is
  // decided by reads_chinese alone.
  if (token.chineseFamily) return reads_chinese ? u"804" : u"409";
  if (token.english) return u"409";
  return std::nullopt;
}

}  // namespace sapi
