// SPDX-License-Identifier: GPL-3.0-or-later
// The horizontal positions of the characters of one line of text in a font,
// kept as the line changes: each character's advance is measured once (each
// distinct character once per font, CharacterAdvances), and the positions
// are summed again only from the first change on, so an edit costs the same
// whatever the length of the line.
#ifndef PLATFORM_MFC_NATIVE_LINE_WIDTHS_H
#define PLATFORM_MFC_NATIVE_LINE_WIDTHS_H

#include <QFont>
#include <QStringView>
#include <vector>

#include "platform/mfc/native/character_advances.h"

namespace mfc::native {

class LineWidths {
 public:
  // The font the line is measured in (its kerning turned off): measures the
  // whole line again.
  void SetFont(const QFont& font, QStringView line);
  const QFont& font() const { return measure_.font(); }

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
  void SumUpTo(int position);

  CharacterAdvances measure_;
  std::vector<qreal> advances_;     // of each UTF-16 unit: a surrogate pair's on its first unit
  std::vector<qreal> starts_{0.0};  // x of each boundary, valid up to summed_
  int summed_ = 0;
};

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_LINE_WIDTHS_H
