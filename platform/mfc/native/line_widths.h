// SPDX-License-Identifier: GPL-3.0-or-later
// The horizontal positions of the characters of one line of text in a font,
// kept as the line changes: each character's advance is measured once (and
// each distinct character once per font), and the positions are summed again
// only from the first change on, so an edit costs the same whatever the
// length of the line. The line is drawn without kerning, which makes its
// width the sum of the advances of its characters.
#ifndef PLATFORM_MFC_NATIVE_LINE_WIDTHS_H
#define PLATFORM_MFC_NATIVE_LINE_WIDTHS_H

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QStringView>
#include <vector>

namespace mfc::native {

class LineWidths {
 public:
  // The font the line is measured in (its kerning turned off): measures the
  // whole line again.
  void SetFont(const QFont& font, QStringView line);
  const QFont& font() const { return font_; }

  // The characters from..to of the line were replaced by inserted.
  void Replace(int from, int to, QStringView inserted);

  // The x of the boundary before character position (0 .. length).
  qreal X(int position);
  qreal Width() { return X(length()); }
  // The boundary nearest to x.
  int NearestPosition(qreal x);
  // The character under x (0 .. length - 1), or length on an empty line.
  int CharacterAt(qreal x);

  int length() const { return static_cast<int>(advances_.size()); }

 private:
  qreal Advance(QStringView line, qsizetype at);
  void SumUpTo(int position);

  QFont font_;
  QFontMetricsF metrics_{QFont()};
  QHash<char16_t, qreal> measured_;
  std::vector<qreal> advances_;     // of each UTF-16 unit: a surrogate pair's on its first unit
  std::vector<qreal> starts_{0.0};  // x of each boundary, valid up to summed_
  int summed_ = 0;
};

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_LINE_WIDTHS_H
