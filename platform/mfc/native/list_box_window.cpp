// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/list_windows.h"

namespace mfc::native {
namespace {

class ListBoxWindow : public QListWidget, public Window {
 public:
  ListBoxWindow(QWidget* parent, DWORD dw_style, DWORD dw_ex_style)
      : QListWidget(parent), Window(this, "ListBox") {
    setSelectionMode((dw_style & LBS_NOSEL) ? QAbstractItemView::NoSelection
                                            : QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(
        (dw_style & WS_VSCROLL)
            ? ((dw_style & LBS_DISABLENOSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded)
            : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!((dw_style & WS_BORDER) || (dw_ex_style & WS_EX_CLIENTEDGE)))
      setFrameStyle(QFrame::NoFrame);
    setUniformItemSizes(true);
    setItemDelegate(new CellTextDelegate(this));
    setFocusPolicy((dw_style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    viewport()->setMouseTracking(true);
    // The notification follows the selection, not the current row: a click
    // makes the pressed row current before it selects it, and the parent
    // asks for the selection when it is told.
    QObject::connect(this, &QListWidget::itemSelectionChanged, [this] {
      if (!programmatic_ && (this->dwStyle & LBS_NOTIFY)) NotifyParent(LBN_SELCHANGE);
    });
    QObject::connect(this, &QListWidget::itemDoubleClicked, [this](QListWidgetItem*) {
      if (this->dwStyle & LBS_NOTIFY) NotifyParent(LBN_DBLCLK);
    });
  }

  void applyFont(const QFont& font) override {
    setFont(font);
    itemHeight_ = ListRowHeightOf(font);
    for (int i = 0; i < count(); ++i) item(i)->setSizeHint(QSize(0, itemHeight_));
  }

  LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    auto text_at = [this](int i) { return item(i)->text(); };
    const char* text = reinterpret_cast<const char*>(lParam);
    switch (message) {
      case LB_ADDSTRING: {
        int at = (dwStyle & LBS_SORT) ? SortedPosition(count(), text, text_at) : count();
        return Insert(at, text);
      }
      case LB_INSERTSTRING: {
        int at = static_cast<int>(static_cast<LONG>(wParam));
        if (at > count()) return LB_ERR;
        return Insert(at < 0 ? count() : at, text);
      }
      case LB_DELETESTRING: {
        int at = static_cast<int>(wParam);
        if (at < 0 || at >= count()) return LB_ERR;
        Quietly([&] { delete takeItem(at); });
        return count();
      }
      case LB_RESETCONTENT:
        Quietly([&] { clear(); });
        return 0;
      case LB_GETCOUNT:
        return count();
      case LB_GETCURSEL:
        return selectedItems().isEmpty() ? LB_ERR : row(selectedItems().first());
      case LB_SETCURSEL: {
        int at = static_cast<int>(static_cast<LONG>(wParam));
        Quietly([&] {
          if (at < 0 || at >= count()) {
            clearSelection();
            setCurrentRow(-1);
          } else {
            setCurrentRow(at);
            scrollToItem(item(at));
          }
        });
        return (at < 0 || at >= count()) ? LB_ERR : at;
      }
      case LB_GETTEXT: {
        int at = static_cast<int>(wParam);
        if (at < 0 || at >= count()) return LB_ERR;
        return CopyItemText(item(at)->text(), lParam);
      }
      case LB_GETTEXTLEN: {
        int at = static_cast<int>(wParam);
        if (at < 0 || at >= count()) return LB_ERR;
        return static_cast<LRESULT>(ToGbk(item(at)->text()).size());
      }
      case LB_FINDSTRING:
      case LB_FINDSTRINGEXACT:
        return FindItem(count(), static_cast<int>(static_cast<LONG>(wParam)), text,
                        message == LB_FINDSTRINGEXACT, text_at);
      case LB_SELECTSTRING: {
        int found =
            FindItem(count(), static_cast<int>(static_cast<LONG>(wParam)), text, false, text_at);
        if (found >= 0) DefaultProc(LB_SETCURSEL, static_cast<WPARAM>(found), 0);
        return found;
      }
      case LB_GETTOPINDEX: {
        QListWidgetItem* top = itemAt(0, 0);
        return top ? row(top) : 0;
      }
      case LB_SETTOPINDEX:
        if (static_cast<int>(wParam) < count())
          scrollToItem(item(static_cast<int>(wParam)), PositionAtTop);
        return 0;
      default:
        return Window::DefaultProc(message, wParam, lParam);
    }
  }

  UINT DialogCode(const MSG*) const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

 protected:
  // With nothing selected, the first Up or Down selects the row that has the
  // caret (the first row once the list has the focus) instead of passing it.
  void keyPressEvent(QKeyEvent* event) override {
    bool step = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (step && selectedItems().isEmpty() && currentItem() &&
        selectionMode() != QAbstractItemView::NoSelection) {
      currentItem()->setSelected(true);
      return;
    }
    QListWidget::keyPressEvent(event);
  }

 private:
  LRESULT Insert(int at, const char* text) {
    auto* entry = new QListWidgetItem(FromGbk(text ? text : ""));
    if (itemHeight_ > 0) entry->setSizeHint(QSize(0, itemHeight_));
    Quietly([&] { insertItem(at, entry); });
    return at;
  }

  template <typename Change>
  void Quietly(Change change) {
    programmatic_ = true;
    change();
    programmatic_ = false;
  }

  bool programmatic_ = false;
  int itemHeight_ = 0;
};

}  // namespace

Window* NewListBox(QWidget* parent, DWORD dw_style, DWORD dw_ex_style) {
  return new ListBoxWindow(parent, dw_style, dw_ex_style);
}

}  // namespace mfc::native
