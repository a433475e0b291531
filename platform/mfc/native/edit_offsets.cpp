// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/edit_offsets.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/mfc/native/text.h"

namespace mfc::native {
namespace {

constexpr int kCheckpointStep = 1024;

// The bytes a UTF-16 unit takes in the edit's text: a line break is "\r\n",
// ASCII one byte, a half of a surrogate pair one "?", and another character
// two bytes, or one "?" where GBK has no such character.
int EditBytesOf(QChar unit) {
  if (unit == QChar('\n')) return 2;
  if (unit.unicode() < 0x80 || unit.isSurrogate()) return 1;
  static std::array<std::uint8_t, 0x10000> known{};  // 0: not looked up yet
  std::uint8_t& bytes = known[unit.unicode()];
  if (bytes == 0) bytes = static_cast<std::uint8_t>(ToGbk(QString(unit)).size());
  return bytes;
}

}  // namespace

void EditOffsets::Index(const QString& text) {
  text_ = text;
  checkpoints_.assign(1, 0);
  checkpoints_.reserve(static_cast<size_t>(text.size() / kCheckpointStep + 1));
  int bytes = 0;
  for (qsizetype at = 0; at < text.size(); ++at) {
    bytes += EditBytesOf(text[at]);
    if ((at + 1) % kCheckpointStep == 0) checkpoints_.push_back(bytes);
  }
}

int EditOffsets::BytesBefore(int position) const {
  position = std::clamp(position, 0, static_cast<int>(text_.size()));
  int at = position / kCheckpointStep * kCheckpointStep;
  int bytes = checkpoints_[static_cast<size_t>(at / kCheckpointStep)];
  for (; at < position; ++at) bytes += EditBytesOf(text_[at]);
  return bytes;
}

int EditOffsets::PositionOf(int bytes) const {
  const auto after = std::upper_bound(checkpoints_.begin(), checkpoints_.end(), bytes);
  int at = static_cast<int>(std::max<std::ptrdiff_t>(after - checkpoints_.begin() - 1, 0)) *
           kCheckpointStep;
  int counted = checkpoints_[static_cast<size_t>(at / kCheckpointStep)];
  const int length = static_cast<int>(text_.size());
  while (at < length) {
    const bool pair =
        text_[at].isHighSurrogate() && at + 1 < length && text_[at + 1].isLowSurrogate();
    const int width = pair ? 2 : EditBytesOf(text_[at]);
    if (counted + width > bytes) break;
    counted += width;
    at += pair ? 2 : 1;
  }
  return at;
}

}  // namespace mfc::native
