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
#include "workbench/custom_expressions/expression_file.h"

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

void CheckDecoded(std::string_view bytes, const custom_expressions::Decoded& decoded) {
  using custom_expressions::DecodeStatus;
  const bool magic = !bytes.empty() && bytes[0] == custom_expressions::kMagic;
  Check((decoded.status == DecodeStatus::kNotExpressionFile) == !magic);
  Check((decoded.status == DecodeStatus::kNoCount) == (magic && bytes.size() < 3));
  Check(decoded.expressions.size() <= decoded.promised);
  Check((decoded.status == DecodeStatus::kShort) ==
        (decoded.expressions.size() < decoded.promised));
  // Every record shown was read in full.
  Check(custom_expressions::kHeaderBytes +
                decoded.expressions.size() * custom_expressions::kRecordBytes <=
            bytes.size() ||
        decoded.expressions.empty());
  for (const custom_expressions::Expression& expression : decoded.expressions) {
    Check(expression.name.size() <= custom_expressions::kNameBytes);
    Check(expression.text.size() <= custom_expressions::kTextBytes);
    Check(expression.name.find('\0') == std::string::npos);
    Check(expression.text.find('\0') == std::string::npos);
  }
}

void CheckWrittenBack(const custom_expressions::Decoded& decoded) {
  custom_expressions::Encoded encoded = custom_expressions::Encode(decoded.expressions);
  bool fits = true;
  for (const custom_expressions::Expression& expression : decoded.expressions)
    fits = fits && custom_expressions::NameFits(expression.name) &&
           custom_expressions::TextFits(expression.text);
  Check((encoded.status == custom_expressions::EncodeStatus::kOk) == fits);
  if (!fits) return;
  Check(encoded.bytes.size() == custom_expressions::kHeaderBytes +
                                    decoded.expressions.size() * custom_expressions::kRecordBytes);
  custom_expressions::Decoded again = custom_expressions::Decode(encoded.bytes);
  Check(again.status == custom_expressions::DecodeStatus::kOk);
  Check(again.expressions == decoded.expressions);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  custom_expressions::Decoded decoded = custom_expressions::Decode(bytes);
  CheckDecoded(bytes, decoded);
  CheckWrittenBack(decoded);

  Replace(bytes);
  custom_expressions::ReadResult read = custom_expressions::Read(ExpressionFile().path);
  Check(read.error == 0);
  Check(read.decoded.status == decoded.status);
  Check(read.decoded.promised == decoded.promised);
  Check(read.decoded.expressions == decoded.expressions);

  actions::ActionResult<actions::custom_expressions::OpenedList> opened =
      actions::custom_expressions::OpenExpressionFile(ExpressionFile().path);
  Check(opened.payload.replaces == (decoded.status == custom_expressions::DecodeStatus::kOk ||
                                    decoded.status == custom_expressions::DecodeStatus::kShort));
  Check(opened.refused == (decoded.status != custom_expressions::DecodeStatus::kOk));
  Check(opened.payload.expressions == decoded.expressions || !opened.payload.replaces);
  return 0;
}
