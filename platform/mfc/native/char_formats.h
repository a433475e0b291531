// SPDX-License-Identifier: GPL-3.0-or-later
// A rich edit's character formats on the Qt side: a CHARFORMAT becomes the
// format of Qt's text document and travels with the text it formats, so the
// control answers for any stretch of its text the format it was given.
#ifndef PLATFORM_MFC_NATIVE_CHAR_FORMATS_H
#define PLATFORM_MFC_NATIVE_CHAR_FORMATS_H

#include <QTextCharFormat>
#include <QTextDocument>

#include "platform/mfc/native/handles.h"

namespace mfc::native {

// Takes over the fields that from's mask names.
void MergeCharFormat(CHARFORMAT& into, const CHARFORMAT& from);

// The Qt format that paints text as the CHARFORMAT asks: face, size in twips,
// effects, colour and the offset that raises it.
QTextCharFormat ToQtCharFormat(const CHARFORMAT& format);

// Changes the fields that change's mask names in the characters from start to
// end, each stretch keeping its other fields.
void ChangeCharFormat(QTextDocument& document, int start, int end, const CHARFORMAT& change,
                      const CHARFORMAT& fallback);

// The format of the character at position (a Qt position within a paragraph,
// not at its end), looked up at its place rather than by walking the
// paragraph's stretches from its start.
QTextCharFormat CharFormatAt(const QTextDocument& document, int position);

// The format of the characters from start to end (Qt positions): the fields
// all of them share, with the mask bits of the others cleared, as a rich edit
// answers for a selection in several formats. Text that came without a format
// of the control counts as fallback.
CHARFORMAT CharFormatOfRange(const QTextDocument& document, int start, int end,
                             const CHARFORMAT& fallback);

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_CHAR_FORMATS_H
