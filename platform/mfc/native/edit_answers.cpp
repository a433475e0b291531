// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/edit_answers.h"

#include <algorithm>
#include <cstring>

#include "platform/mfc/native/gdi_objects.h"

namespace mfc::native {

// Stateless helpers that turn an edit's text, selection and read-only state into message results
// and a background colour; the caller has already converted the text to GBK.
LRESULT CopyOut(const std::string& gbk, WPARAM size, LPARAM buffer) {
  if (size == 0 || buffer == 0) return 0;
  // One byte is kept for the zero: "abcdef" with size 5 copies and returns 4.
  size_t n = std::min(gbk.size(), static_cast<size_t>(size) - 1);
  std::memcpy(reinterpret_cast<char*>(buffer), gbk.data(), n);
  reinterpret_cast<char*>(buffer)[n] = '\0';
  return static_cast<LRESULT>(n);
}

LRESULT AnswerSelection(int start, int end, WPARAM wParam, LPARAM lParam) {
  if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(start);
  if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(end);
  // Each half holds 16 bits, so 70000 comes back as 65535 here, while the stored DWORD keeps
  // 70000.
  return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(std::min(start, 0xFFFF)),
                                       static_cast<WORD>(std::min(end, 0xFFFF))));
}

void ApplyReadOnlyLook(QWidget* widget, bool read_only) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, gdi::SystemColor(read_only ? COLOR_3DFACE : COLOR_WINDOW));
  widget->setPalette(palette);
}

}  // namespace mfc::native
