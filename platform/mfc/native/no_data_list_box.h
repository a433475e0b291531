// SPDX-License-Identifier: GPL-3.0-or-later
// A list box that keeps no lines (LBS_NODATA). It knows how many lines it has
// and asks its row source for the text of a line only when it draws that line
// or somebody asks for it, so a list of tens of millions of lines costs no
// more than one of ten. Otherwise it behaves as the list box: the caret and
// the selection follow the arrow, page, Home and End keys and the mouse, the
// vertical scroll bar counts lines, the horizontal one covers the extent the
// program sets, and a screen reader finds every line with its text.
#ifndef PLATFORM_MFC_NATIVE_NO_DATA_LIST_BOX_H
#define PLATFORM_MFC_NATIVE_NO_DATA_LIST_BOX_H

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QHash>
#include <string>

#include "platform/mfc/native/window.h"
#include "platform/mfc/native/window_operations.h"

namespace mfc::native {

class NoDataListBoxWindow : public QAbstractScrollArea, public Window {
 public:
  NoDataListBoxWindow(QWidget* parent, DWORD dw_style, DWORD dw_ex_style);
  ~NoDataListBoxWindow() override;

  void SetRowSource(ListRowSource source);

  int Count() const { return count_; }
  int Caret() const { return caret_; }
  int Selected() const { return selected_; }
  int TopIndex() const;
  int VisibleRows() const;
  int ItemHeight() const { return itemHeight_; }
  // The GBK text of a line (empty without a source).
  std::string RowText(int row) const;
  // The line's rectangle in the viewport's coordinates.
  QRect RowRect(int row) const;
  int RowAt(QPoint viewport_point) const;

  // The accessible objects of the lines a screen reader asked for, made once
  // per line until the lines change.
  QAccessibleInterface* AccessibleRow(int row) const;

  void applyFont(const QFont& font) override;
  LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  UINT DialogCode(const MSG*) const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool Selects() const { return !(dwStyle & LBS_NOSEL); }
  void SetCount(int count);
  void UpdateScrollBars();
  void ScrollIntoView(int row);
  // Moves the caret as a user does: the selection follows it (and is told),
  // and a screen reader hears of the line.
  void MoveCaretByUser(int row);
  void TellFocusedRow();
  void ForgetAccessibleRows();

  ListRowSource source_;
  int count_ = 0;
  int caret_ = -1;
  int selected_ = -1;
  int itemHeight_ = 12;
  int horizontalExtent_ = 0;
  mutable QHash<int, QAccessible::Id> accessibleRows_;
};

// Makes the screen reader's view of a no-data list box; installed once.
void InstallNoDataListBoxAccessibility();

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_NO_DATA_LIST_BOX_H
