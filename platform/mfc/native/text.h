// SPDX-License-Identifier: GPL-3.0-or-later
// The program's GBK text at the Qt widget boundary.
#ifndef PLATFORM_MFC_NATIVE_TEXT_H
#define PLATFORM_MFC_NATIVE_TEXT_H

#include <QString>
#include <string>
#include <string_view>

namespace mfc::native {

QString FromGbk(std::string_view gbk);
std::string ToGbk(const QString& text);

// Byte offsets in the GBK form of text and character offsets in Qt's UTF-16
// form, converted both ways (a byte offset inside a character rounds down).
int ByteOffsetToCharOffset(const QString& text, int byte_offset);
int CharOffsetToByteOffset(const QString& text, int char_offset);

// Compares two GBK texts as strcmp does, with the Latin letters of their
// single-byte characters folded to lower case.
int CompareNoCase(std::string_view a, std::string_view b);

// Edit controls keep "\r\n" line breaks; Qt's text widgets keep "\n".
QString FromEditText(std::string_view gbk);
std::string ToEditText(const QString& text);

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_TEXT_H
