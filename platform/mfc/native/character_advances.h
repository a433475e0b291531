// SPDX-License-Identifier: GPL-3.0-or-later
// How far each character of a text advances the pen in a font, measured once
// per distinct character (and per font): what a view needs to place the
// characters of a line without laying the line out. The font's kerning is
// turned off, so the width of a run of characters is the sum of their
// advances and a line drawn in that font ends where the sum says.
#ifndef PLATFORM_MFC_NATIVE_CHARACTER_ADVANCES_H
#define PLATFORM_MFC_NATIVE_CHARACTER_ADVANCES_H

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QStringView>
#include <array>

namespace mfc::native {

class CharacterAdvances {
 public:
  CharacterAdvances() { SetFont(QFont()); }

  // Forgets what was measured in the previous font.
  void SetFont(const QFont& font);
  // The font as the text is to be drawn: kerning off.
  const QFont& font() const { return font_; }

  // The advance of the UTF-16 unit at..: a surrogate pair's on its first
  // unit, nothing on its second. Long texts are measured unit by unit, so
  // the common case, a unit below 256 measured before, is looked up here.
  qreal Advance(QStringView text, qsizetype at) {
    const char16_t unit = text[at].unicode();
    if (unit < latin_.size() && latin_[unit] >= 0) return latin_[unit];
    return Measure(text, at);
  }

 private:
  qreal Measure(QStringView text, qsizetype at);
  qreal Measured(char16_t unit);

  QFont font_;
  QFontMetricsF metrics_{QFont()};
  // The units below 256 are looked up directly (long texts are mostly made
  // of them), the others hashed; a negative entry has not been measured.
  std::array<qreal, 256> latin_{};
  QHash<char16_t, qreal> others_;
};

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_CHARACTER_ADVANCES_H
