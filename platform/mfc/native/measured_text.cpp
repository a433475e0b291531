// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/measured_text.h"

#include <algorithm>

namespace mfc::native {
namespace {

// Turns positions into x and x back into positions. Setting the text or the font runs Measure,
// which rebuilds line starts, widths and checkpoints together, since the queries index one vector
// with numbers taken from another. A query finds its line, jumps to the last usable checkpoint and
// adds advances from there.
constexpr int kCheckpointStep = 1024;

size_t Index(int at) {
  return static_cast<size_t>(at);
}

}  // namespace

void MeasuredText::SetText(const QString& text) {
  text_ = text;
  Measure();
}

void MeasuredText::SetFont(const QFont& font) {
  advances_.SetFont(font);
  Measure();
}

// One pass over the text: line starts and widths, and the checkpoints.
void MeasuredText::Measure() {
  starts_.assign(1, 0);
  widths_.clear();
  checkpoints_.clear();
  checkpoints_.reserve(Index(length() / kCheckpointStep + 1));
  const QStringView text(text_);
  qreal x = 0;
  for (qsizetype at = 0; at < text.size(); ++at) {
    // Taken before the character's advance is added, so entry k is the x of the boundary at
    // position k * 1024.
    if (at % kCheckpointStep == 0) checkpoints_.push_back(x);
    if (text[at] == QChar('\n')) {
      widths_.push_back(x);
      starts_.push_back(static_cast<int>(at) + 1);
      x = 0;
    } else {
      x += advances_.Advance(text, at);
    }
  }
  // The loop never reaches the end position, so a text of 0 or 2048 characters gets its end
  // checkpoint here; X(length()) indexes it.
  if (text.size() % kCheckpointStep == 0) checkpoints_.push_back(x);
  widths_.push_back(x);
  widest_ = *std::max_element(widths_.begin(), widths_.end());
}

int MeasuredText::LineOf(int position) const {
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
  return std::max(0, static_cast<int>(after - starts_.begin()) - 1);
}

int MeasuredText::LineEnd(int line) const {
  return line + 1 < LineCount() ? starts_[Index(line) + 1] - 1 : length();
}

std::pair<int, qreal> MeasuredText::CheckpointBefore(int line, int position) const {
  const int checkpoint = position / kCheckpointStep * kCheckpointStep;
  // A checkpoint at or before the line's start may hold an x of an earlier line, so counting
  // begins at the start: position 3000 gives 2048, unusable if the line starts at 2500.
  if (checkpoint <= LineStart(line)) return {LineStart(line), 0};
  return {checkpoint, checkpoints_[Index(checkpoint / kCheckpointStep)]};
}

qreal MeasuredText::X(int position) {
  position = std::clamp(position, 0, length());
  const int line = LineOf(position);
  auto [at, x] = CheckpointBefore(line, position);
  for (; at < position; ++at) x += advances_.Advance(text_, at);
  return x;
}

int MeasuredText::CharacterAt(int line, qreal x) {
  const int start = LineStart(line);
  const int end = LineEnd(line);
  // The last checkpoint of the line at or left of x, then character by character.
  const size_t first = Index((start + kCheckpointStep - 1) / kCheckpointStep);
  // One past the last: a line from 1500 to 5000 has checkpoints 2 to 4, a line from 100 to 200
  // none.
  const size_t last = Index(end / kCheckpointStep) + 1;
  int at = start;
  qreal at_x = 0;
  if (first < last) {
    const auto after = std::upper_bound(checkpoints_.begin() + static_cast<qsizetype>(first),
                                        checkpoints_.begin() + static_cast<qsizetype>(last), x);
    const size_t found = static_cast<size_t>(after - checkpoints_.begin());
    if (found > first) {
      at = static_cast<int>(found - 1) * kCheckpointStep;
      at_x = checkpoints_[found - 1];
    }
  }
  for (; at < end; ++at) {
    const qreal next = at_x + advances_.Advance(text_, at);
    if (next > x) break;
    at_x = next;
  }
  return OnBoundary(at);
}

int MeasuredText::NearestPosition(int line, qreal x) {
  const int at = CharacterAt(line, x);
  if (at >= LineEnd(line)) return LineEnd(line);
  const int next = NextBoundary(at);
  // Since at is before the line's end, next is at most that end, and both x values belong to the
  // same line.
  const qreal middle = (X(at) + X(next)) / 2;
  return x < middle ? at : next;
}

int MeasuredText::OnBoundary(int position) const {
  position = std::clamp(position, 0, length());
  const bool inside_pair = position > 0 && position < length() &&
                           text_[position].isLowSurrogate() &&
                           text_[position - 1].isHighSurrogate();
  return inside_pair ? position - 1 : position;
}

int MeasuredText::PreviousBoundary(int position) const {
  return OnBoundary(position - 1);
}

int MeasuredText::NextBoundary(int position) const {
  position = std::clamp(position + 1, 0, length());
  if (position < length() && text_[position].isLowSurrogate() &&
      text_[position - 1].isHighSurrogate())
    ++position;
  return position;
}

}  // namespace mfc::native
