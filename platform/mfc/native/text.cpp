// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/text.h"

#include <algorithm>
#include <cstring>

#include "platform/win32/codepage.h"

namespace mfc::native {
namespace {

// The text with the Latin letters of its single-byte characters lowered,
// stepping over the second byte of each double-byte character.
std::string LowerSingleByteLetters(std::string_view gbk) {
  std::string text(gbk);
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x81 && c <= 0xFE && i + 1 < text.size()) {
      ++i;
      continue;
    }
    if (c >= 'A' && c <= 'Z') text[i] = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace

int CompareNoCase(std::string_view a, std::string_view b) {
  return std::strcmp(LowerSingleByteLetters(a).c_str(), LowerSingleByteLetters(b).c_str());
}

QString FromGbk(std::string_view gbk) {
  // Bytes below 0x80 are ASCII in GBK: no conversion needed.
  if (std::all_of(gbk.begin(), gbk.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return QString::fromLatin1(gbk.data(), static_cast<qsizetype>(gbk.size()));
  std::u16string wide = win32::GbkToUtf16(gbk);
  return QString(reinterpret_cast<const QChar*>(wide.data()), static_cast<qsizetype>(wide.size()));
}

std::string ToGbk(const QString& text) {
  return win32::Utf16ToGbk(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                               static_cast<size_t>(text.size())));
}

int ByteOffsetToCharOffset(const QString& text, int byte_offset) {
  int bytes = 0;
  for (int i = 0; i < text.size(); ++i) {
    int width = static_cast<int>(ToGbk(QString(text[i])).size());
    if (text[i].isHighSurrogate() && i + 1 < text.size()) {
      width = static_cast<int>(ToGbk(text.mid(i, 2)).size());
      if (bytes + width > byte_offset) return i;
      bytes += width;
      ++i;
      continue;
    }
    if (bytes + width > byte_offset) return i;
    bytes += width;
  }
  return static_cast<int>(text.size());
}

int CharOffsetToByteOffset(const QString& text, int char_offset) {
  return static_cast<int>(ToGbk(text.left(char_offset)).size());
}

QString FromEditText(std::string_view gbk) {
  QString text = FromGbk(gbk);
  // Looking for a "\r" in the bytes is much quicker than Qt's search for the
  // pair, which would cost a long one-line text a fifth of its setting.
  if (gbk.find('\r') != std::string_view::npos)
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

std::string ToEditText(const QString& text) {
  QString windows = text;
  windows.replace(QChar('\n'), QStringLiteral("\r\n"));
  return ToGbk(windows);
}

}  // namespace mfc::native
