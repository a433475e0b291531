// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an expression file, read the way the user-expression page opens
// one: from the file (by its /proc path) the result is the one decoding the
// bytes gives; only whole records show, each field within its slot and
// without a zero byte; a file is short exactly when it has fewer records than
// its count; and every list that fits the format is written back so that it
// reads back the same.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "workbench/actions/custom_expressions.h"
#include "workbench/exprfile/expression_file.h"

namespace {

struct MemoryFile {
  int fd = memfd_create("expressions", 0);
  std::string path = "/proc/self/fd/" + std::to_string(fd);
};

const MemoryFile& ExpressionFile() {
  static const MemoryFile file;
  if (file.fd < 0) __builtin_trap();
  return file;
}

void Replace(std::string_view bytes) {
  int fd = ExpressionFile().fd;
  if (ftruncate(fd, 0) != 0) __builtin_trap();
  for (std::size_t done = 0; done < bytes.size();) {
    ssize_t wrote = pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (wrote <= 0) __builtin_trap();
    done += static_cast<std::size_t>(wrote);
  }
}

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

void CheckDecoded(std::string_view bytes, const exprfile::Decoded& decoded) {
  using exprfile::DecodeStatus;
  const bool magic = !bytes.empty() && bytes[0] == exprfile::kMagic;
  Check((decoded.status == DecodeStatus::kNotExpressionFile) == !magic);
  Check((decoded.status == DecodeStatus::kNoCount) == (magic && bytes.size() < 3));
  Check(decoded.expressions.size() <= decoded.promised);
  Check((decoded.status == DecodeStatus::kShort) ==
        (decoded.expressions.size() < decoded.promised));
  // Every record shown was read in full.
  Check(exprfile::kHeaderBytes + decoded.expressions.size() * exprfile::kRecordBytes <=
            bytes.size() ||
        decoded.expressions.empty());
  for (const exprfile::Expression& expression : decoded.expressions) {
    Check(expression.name.size() <= exprfile::kNameBytes);
    Check(expression.text.size() <= exprfile::kTextBytes);
    Check(expression.name.find('\0') == std::string::npos);
    Check(expression.text.find('\0') == std::string::npos);
  }
}

void CheckWrittenBack(const exprfile::Decoded& decoded) {
  exprfile::Encoded encoded = exprfile::Encode(decoded.expressions);
  bool fits = true;
  for (const exprfile::Expression& expression : decoded.expressions)
    fits = fits && exprfile::NameFits(expression.name) && exprfile::TextFits(expression.text);
  Check((encoded.status == exprfile::EncodeStatus::kOk) == fits);
  if (!fits) return;
  Check(encoded.bytes.size() ==
        exprfile::kHeaderBytes + decoded.expressions.size() * exprfile::kRecordBytes);
  exprfile::Decoded again = exprfile::Decode(encoded.bytes);
  Check(again.status == exprfile::DecodeStatus::kOk);
  Check(again.expressions == decoded.expressions);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  exprfile::Decoded decoded = exprfile::Decode(bytes);
  CheckDecoded(bytes, decoded);
  CheckWrittenBack(decoded);

  Replace(bytes);
  exprfile::ReadResult read = exprfile::Read(ExpressionFile().path);
  Check(read.error == 0);
  Check(read.decoded.status == decoded.status);
  Check(read.decoded.promised == decoded.promised);
  Check(read.decoded.expressions == decoded.expressions);

  actions::ActionResult<actions::custom_expressions::OpenedList> opened =
      actions::custom_expressions::OpenExpressionFile(ExpressionFile().path);
  Check(opened.payload.replaces == (decoded.status == exprfile::DecodeStatus::kOk ||
                                    decoded.status == exprfile::DecodeStatus::kShort));
  Check(opened.refused == (decoded.status != exprfile::DecodeStatus::kOk));
  Check(opened.payload.expressions == decoded.expressions || !opened.payload.replaces);
  return 0;
}
