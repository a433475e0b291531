// SPDX-License-Identifier: GPL-3.0-or-later
// CNoDataListBox: a list box of the LBS_NODATA style, which keeps no lines of
// its own. The program gives it a count (SetCount) and a row source; the list
// box asks the source for a line's text whenever it draws the line or is asked
// for it (GetText, a screen reader), so its size does not grow with the count.
#ifndef PLATFORM_MFC_NO_DATA_LIST_BOX_H
#define PLATFORM_MFC_NO_DATA_LIST_BOX_H

#include <functional>
#include <string>

#include "platform/mfc/lists.h"

class CNoDataListBox : public CListBox {
 public:
  // The GBK text of a line, for 0 <= row < GetCount().
  using RowSource = std::function<std::string(int row)>;
  void SetRowSource(RowSource source);
};

#endif  // PLATFORM_MFC_NO_DATA_LIST_BOX_H
