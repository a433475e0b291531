// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader sees of a list box without data: a list with one
// child per line, each line's text asked of the row source when the reader
// asks for it, so that even a list of millions of lines is read line by line.
#include <QAccessibleWidget>
#include <QPointer>

#include "platform/mfc/native/no_data_list_box.h"
#include "platform/mfc/native/text.h"

namespace mfc::native {
namespace {

// Presents the list and its lines to Qt's accessibility as a small tree. MakeInterface wraps the
// list box in an AccessibleList, whose child, childAt and focusChild go through
// NoDataListBoxWindow::AccessibleRow, which makes a row's interface on first request and then
// reuses it. A row holds just the list and an index and asks the list anew on each call, so it
// stays right when the text, scroll position or selection changes. The factory must be installed
// before Qt first asks for a list's interface, since Qt keeps the one it gets.
QAccessibleInterface* ListInterfaceOf(NoDataListBoxWindow* list) {
  return QAccessible::queryAccessibleInterface(list);
}

class AccessibleRow : public QAccessibleInterface {
 public:
  AccessibleRow(NoDataListBoxWindow* list, int row) : list_(list), row_(row) {}

  // Checked on each use because the list can shrink under a row: row 9 is valid with 10 lines and
  // not with 5. A negative row is never made, as NoDataListBoxWindow::AccessibleRow refuses it.
  bool isValid() const override { return list_ && row_ < list_->Count(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return list_ ? ListInterfaceOf(list_) : nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  const NoDataListBoxWindow* List() const { return list_; }
  int Row() const { return row_; }

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !isValid()) return {};
    return FromGbk(list_->RowText(row_).c_str());
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    QRect line = list_->RowRect(row_);
    return QRect(list_->viewport()->mapToGlobal(line.topLeft()), line.size());
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    const int top = list_->TopIndex();
    // With top 100 and 20 visible rows, rows 100 to 119 count as on screen.
    state.invisible = state.offscreen =
        !list_->isVisible() || row_ < top || row_ >= top + list_->VisibleRows();
    state.focusable = true;
    state.focused = list_->hasFocus() && row_ == list_->Caret();
    state.selectable = !(list_->Style() & LBS_NOSEL);
    state.selected = row_ == list_->Selected();
    return state;
  }

 private:
  // Becomes null when the list is destroyed, since Qt's cache may still hold the row then; the
  // methods that ask the list something test it first.
  QPointer<NoDataListBoxWindow> list_;
  int row_;
};

class AccessibleList : public QAccessibleWidget {
 public:
  explicit AccessibleList(NoDataListBoxWindow* list)
      : QAccessibleWidget(list, QAccessible::List), list_(list) {}

  int childCount() const override { return list_->Count(); }
  QAccessibleInterface* child(int index) const override { return list_->AccessibleRow(index); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    auto* line = dynamic_cast<const AccessibleRow*>(child);
    return line && line->List() == list_ && line->isValid() ? line->Row() : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // RowAt takes viewport coordinates, and a negative answer means no line lies there.
    const int row = list_->RowAt(list_->viewport()->mapFromGlobal(QPoint(x, y)));
    return row >= 0 ? list_->AccessibleRow(row) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    return list_->hasFocus() && list_->Caret() >= 0 ? list_->AccessibleRow(list_->Caret())
                                                    : nullptr;
  }

 private:
  NoDataListBoxWindow* list_;
};

QAccessibleInterface* MakeInterface(const QString&, QObject* object) {
  // Qt offers the factory objects of other classes too; null lets it go on to the next factory.
  if (auto* list = dynamic_cast<NoDataListBoxWindow*>(object)) return new AccessibleList(list);
  return nullptr;
}

}  // namespace

QAccessibleInterface* NoDataListBoxWindow::AccessibleRow(int row) const {
  if (row < 0 || row >= count_) return nullptr;
  auto found = accessibleRows_.constFind(row);
  // The map holds Qt's ids, not pointers, so the lookup goes through Qt's cache, which owns the
  // interfaces.
  if (found != accessibleRows_.constEnd()) return QAccessible::accessibleInterface(*found);
  // Qualified because the plain name means this method here, not the class.
  auto* line = new mfc::native::AccessibleRow(const_cast<NoDataListBoxWindow*>(this), row);
  accessibleRows_.insert(row, QAccessible::registerAccessibleInterface(line));
  return line;
}

void InstallNoDataListBoxAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(MakeInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace mfc::native
