// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/list_string_messages.h"
#include "platform/mfc/native/list_windows.h"

namespace mfc::native {
namespace {

// Shows a Win32 list box as a Qt list and answers its messages. DefaultProc first offers a message
// to AnswerStringMessage, which works on the rows through the private StringItems methods; then
// come the two scrolling messages, and the rest goes to Window. Those methods change the rows
// inside programChanges_, which the selection handler asks before it tells the parent, so only the
// user's selections are reported. A change added without it would be reported as the user's.
class ListBoxWindow : public QListWidget, public Window, private StringItems {
 public:
  ListBoxWindow(QWidget* parent, DWORD dw_style, DWORD dw_ex_style)
      : QListWidget(parent), Window(this, "ListBox") {
    setSelectionMode((dw_style & LBS_NOSEL) ? QAbstractItemView::NoSelection
                                            : QAbstractItemView::SingleSelection);
    // LBS_DISABLENOSCROLL counts only together with WS_VSCROLL: it keeps the bar in view even with
    // nothing to scroll.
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
      if (!programChanges_.Underway() && (this->dwStyle & LBS_NOTIFY)) NotifyParent(LBN_SELCHANGE);
    });
    QObject::connect(this, &QListWidget::itemDoubleClicked, [this](QListWidgetItem*) {
      if (this->dwStyle & LBS_NOTIFY) NotifyParent(LBN_DBLCLK);
    });
  }

  void applyFont(const QFont& font) override {
    setFont(font);
    // The height is kept for rows inserted later; those already present are resized here.
    itemHeight_ = ListRowHeightOf(font);
    for (int i = 0; i < count(); ++i) item(i)->setSizeHint(QSize(0, itemHeight_));
  }

  LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // An answer of 0 is still an answer: only an empty optional lets the message go on to the
    // switch.
    if (auto answer = AnswerStringMessage(*this, kListBoxStringMessages, message, wParam, lParam))
      return *answer;
    switch (message) {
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
      // This is the user's step, so it is made outside programChanges_ and the parent hears of it.
      currentItem()->setSelected(true);
      return;
    }
    QListWidget::keyPressEvent(event);
  }

 private:
  int Count() const override { return count(); }
  QString TextAt(int index) const override { return item(index)->text(); }
  bool IsSorted() const override { return (dwStyle & LBS_SORT) != 0; }
  void Insert(int index, const QString& text) override {
    auto* entry = new QListWidgetItem(text);
    // Before the first applyFont the height is 0, and the row keeps Qt's own size.
    if (itemHeight_ > 0) entry->setSizeHint(QSize(0, itemHeight_));
    programChanges_.Make([&] { insertItem(index, entry); });
  }
  void Remove(int index) override {
    // takeItem only unlinks the row and leaves it to the caller to delete.
    programChanges_.Make([&] { delete takeItem(index); });
  }
  void RemoveAll() override {
    programChanges_.Make([&] { clear(); });
  }
  int Chosen() const override {
    // Reads the selection, since a row can be current without being selected.
    return selectedItems().isEmpty() ? -1 : row(selectedItems().first());
  }
  void Choose(int index) override {
    programChanges_.Make([&] {
      if (index < 0) {
        // clearSelection leaves the current row as it was, so that is taken away separately.
        clearSelection();
        setCurrentRow(-1);
      } else {
        setCurrentRow(index);
        scrollToItem(item(index));
      }
    });
  }

  ProgramChanges programChanges_;
  int itemHeight_ = 0;
};

}  // namespace

Window* NewListBox(QWidget* parent, DWORD dw_style, DWORD dw_ex_style) {
  return new ListBoxWindow(parent, dw_style, dw_ex_style);
}

}  // namespace mfc::native
