// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/character_advances.h"

#include <QString>

namespace mfc::native {

// Measures UTF-16 units on demand and keeps the widths in two caches, which a change of font
// empties. Advance falls back to Measure, which settles surrogate pairs itself and passes other
// units on to Measured.
void CharacterAdvances::SetFont(const QFont& font) {
  font_ = font;
  font_.setKerning(false);
  metrics_ = QFontMetricsF(font_);
  latin_.fill(-1);
  others_.clear();
}

qreal CharacterAdvances::Measure(QStringView text, qsizetype at) {
  const QChar c = text[at];
  if (c.isLowSurrogate() && at > 0 && text[at - 1].isHighSurrogate()) return 0;
  // A pair is measured anew each time, as the caches are keyed by single units; a lone surrogate
  // goes on to Measured.
  if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
    return metrics_.horizontalAdvance(text.sliced(at, 2).toString());
  return Measured(c.unicode());
}

qreal CharacterAdvances::Measured(char16_t unit) {
  if (unit < latin_.size()) {
    qreal& advance = latin_[unit];
    if (advance < 0) advance = metrics_.horizontalAdvance(QChar(unit));
    return advance;
  }
  auto known = others_.constFind(unit);
  if (known != others_.constEnd()) return *known;
  const qreal advance = metrics_.horizontalAdvance(QChar(unit));
  others_.insert(unit, advance);
  return advance;
}

}  // namespace mfc::native
