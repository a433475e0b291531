// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/word_bounds.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace mfc::native {
namespace {

// How far around a position word boundaries are looked for.
constexpr int kWordReach = 256;

// The part of text from..to, clamped to it.
QStringView Around(QStringView text, int from, int to) {
  // The end is clamped to start..size, not 0..size, so the length cannot be negative; a from
  // beyond the text gives an empty part.
  const qsizetype start = std::clamp<qsizetype>(from, 0, text.size());
  return text.sliced(start, std::clamp<qsizetype>(to, start, text.size()) - start);
}

}  // namespace

int WordStartBefore(QStringView text, int position) {
  const int from = std::max(0, position - kWordReach);
  const QStringView around = Around(text, from, position);
  // Spaces before the position are passed first, or the boundary found could be one beside them.
  // In "foo bar  " at position 9, at falls to 7 and the previous boundary is 4.
  qsizetype at = around.size();
  while (at > 0 && around[at - 1].isSpace()) --at;
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, around);
  words.setPosition(at);
  // With nothing but spaces in reach the answer is from, so one move covers at most kWordReach
  // characters.
  const qsizetype start = at > 0 ? words.toPreviousBoundary() : 0;
  return from + static_cast<int>(std::max<qsizetype>(start, 0));
}

int WordEndAfter(QStringView text, int position) {
  const QStringView around = Around(text, position, position + kWordReach);
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, around);
  // The part begins at position, so the first boundary after 0 ends the word: in "foo bar" from 0
  // it is 3, and the loop below moves past the space to 4.
  qsizetype at = around.isEmpty() ? 0 : words.toNextBoundary();
  if (at < 0) at = around.size();
  while (at < around.size() && around[at].isSpace()) ++at;
  return position + static_cast<int>(at);
}

std::pair<int, int> WordAround(QStringView text, int position) {
  const int from = std::max(0, position - kWordReach);
  const QStringView around = Around(text, from, position + kWordReach);
  const qsizetype at = position - from;
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, around);
  // Starting one character further lets the search backwards find a boundary at the position
  // itself: in "foo bar" at position 4 it starts from 5 and finds 4.
  words.setPosition(std::min(at + 1, around.size()));
  const qsizetype start = std::max<qsizetype>(words.toPreviousBoundary(), 0);
  words.setPosition(start);
  qsizetype end = words.toNextBoundary();
  if (end < 0) end = around.size();
  while (end > at && around[end - 1].isSpace()) --end;
  return {from + static_cast<int>(start), from + static_cast<int>(end)};
}

}  // namespace mfc::native
