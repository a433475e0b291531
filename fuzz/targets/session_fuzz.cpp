// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the kept session's file, read as the start-up reads it:
// reading never fails, a file read whole writes back to a text that reads
// again to the same session, and what is read stays within the bounds the
// window relies on (page and angle in range, matrices of a possible size).
#include <cstdint>
#include <string>
#include <string_view>

#include "workbench/app/session_file.h"

namespace {

bool Same(const session::Session& a, const session::Session& b) {
  if (a.page != b.page || a.angle != b.angle || a.folder != b.folder || a.history != b.history ||
      a.matrices.size() != b.matrices.size())
    return false;
  for (size_t i = 0; i < a.matrices.size(); ++i) {
    const auto& x = a.matrices[i];
    const auto& y = b.matrices[i];
    if (x.rows != y.rows || x.cols != y.cols || x.name != y.name || x.text != y.text) return false;
  }
  for (int i = 0; i < session::kFormulaCount; ++i) {
    if (a.hasFormula[i] != b.hasFormula[i] || a.formulas[i] != b.formulas[i]) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const session::ReadResult read = session::ReadSession(bytes);
  if (read.status != session::ReadStatus::kRead) return 0;
  const session::Session& s = read.session;
  if (s.page < -1 || s.page >= session::kPageCount || s.angle < -1 || s.angle > 2) __builtin_trap();
  for (const auto& m : s.matrices) {
    if (m.rows < 1 || m.rows > 100 || m.cols < 1 || m.cols > 100 || m.name.empty())
      __builtin_trap();
  }
  const session::ReadResult again = session::ReadSession(session::WriteSession(s));
  if (again.status != session::ReadStatus::kRead || !Same(s, again.session)) __builtin_trap();
  return 0;
}
