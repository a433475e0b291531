// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/no_data_list_box.h"

#include <utility>

#include "platform/mfc/native/window_operations.h"

// Moves the row source on to the native list box of m_hWnd, keeping no copy.
void CNoDataListBox::SetRowSource(RowSource source) {
  mfc::native::SetListRowSource(m_hWnd, std::move(source));
}
