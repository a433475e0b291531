// SPDX-License-Identifier: GPL-3.0-or-later
// A text of any length and number of lines, measured in a font once, so that
// a view can find where any character of it lies and which character lies
// under any point without laying the text out: the start and width of each
// line, and the x of every 1024th character in its line. A position between
// two of these is found by adding the advances of at most 1024 characters,
// so every question costs the same on a line of twelve million characters
// as on one of twelve, and what is kept is a small part of the text's size.
#ifndef PLATFORM_MFC_NATIVE_MEASURED_TEXT_H
#define PLATFORM_MFC_NATIVE_MEASURED_TEXT_H

#include <QFont>
#include <QString>
#include <vector>

#include "platform/mfc/native/character_advances.h"

namespace mfc::native {

class MeasuredText {
 public:
  MeasuredText() { Measure(); }

  // Lines end at "\n", which belongs to no line's width.
  void SetText(const QString& text);
  void SetFont(const QFont& font);
  const QString& text() const { return text_; }
  // The font the text is drawn in (its kerning off).
  const QFont& font() const { return advances_.font(); }
  int length() const { return static_cast<int>(text_.size()); }

  int LineCount() const { return static_cast<int>(starts_.size()); }
  int LineOf(int position) const;
  int LineStart(int line) const { return starts_[static_cast<size_t>(line)]; }
  // The position of the line's end, before its "\n".
  int LineEnd(int line) const;
  qreal LineWidth(int line) const { return widths_[static_cast<size_t>(line)]; }
  qreal WidestLine() const { return widest_; }

  // The x of the boundary before position, from the start of its line.
  qreal X(int position);
  // The character of the line under x (from the line's start), or the
  // line's end on an empty line or past its last character.
  int CharacterAt(int line, qreal x);
  // The boundary of the line nearest to x.
  int NearestPosition(int line, qreal x);

  // A position moved off the middle of a surrogate pair (to the pair's start).
  int OnBoundary(int position) const;
  int PreviousBoundary(int position) const;
  int NextBoundary(int position) const;

 private:
  void Measure();
  // The x of the last checkpoint of the line at or before position, and that
  // checkpoint's position (the line's start when it has none there).
  std::pair<int, qreal> CheckpointBefore(int line, int position) const;

  QString text_;
  CharacterAdvances advances_;
  std::vector<int> starts_;         // of each line
  std::vector<qreal> widths_;       // of each line
  std::vector<qreal> checkpoints_;  // x in its line of every kCheckpointStep-th position
  qreal widest_ = 0;
};

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_MEASURED_TEXT_H
