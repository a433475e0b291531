// SPDX-License-Identifier: GPL-3.0-or-later
// Where words begin and end around a position of a text, for the edits'
// word moves and double clicks. Words are looked for in the few hundred
// characters around the position only, so that a word move costs the same
// on a line of any length.
#ifndef PLATFORM_MFC_NATIVE_WORD_BOUNDS_H
#define PLATFORM_MFC_NATIVE_WORD_BOUNDS_H

#include <QStringView>
#include <utility>

namespace mfc::native {

// The start of the word before position (over the spaces before it).
int WordStartBefore(QStringView text, int position);
// The end of the word after position, with the spaces after it.
int WordEndAfter(QStringView text, int position);
// The word at position, without the spaces after it: its start and end.
std::pair<int, int> WordAround(QStringView text, int position);

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_WORD_BOUNDS_H
