// SPDX-License-Identifier: GPL-3.0-or-later
// What the list windows share: the list box (list_box_window.cpp), the
// combo box (combo_box_window.cpp) and the report list view
// (list_view_window.cpp) are built on the same Qt views, with rows a line of
// their font high. The string messages of the list box and the combo box are
// answered in list_string_messages.h.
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

// Marks the changes the program makes to a list while they are made, so
// that the list tells its parent only of the user's.
class ProgramChanges {
 public:
  template <typename Change>
  void Make(Change change) {
    underway_ = true;
    change();
    underway_ = false;
  }
  bool Underway() const { return underway_; }

 private:
  bool underway_ = false;
};

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_LIST_WINDOWS_H
