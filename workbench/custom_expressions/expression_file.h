// SPDX-License-Identifier: GPL-3.0-or-later
// The expression file: the byte '~', a little-endian 16-bit count and that
// many 600-byte records, each a name in 100 bytes and an expression in 500,
// both GBK text ending with a zero byte. Decoding and encoding work on bytes;
// reading and saving work on files, and a save replaces the old file only once
// the new one is wholly on the disk.
#ifndef WORKBENCH_CUSTOM_EXPRESSIONS_EXPRESSION_FILE_H
#define WORKBENCH_CUSTOM_EXPRESSIONS_EXPRESSION_FILE_H

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/files/whole_file_write.h"

namespace custom_expressions {

inline constexpr char kMagic = '~';
inline constexpr std::size_t kHeaderBytes = 3;
inline constexpr std::size_t kNameBytes = 100;
inline constexpr std::size_t kTextBytes = 500;
inline constexpr std::size_t kRecordBytes = kNameBytes + kTextBytes;
// A field keeps one byte of its slot for its zero byte.
inline constexpr std::size_t kMaxNameLength = kNameBytes - 1;
inline constexpr std::size_t kMaxTextLength = kTextBytes - 1;
// What the 16-bit count can count.
inline constexpr std::size_t kMaxExpressions = 0xFFFF;

struct Expression {
  std::string name;  // GBK
  std::string text;  // GBK
  bool operator==(const Expression&) const = default;
};

enum class DecodeStatus {
  kOk,
  kNotExpressionFile,  // empty, or the first byte is not '~'
  kNoCount,            // '~' without the two bytes of the count
  kShort,              // fewer records than the count promises
};

struct Decoded {
  DecodeStatus status = DecodeStatus::kOk;
  // The records read in full, in file order. A field is read up to its zero
  // byte, or to its slot's end when it has none.
  std::vector<Expression> expressions;
  std::size_t promised = 0;  // the count the file gives

  std::size_t Missing() const { return promised - expressions.size(); }
};

// Bytes past the last promised record are ignored.
Decoded Decode(std::string_view bytes);

enum class EncodeStatus {
  kOk,
  kTooMany,      // more than kMaxExpressions
  kNameTooLong,  // a name over kMaxNameLength bytes
  kTextTooLong,  // an expression over kMaxTextLength bytes
};

struct Encoded {
  EncodeStatus status = EncodeStatus::kOk;
  std::size_t row = 0;  // the first expression that does not fit
  std::string bytes;    // the whole file when it fits; the rest of each slot is zeros
};

Encoded Encode(std::span<const Expression> expressions);

// Does the field fit its slot with its zero byte? (Never cut: a field that
// does not fit is refused whole, so no GBK character is ever split.)
bool NameFits(std::string_view name);
bool TextFits(std::string_view text);

struct ReadResult {
  // 0, or the error of a file that could not be opened or read (see
  // files::InputFile: a FIFO or a device is refused); then decoded is empty.
  int error = 0;
  Decoded decoded;
};

// Reads the header and at most the records it promises, never blocking on a
// path that is not a regular file.
ReadResult Read(const std::string& path);

struct SaveResult {
  EncodeStatus status = EncodeStatus::kOk;  // the list did not fit the format: nothing written
  std::size_t row = 0;
  int error = 0;  // errno of a failed write
  // What became of the file that was there.
  files::OldFile old_file = files::OldFile::kNone;
  bool Saved() const { return status == EncodeStatus::kOk && error == 0; }
};

// Encodes the list and replaces the file at path with it (see files::WriteWholeFile).
SaveResult Save(const std::string& path, std::span<const Expression> expressions);

}  // namespace custom_expressions

#endif  // WORKBENCH_CUSTOM_EXPRESSIONS_EXPRESSION_FILE_H
