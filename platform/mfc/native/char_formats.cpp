// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/char_formats.h"

#include <QByteArray>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "platform/mfc/native/fonts.h"
#include "platform/mfc/native/gdi_objects.h"
#include "platform/mfc/native/text.h"

namespace mfc::native {
namespace {

// Where a Qt format keeps the CHARFORMAT it was made from.
constexpr int kCharFormatProperty = QTextFormat::UserProperty + 1;

// Reads back the bytes ToQtCharFormat attached. Text without the property yields an empty array,
// whose size doesn't match, and so counts as fallback.
CHARFORMAT StoredFormat(const QTextCharFormat& format, const CHARFORMAT& fallback) {
  QByteArray bytes = format.property(kCharFormatProperty).toByteArray();
  if (bytes.size() != static_cast<int>(sizeof(CHARFORMAT))) return fallback;
  CHARFORMAT stored;
  std::memcpy(&stored, bytes.constData(), sizeof stored);
  return stored;
}

// For these four effects the CFM_ mask bit and the CFE_ effect bit have the same value, so one
// table serves dwMask and dwEffects alike.
constexpr DWORD kEffectBits[] = {CFM_BOLD, CFM_ITALIC, CFM_UNDERLINE, CFM_STRIKEOUT};

// Clears the mask bits of the fields in which other differs from common.
void KeepShared(CHARFORMAT& common, const CHARFORMAT& other) {
  // A field counts as shared only if both masks name it; the comparisons below can only clear
  // further bits.
  DWORD mask = common.dwMask & other.dwMask;
  if (common.yHeight != other.yHeight) mask &= ~CFM_SIZE;
  if (common.yOffset != other.yOffset) mask &= ~CFM_OFFSET;
  if (common.bCharSet != other.bCharSet) mask &= ~CFM_CHARSET;
  // The comparison ends at the terminator, so leftover bytes behind a short name don't make two
  // faces differ.
  if (std::strncmp(common.szFaceName, other.szFaceName, LF_FACESIZE) != 0) mask &= ~CFM_FACE;
  if (common.crTextColor != other.crTextColor ||
      (common.dwEffects & CFE_AUTOCOLOR) != (other.dwEffects & CFE_AUTOCOLOR)) {
    mask &= ~CFM_COLOR;
  }
  for (DWORD bit : kEffectBits) {
    if ((common.dwEffects & bit) != (other.dwEffects & bit)) mask &= ~bit;
  }
  // The values in common remain those of the first format; only the mask tells which of them hold
  // for all the text.
  common.dwMask = mask;
}

// The fragments of the document that overlap the characters from start to end.
template <typename Visit>
void ForEachFragment(const QTextDocument& document, int start, int end, Visit visit) {
  // Starts at the block that holds start instead of walking the document from its beginning; a
  // start beyond the text gives an invalid block and no visits.
  for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() < end;
       block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      QTextFragment fragment = it.fragment();
      // The range is half open: for start 10, a fragment covering 5 to 10 ends before it and is
      // skipped.
      if (fragment.position() + fragment.length() <= start || fragment.position() >= end) continue;
      visit(fragment);
    }
  }
}

// The offset raises the text by so many twips (points / 20). Qt raises it by
// a share, in percent, of the height of its font (ascent and descent).
qreal BaselineShare(const QFont& font, LONG offset_twips) {
  const QFontMetricsF metrics(font);
  // An offset of 60 twips is 3 points, or 4 pixels at 96 dpi; in a font 20 pixels high that makes
  // a share of 20 percent.
  const qreal raise = offset_twips / 20.0 * metrics.fontDpi() / 72.0;
  return 100.0 * raise / metrics.height();
}

}  // namespace

void MergeCharFormat(CHARFORMAT& into, const CHARFORMAT& from) {
  DWORD mask = from.dwMask;
  if (mask & CFM_SIZE) into.yHeight = from.yHeight;
  if (mask & CFM_OFFSET) into.yOffset = from.yOffset;
  if (mask & CFM_CHARSET) into.bCharSet = from.bCharSet;
  if (mask & CFM_FACE) std::memcpy(into.szFaceName, from.szFaceName, sizeof into.szFaceName);
  if (mask & CFM_COLOR) {
    into.crTextColor = from.crTextColor;
    // The automatic colour has no entry in kEffectBits: it belongs to the colour and changes
    // together with it, so setting a colour also ends the automatic one.
    into.dwEffects = (into.dwEffects & ~CFE_AUTOCOLOR) | (from.dwEffects & CFE_AUTOCOLOR);
  }
  for (DWORD bit : kEffectBits) {
    // Clearing the bit first lets a change switch an effect off: CFM_BOLD in the mask with no
    // CFE_BOLD in the effects removes the bold.
    if (mask & bit) into.dwEffects = (into.dwEffects & ~bit) | (from.dwEffects & bit);
  }
  // Fields that were set earlier stay named, so the mask grows with each merge.
  into.dwMask |= mask;
}

QTextCharFormat ToQtCharFormat(const CHARFORMAT& f) {
  QTextCharFormat format;
  format.setFontFamilies(
      {MapFace(FromGbk(std::string(f.szFaceName, strnlen(f.szFaceName, LF_FACESIZE))))});
  double points = f.yHeight > 0 ? f.yHeight / 20.0 : 10.0;
  format.setFontPointSize(points);
  format.setFontWeight((f.dwEffects & CFE_BOLD) ? QFont::Bold : QFont::Normal);
  format.setFontItalic(f.dwEffects & CFE_ITALIC);
  format.setFontUnderline(f.dwEffects & CFE_UNDERLINE);
  format.setFontStrikeOut(f.dwEffects & CFE_STRIKEOUT);
  // A run is smoothed whatever the edit's own font.
  format.setFontHintingPreference(QFont::PreferDefaultHinting);
  format.setFontStyleStrategy(QFont::PreferDefault);
  if (!(f.dwEffects & CFE_AUTOCOLOR)) format.setForeground(gdi::ToQColor(f.crTextColor));
  if (f.yOffset != 0) format.setBaselineOffset(BaselineShare(format.font(), f.yOffset));
  format.setProperty(kCharFormatProperty, QByteArray(reinterpret_cast<const char*>(&f), sizeof f));
  return format;
}

void ChangeCharFormat(QTextDocument& document, int start, int end, const CHARFORMAT& change,
                      const CHARFORMAT& fallback) {
  struct Stretch {
    int from, to;
    CHARFORMAT format;
  };
  // The stretches are collected before anything is changed, since setting a format splits and
  // joins fragments under the iterators.
  std::vector<Stretch> stretches;
  ForEachFragment(document, start, end, [&](const QTextFragment& fragment) {
    // A fragment may reach beyond the range: with text from 0 to 10 and a range from 4 to 7, only
    // 4 to 7 is changed.
    int from = std::max(start, fragment.position());
    int to = std::min(end, fragment.position() + fragment.length());
    stretches.push_back({from, to, StoredFormat(fragment.charFormat(), fallback)});
  });
  QTextCursor cursor(&document);
  // The edit block makes the changes to all stretches a single undo step.
  cursor.beginEditBlock();
  for (Stretch& stretch : stretches) {
    // Merging into each stretch's own format is what keeps, say, two sizes apart while both turn
    // bold.
    MergeCharFormat(stretch.format, change);
    cursor.setPosition(stretch.from);
    cursor.setPosition(stretch.to, QTextCursor::KeepAnchor);
    cursor.setCharFormat(ToQtCharFormat(stretch.format));
  }
  cursor.endEditBlock();
}

QTextCharFormat CharFormatAt(const QTextDocument& document, int position) {
  QTextCursor cursor(const_cast<QTextDocument*>(&document));
  cursor.setPosition(position + 1);  // the format of the character before the cursor
  return cursor.charFormat();
}

CHARFORMAT CharFormatOfRange(const QTextDocument& document, int start, int end,
                             const CHARFORMAT& fallback) {
  // One character of a paragraph, as a screen reader or a test reads a text
  // character by character: its format is looked up at its place instead of
  // walking the paragraph's thousands of stretches from its start.
  const QTextBlock block = document.findBlock(start);
  if (end == start + 1 && block.isValid() && start < block.position() + block.length() - 1)
    return StoredFormat(CharFormatAt(document, start), fallback);
  bool first = true;
  CHARFORMAT common = fallback;
  ForEachFragment(document, start, end, [&](const QTextFragment& fragment) {
    CHARFORMAT format = StoredFormat(fragment.charFormat(), fallback);
    if (first) {
      common = format;
      first = false;
    } else {
      KeepShared(common, format);
    }
  });
  return common;
}

}  // namespace mfc::native
