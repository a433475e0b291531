// SPDX-License-Identifier: GPL-3.0-or-later
// Positions in a Qt text and byte offsets in the form the program reads of
// an edit (GBK, "\r\n" line breaks), converted both ways in a time that does
// not grow with the text: the byte count is kept at every 1024th position,
// and what lies between is counted character by character (a character's
// GBK length does not depend on its neighbours).
#ifndef PLATFORM_MFC_NATIVE_EDIT_OFFSETS_H
#define PLATFORM_MFC_NATIVE_EDIT_OFFSETS_H

#include <QString>
#include <vector>

namespace mfc::native {

class EditOffsets {
 public:
  void Index(const QString& text);

  int TotalBytes() const { return BytesBefore(static_cast<int>(text_.size())); }
  int BytesBefore(int position) const;
  // The position of a byte offset; inside a character it rounds down, and
  // it never falls between the two halves of a surrogate pair.
  int PositionOf(int bytes) const;

 private:
  QString text_;
  std::vector<int> checkpoints_;  // bytes before every kCheckpointStep-th position
};

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_EDIT_OFFSETS_H
