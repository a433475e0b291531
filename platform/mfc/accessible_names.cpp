// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/accessible_names.h"

#include "platform/mfc/native/accessibility.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/wnd.h"

namespace mfc {

// Converts a window's accessible name or description from GBK and hands it to the native layer;
// null text counts as empty, and a window without a handle is skipped.
void SetAccessibleName(CWnd& window, const char* gbk) {
  if (window.m_hWnd) native::SetName(window.m_hWnd, native::FromGbk(gbk ? gbk : ""));
}

void SetAccessibleDescription(CWnd& window, const char* gbk) {
  if (window.m_hWnd) native::SetDescription(window.m_hWnd, native::FromGbk(gbk ? gbk : ""));
}

}  // namespace mfc
