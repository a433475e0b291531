// SPDX-License-Identifier: GPL-3.0-or-later
// What the list windows share: the list box (list_box_window.cpp), the
// combo box (combo_box_window.cpp) and the report list view
// (list_view_window.cpp) answer their item messages alike.
#ifndef PLATFORM_MFC_NATIVE_LIST_WINDOWS_H
#define PLATFORM_MFC_NATIVE_LIST_WINDOWS_H

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QTreeWidget>
#include <cstring>

#include "platform/mfc/native/cell_text.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/native/window_classes.h"
#include "platform/mfc/native/window_operations.h"

namespace mfc::native {

// A row of a list box is a line of its font. A combo box's dropped list has
// a pixel clear above and below each line, as its dropped height counts:
// 宋体's look-alike fills its whole cell with its Chinese glyphs, and rows
// only a cell high let one item's glyphs touch the next one's.
inline int ListRowHeightOf(const QFont& font) {
  return QFontMetrics(font).lineSpacing();
}
inline int ComboRowHeightOf(const QFont& font) {
  return ListRowHeightOf(font) + 2;
}

inline LRESULT CopyItemText(const QString& text, LPARAM buffer) {
  std::string gbk = ToGbk(text);
  std::memcpy(reinterpret_cast<char*>(buffer), gbk.c_str(), gbk.size() + 1);
  return static_cast<LRESULT>(gbk.size());
}

// Case-insensitive search from the item after start, wrapping round; a
// prefix search when exact is false. An empty prefix finds nothing, so
// writing back an empty selection string leaves the selection as it is.
template <typename TextAt>
int FindItem(int count, int start, const char* wanted, bool exact, TextAt text_at) {
  const std::string target(wanted ? wanted : "");
  if (count == 0 || (!exact && target.empty())) return -1;
  int first = (start < 0 || start >= count) ? 0 : start + 1;
  for (int n = 0; n < count; ++n) {
    int index = (first + n) % count;
    const std::string item = ToGbk(text_at(index));
    const std::string part = exact ? item : item.substr(0, target.size());
    if (CompareNoCase(part, target) == 0 && (!exact || item.size() == target.size())) {
      return index;
    }
  }
  return -1;
}

// Where a sorted list puts a new item: after every item not greater than it.
template <typename TextAt>
int SortedPosition(int count, const char* text, TextAt text_at) {
  int index = 0;
  while (index < count && CompareNoCase(ToGbk(text_at(index)), text) <= 0) ++index;
  return index;
}

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_LIST_WINDOWS_H
