// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/custom_expressions/expression_file.h"

#include <algorithm>
#include <cstring>

#include "workbench/files/read_file.h"

namespace custom_expressions {
namespace {

// A field of a slot: up to its zero byte, or the whole slot without one.
std::string Field(std::string_view slot) {
  // Without a zero byte find gives npos, and substr cuts that length down to the slot's end, so
  // the full slot needs no case of its own.
  return std::string(slot.substr(0, slot.find('\0')));
}

// The field must already fit its slot: a longer one would run into the next field or past the
// record. Replacing as many bytes as are written keeps every later offset valid.
void PutField(std::string& bytes, std::size_t at, std::string_view field) {
  bytes.replace(at, field.size(), field);  // the slot's zeros stay after it
}

// Needs all three header bytes. The casts stop a byte of 0x80 or more from turning negative where
// char is signed; 0x2C 0x01 gives 0x2C + 0x100 = 300.
std::size_t CountAt(std::string_view header) {
  return static_cast<unsigned char>(header[1]) | (static_cast<unsigned char>(header[2]) << 8);
}

}  // namespace

bool NameFits(std::string_view name) {
  return name.size() <= kMaxNameLength;
}
bool TextFits(std::string_view text) {
  return text.size() <= kMaxTextLength;
}

Decoded Decode(std::string_view bytes) {
  Decoded decoded;
  if (bytes.empty() || bytes[0] != kMagic) {
    decoded.status = DecodeStatus::kNotExpressionFile;
    return decoded;
  }
  if (bytes.size() < kHeaderBytes) {
    decoded.status = DecodeStatus::kNoCount;
    return decoded;
  }
  decoded.promised = CountAt(bytes);
  std::string_view records = bytes.substr(kHeaderBytes);
  // A partly present record is dropped by the division: with 3 promised and 900 bytes after the
  // header, 900 / 600 = 1 is read. Since whole cannot exceed promised, Missing() cannot wrap below
  // zero.
  std::size_t whole = std::min(decoded.promised, records.size() / kRecordBytes);
  decoded.expressions.reserve(whole);
  for (std::size_t i = 0; i < whole; ++i) {
    std::string_view record = records.substr(i * kRecordBytes, kRecordBytes);
    decoded.expressions.push_back(
        {Field(record.substr(0, kNameBytes)), Field(record.substr(kNameBytes))});
  }
  if (whole < decoded.promised) decoded.status = DecodeStatus::kShort;
  return decoded;
}

Encoded Encode(std::span<const Expression> expressions) {
  Encoded encoded;
  if (expressions.size() > kMaxExpressions) {
    encoded.status = EncodeStatus::kTooMany;
    return encoded;
  }
  // All rows are checked before a byte is laid out, so a refusal returns empty bytes and the first
  // row that does not fit.
  for (std::size_t row = 0; row < expressions.size(); ++row) {
    EncodeStatus status = !NameFits(expressions[row].name)   ? EncodeStatus::kNameTooLong
                          : !TextFits(expressions[row].text) ? EncodeStatus::kTextTooLong
                                                             : EncodeStatus::kOk;
    if (status != EncodeStatus::kOk) {
      encoded.status = status;
      encoded.row = row;
      return encoded;
    }
  }
  // The zero fill supplies both the padding and the zero byte that ends each field.
  std::string bytes(kHeaderBytes + kRecordBytes * expressions.size(), '\0');
  bytes[0] = kMagic;
  bytes[1] = static_cast<char>(expressions.size() & 0xFF);
  // The limit checked above keeps this shift within one byte.
  bytes[2] = static_cast<char>(expressions.size() >> 8);
  for (std::size_t row = 0; row < expressions.size(); ++row) {
    std::size_t at = kHeaderBytes + row * kRecordBytes;
    PutField(bytes, at, expressions[row].name);
    PutField(bytes, at + kNameBytes, expressions[row].text);
  }
  encoded.bytes = std::move(bytes);
  return encoded;
}

ReadResult Read(const std::string& path) {
  ReadResult result;
  files::InputFile file(path);
  if ((result.error = file.error())) return result;
  // The header first: its count says how much more there is to read.
  std::string bytes;
  result.error = file.Read(kHeaderBytes, bytes);
  // Anything but a full, matching header goes straight to Decode, which names the fault. Decode
  // wants header and records in one string, so this second read must add to bytes, not replace
  // them.
  if (!result.error && bytes.size() == kHeaderBytes && bytes[0] == kMagic)
    result.error = file.Read(CountAt(bytes) * kRecordBytes, bytes);
  if (result.error) return result;
  result.decoded = Decode(bytes);
  return result;
}

SaveResult Save(const std::string& path, std::span<const Expression> expressions) {
  SaveResult result;
  Encoded encoded = Encode(expressions);
  result.status = encoded.status;
  result.row = encoded.row;
  // A refused list leaves error at 0, so callers need Saved() or both fields to tell success.
  if (encoded.status == EncodeStatus::kOk) {
    files::WriteResult written = files::WriteWholeFile(path, encoded.bytes);
    result.error = written.error;
    result.old_file = written.old_file;
  }
  return result;
}

}  // namespace custom_expressions
