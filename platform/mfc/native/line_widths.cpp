// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/line_widths.h"

#include <algorithm>

namespace mfc::native {

// Keeps one advance per UTF-16 unit and turns them into boundary positions on demand. Replace only
// splices the advances and lowers summed_; X and CharacterAt then have SumUpTo extend the valid
// part of starts_ as far as they need. starts_ has one entry more than advances_, for the line's
// end.
void LineWidths::SetFont(const QFont& font, QStringView line) {
  measure_.SetFont(font);
  advances_.clear();
  starts_.assign(1, 0.0);
  summed_ = 0;
  Replace(0, 0, line);
}

void LineWidths::Replace(int from, int to, QStringView inserted) {
  std::vector<qreal> added(static_cast<size_t>(inserted.size()));
  for (qsizetype i = 0; i < inserted.size(); ++i)
    added[static_cast<size_t>(i)] = measure_.Advance(inserted, i);
  advances_.erase(advances_.begin() + from, advances_.begin() + to);
  advances_.insert(advances_.begin() + from, added.begin(), added.end());
  starts_.resize(advances_.size() + 1);
  // Boundary from lies before the change and stays valid: an edit at 4 in a line summed to 10
  // leaves 0..4 usable.
  summed_ = std::min(summed_, from);
}

void LineWidths::SumUpTo(int position) {
  for (; summed_ < position; ++summed_) {
    starts_[static_cast<size_t>(summed_) + 1] =
        starts_[static_cast<size_t>(summed_)] + advances_[static_cast<size_t>(summed_)];
  }
}

qreal LineWidths::X(int position) {
  position = std::clamp(position, 0, length());
  SumUpTo(position);
  return starts_[static_cast<size_t>(position)];
}

int LineWidths::NearestPosition(qreal x) {
  const int at = CharacterAt(x);
  if (at >= length()) return length();
  // With advances 10 and 6, x = 12 is in character 1, whose middle is 13, so the answer is
  // boundary 1.
  const qreal middle = (X(at) + X(at + 1)) / 2;
  return x < middle ? at : at + 1;
}

int LineWidths::CharacterAt(qreal x) {
  SumUpTo(length());
  // The last boundary at or left of x starts the character under it.
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), x);
  const int at = static_cast<int>(after - starts_.begin()) - 1;
  // An x left of the line gives -1 before the clamp, and one past its end gives length().
  return std::clamp(at, 0, std::max(length() - 1, 0));
}

}  // namespace mfc::native
