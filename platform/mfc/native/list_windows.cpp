// SPDX-License-Identifier: GPL-3.0-or-later
// List boxes (QListWidget), combo boxes (QComboBox) and report-view list
// controls (QTreeWidget). Notifications follow the user's actions only; a
// selection the program sets sends none.
#include <QComboBox>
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
namespace {

// A row of a list is a line of its font with a pixel clear above and below:
// 宋体's look-alike fills its whole cell with its Chinese glyphs, and rows
// only a cell high let one item's glyphs touch the next one's.
int RowHeightOf(const QFont& font) {
  // A line spacing of 16 gives rows of 18, one pixel on each side.
  return QFontMetrics(font).lineSpacing() + 2;
}

// The rows of a combo box's dropped list, a line of the combo's font high.
class ComboRowDelegate : public QStyledItemDelegate {
 public:
  // The combo is also the delegate's Qt parent and deletes it, so combo_ stays valid as long as
  // the delegate is used.
  explicit ComboRowDelegate(QComboBox* combo) : QStyledItemDelegate(combo), combo_(combo) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Only the height is replaced; the width stays Qt's. The combo's font is read at each call, so
    // a changed font needs no notice here.
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(RowHeightOf(combo_->font()));
    return size;
  }

 private:
  QComboBox* combo_;
};

// Writes the text and its terminator to the caller's buffer, which must hold one byte more than
// the length returned. That length is in GBK bytes, not in characters.
LRESULT CopyItemText(const QString& text, LPARAM buffer) {
  std::string gbk = ToGbk(text);
  std::memcpy(reinterpret_cast<char*>(buffer), gbk.c_str(), gbk.size() + 1);
  return static_cast<LRESULT>(gbk.size());
}

// Case-insensitive search from the item after start, wrapping round; a
// prefix search when exact is false. An empty prefix finds nothing, so
// writing back an empty selection string leaves the selection as it is.
template <typename TextAt>
int FindItem(int count, int start, const char* wanted, bool exact, TextAt text_at) {
  // A null string is searched for as an empty one: a prefix search then finds nothing, while an
  // exact search can still find an empty item.
  const std::string target(wanted ? wanted : "");
  if (count == 0 || (!exact && target.empty())) return -1;
  // The start item itself comes last: with 4 items and start 1 the order is 2, 3, 0, 1. A start of
  // -1, or one past the end, begins at item 0.
  int first = (start < 0 || start >= count) ? 0 : start + 1;
  for (int n = 0; n < count; ++n) {
    int index = (first + n) % count;
    const std::string item = ToGbk(text_at(index));
    // The item is cut to the wanted length in bytes, so "abcd" is compared as "ab" when "ab" is
    // looked for. An item shorter than that stays whole.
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
  // Stops at the first greater item, which is right only while the items are in order. Equal items
  // keep the order they were added in.
  int index = 0;
  while (index < count && CompareNoCase(ToGbk(text_at(index)), text) <= 0) ++index;
  return index;
}

// A list box whose rows belong to the QListWidget; DefaultProc answers the LB messages from them.
// What the program changes goes through Quietly, so that the selection handler set up in the
// constructor reports only the user's choices to the parent.
class ListBoxWindow : public QListWidget, public Window {
 public:
  ListBoxWindow(QWidget* parent, DWORD dw_style, DWORD dw_ex_style)
      : QListWidget(parent), Window(this, "ListBox") {
    setSelectionMode((dw_style & LBS_NOSEL) ? QAbstractItemView::NoSelection
                                            : QAbstractItemView::SingleSelection);
    // Without WS_VSCROLL no bar is shown, whatever LBS_DISABLENOSCROLL says; with both, the bar
    // stays even when all rows fit.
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
      // Without LBS_NOTIFY the parent is told nothing, whoever made the change.
      if (!programmatic_ && (this->dwStyle & LBS_NOTIFY)) NotifyParent(LBN_SELCHANGE);
    });
    QObject::connect(this, &QListWidget::itemDoubleClicked, [this](QListWidgetItem*) {
      if (this->dwStyle & LBS_NOTIFY) NotifyParent(LBN_DBLCLK);
    });
  }

  void applyFont(const QFont& font) override {
    setFont(font);
    // Kept for Insert, which gives later rows the same height; the loop brings the present rows
    // into line.
    itemHeight_ = RowHeightOf(font);
    for (int i = 0; i < count(); ++i) item(i)->setSizeHint(QSize(0, itemHeight_));
  }

  LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Hands the search and sorting helpers a row's text by index, so that they need not know the
    // widget.
    auto text_at = [this](int i) { return item(i)->text(); };
    // A string only for the messages that send one; for LB_GETTEXT lParam is the buffer to write
    // to.
    const char* text = reinterpret_cast<const char*>(lParam);
    switch (message) {
      case LB_ADDSTRING: {
        int at = (dwStyle & LBS_SORT) ? SortedPosition(count(), text, text_at) : count();
        return Insert(at, text);
      }
      case LB_INSERTSTRING: {
        int at = static_cast<int>(static_cast<LONG>(wParam));
        // An index equal to the count is allowed and appends, and so does a negative one. This
        // message ignores LBS_SORT and puts the row where it is told.
        if (at > count()) return LB_ERR;
        return Insert(at < 0 ? count() : at, text);
      }
      case LB_DELETESTRING: {
        int at = static_cast<int>(wParam);
        if (at < 0 || at >= count()) return LB_ERR;
        // takeItem unlinks the row without freeing it. Removing a selected row can change the
        // selection, hence Quietly.
        Quietly([&] { delete takeItem(at); });
        return count();
      }
      case LB_RESETCONTENT:
        Quietly([&] { clear(); });
        return 0;
      case LB_GETCOUNT:
        return count();
      case LB_GETCURSEL:
        // The selected row, not the current one: the caret can be on a row that is not selected.
        return selectedItems().isEmpty() ? LB_ERR : row(selectedItems().first());
      case LB_SETCURSEL: {
        int at = static_cast<int>(static_cast<LONG>(wParam));
        Quietly([&] {
          if (at < 0 || at >= count()) {
            // clearSelection does not touch the current row, so that is reset as well.
            clearSelection();
            setCurrentRow(-1);
          } else {
            // In single selection mode this selects the row as well as making it current.
            setCurrentRow(at);
            scrollToItem(item(at));
          }
        });
        // Clearing with -1 succeeds and yet answers LB_ERR, just as an index past the end does.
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
        // The terminator is not counted, so a buffer for LB_GETTEXT needs one byte more.
        return static_cast<LRESULT>(ToGbk(item(at)->text()).size());
      }
      case LB_FINDSTRING:
      case LB_FINDSTRINGEXACT:
        return FindItem(count(), static_cast<int>(static_cast<LONG>(wParam)), text,
                        message == LB_FINDSTRINGEXACT, text_at);
      case LB_SELECTSTRING: {
        int found =
            FindItem(count(), static_cast<int>(static_cast<LONG>(wParam)), text, false, text_at);
        // Goes through LB_SETCURSEL, and so also scrolls the found row into view and sends no
        // notification. When nothing is found the selection stays.
        if (found >= 0) DefaultProc(LB_SETCURSEL, static_cast<WPARAM>(found), 0);
        return found;
      }
      case LB_GETTOPINDEX: {
        // The row at the viewport's top left corner; an empty list has none there and answers 0.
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
      // Made outside Quietly, since the key is the user's: the parent gets LBN_SELCHANGE. The
      // return keeps Qt from moving on to the next row.
      currentItem()->setSelected(true);
      return;
    }
    QListWidget::keyPressEvent(event);
  }

 private:
  // Both adding and inserting end here; the caller has already brought at within 0 to count(), and
  // it is returned as the answer to the message.
  LRESULT Insert(int at, const char* text) {
    auto* entry = new QListWidgetItem(FromGbk(text ? text : ""));
    // Until applyFont has run there is no height to give, and Qt sizes the row itself.
    if (itemHeight_ > 0) entry->setSizeHint(QSize(0, itemHeight_));
    Quietly([&] { insertItem(at, entry); });
    return at;
  }

  template <typename Change>
  void Quietly(Change change) {
    // Qt sends the selection signal during the change itself, so the flag needs to stand only that
    // long. Calls may follow one another but not nest: the end of an inner one would clear the
    // flag for the rest of the outer one.
    programmatic_ = true;
    change();
    programmatic_ = false;
  }

  bool programmatic_ = false;
  int itemHeight_ = 0;
};

// A combo box answering the CB messages from QComboBox's own items. Qt reports each change of the
// current index, the program's included, so the changes made in DefaultProc and Insert run through
// Quietly and only the rest become CBN_SELCHANGE.
class ComboBoxWindow : public QComboBox, public Window {
 public:
  ComboBoxWindow(QWidget* parent, DWORD dw_style) : QComboBox(parent), Window(this, "ComboBox") {
    // The type is a number in the two lowest style bits, not a set of flags, so it is compared as
    // a whole; only the drop-down list type has no edit field.
    DWORD type = dw_style & 0x3;
    setEditable(type == CBS_DROPDOWN || type == CBS_SIMPLE);
    setFocusPolicy((dw_style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    // Otherwise Qt would add the typed text to the list when Enter is pressed.
    setInsertPolicy(QComboBox::NoInsert);
    setItemDelegate(new ComboRowDelegate(this));
    QObject::connect(this, &QComboBox::currentIndexChanged, [this](int) {
      if (!programmatic_) NotifyParent(CBN_SELCHANGE);
    });
  }

  // The template height is that of the dropped-down list.
  void setDroppedHeight(int pixels) {
    int item = RowHeightOf(font());
    // The closed box is taken off first: 132 pixels with a box of 24 and rows of 18 leave 108, or
    // 6 rows. A height smaller than the box still shows one row, and the inner max keeps the
    // divisor above zero.
    setMaxVisibleItems(std::max(1, (pixels - sizeHint().height()) / std::max(1, item)));
  }

  QString text() const override { return currentText(); }
  void setText(const QString& text) override {
    // Without an edit field the text is that of the chosen item, and setting it does nothing.
    if (isEditable()) setEditText(text);
  }

  LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    auto text_at = [this](int i) { return itemText(i); };
    const char* text = reinterpret_cast<const char*>(lParam);
    switch (message) {
      case CB_ADDSTRING: {
        int at = (dwStyle & CBS_SORT) ? SortedPosition(count(), text, text_at) : count();
        return Insert(at, text);
      }
      case CB_INSERTSTRING: {
        int at = static_cast<int>(static_cast<LONG>(wParam));
        // With 3 items, 3 appends and 4 is refused; a negative index also appends.
        if (at > count()) return CB_ERR;
        return Insert(at < 0 ? count() : at, text);
      }
      case CB_DELETESTRING: {
        int at = static_cast<int>(wParam);
        if (at < 0 || at >= count()) return CB_ERR;
        // Asked before the removal, after which Qt may have made a neighbouring item current. The
        // second Quietly call takes that back, so deleting the chosen item leaves none chosen.
        bool was_current = at == currentIndex();
        Quietly([&] { removeItem(at); });
        if (was_current) Quietly([&] { setCurrentIndex(-1); });
        return count();
      }
      case CB_RESETCONTENT:
        Quietly([&] { clear(); });
        return 0;
      case CB_GETCOUNT:
        return count();
      case CB_GETCURSEL:
        // Qt's -1 for no current item is also the value of CB_ERR, so it needs no translation.
        return currentIndex();
      case CB_SETCURSEL: {
        int at = static_cast<int>(static_cast<LONG>(wParam));
        bool valid = at >= 0 && at < count();
        // An invalid index clears the choice but answers CB_ERR, so the caller cannot tell a
        // wanted clearing by -1 from a wrong index.
        Quietly([&] { setCurrentIndex(valid ? at : -1); });
        return valid ? at : CB_ERR;
      }
      case CB_GETLBTEXT: {
        int at = static_cast<int>(wParam);
        if (at < 0 || at >= count()) return CB_ERR;
        return CopyItemText(itemText(at), lParam);
      }
      case CB_GETLBTEXTLEN: {
        int at = static_cast<int>(wParam);
        if (at < 0 || at >= count()) return CB_ERR;
        return static_cast<LRESULT>(ToGbk(itemText(at)).size());
      }
      case CB_FINDSTRING:
      case CB_FINDSTRINGEXACT:
        return FindItem(count(), static_cast<int>(static_cast<LONG>(wParam)), text,
                        message == CB_FINDSTRINGEXACT, text_at);
      case CB_SELECTSTRING: {
        int found =
            FindItem(count(), static_cast<int>(static_cast<LONG>(wParam)), text, false, text_at);
        // Reuses CB_SETCURSEL, which sends no notification; a failed search leaves the choice as
        // it is and returns -1.
        if (found >= 0) DefaultProc(CB_SETCURSEL, static_cast<WPARAM>(found), 0);
        return found;
      }
      case CB_SHOWDROPDOWN:
        if (wParam)
          showPopup();
        else
          hidePopup();
        return TRUE;
      default:
        return Window::DefaultProc(message, wParam, lParam);
    }
  }

  UINT DialogCode(const MSG*) const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

 private:
  // A new item never changes what is chosen: Qt chooses the first item put
  // into an empty list by itself, which is taken back here; an item inserted
  // before the chosen one moves the choice along with its item.
  LRESULT Insert(int at, const char* text) {
    // Must be read before the insertion, which can itself make the new item current.
    const bool nothing_chosen = currentIndex() < 0;
    Quietly([&] { insertItem(at, FromGbk(text ? text : "")); });
    if (nothing_chosen) Quietly([&] { setCurrentIndex(-1); });
    return at;
  }

  template <typename Change>
  void Quietly(Change change) {
    // Covers the index signal Qt sends while the change runs, including the one for a choice that
    // moves along with its item. As the flag is simply cleared at the end, these calls must not be
    // nested.
    programmatic_ = true;
    change();
    programmatic_ = false;
  }
  bool programmatic_ = false;
};

// A report list made of a tree without branches: rows are top-level items, subitems are columns.
// Messages come in through DefaultProc, and the user's clicks go out through SendClick.
class ListViewWindow : public QTreeWidget, public Window {
 public:
  ListViewWindow(QWidget* parent, DWORD dw_style, DWORD dw_ex_style)
      : QTreeWidget(parent), Window(this, "SysListView32") {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    // Takes away the column Qt provides by default, so that the first LVM_INSERTCOLUMN creates
    // column 0.
    setColumnCount(0);
    setHeaderHidden((dw_style & LVS_NOCOLUMNHEADER) != 0);
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(!(dw_style & LVS_NOSORTHEADER));
    setSelectionMode((dw_style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                : QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    if (!((dw_style & WS_BORDER) || (dw_ex_style & WS_EX_CLIENTEDGE)))
      setFrameStyle(QFrame::NoFrame);
    setFocusPolicy((dw_style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    viewport()->setMouseTracking(true);
  }

  LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case LVM_INSERTCOLUMN: {
        const LVCOLUMN* column = reinterpret_cast<const LVCOLUMN*>(lParam);
        int at = std::clamp(static_cast<int>(wParam), 0, columnCount());
        QStringList labels;
        // setHeaderLabels replaces the labels together, so the present ones are gathered first and
        // the new one is put among them. The column count is raised before they are set.
        for (int i = 0; i < columnCount(); ++i) labels << headerItem()->text(i);
        labels.insert(at, (column->mask & LVCF_TEXT) && column->pszText ? FromGbk(column->pszText)
                                                                        : QString());
        setColumnCount(static_cast<int>(labels.size()));
        setHeaderLabels(labels);
        int align = (column->mask & LVCF_FMT) ? column->fmt : LVCFMT_LEFT;
        headerItem()->setTextAlignment(at, align == LVCFMT_RIGHT    ? Qt::AlignRight
                                           : align == LVCFMT_CENTER ? Qt::AlignHCenter
                                                                    : Qt::AlignLeft);
        if (column->mask & LVCF_WIDTH) setColumnWidth(at, column->cx);
        return at;
      }
      case LVM_INSERTITEM: {
        const LVITEM* lv = reinterpret_cast<const LVITEM*>(lParam);
        // An index past the end appends and a negative one inserts at the top; the row's real
        // index is returned.
        int at = std::clamp(lv->iItem, 0, topLevelItemCount());
        auto* row = new QTreeWidgetItem();
        if ((lv->mask & LVIF_TEXT) && lv->pszText) row->setText(0, FromGbk(lv->pszText));
        insertTopLevelItem(at, row);
        return at;
      }
      case LVM_SETITEM:
      case LVM_SETITEMTEXT: {
        const LVITEM* lv = reinterpret_cast<const LVITEM*>(lParam);
        // The two messages carry the row's index in different places but share the rest.
        int at = message == LVM_SETITEM ? lv->iItem : static_cast<int>(wParam);
        QTreeWidgetItem* row = topLevelItem(at);
        // A missing row gives null here. The max lets subitem 0 be written while there are no
        // columns yet.
        if (!row || lv->iSubItem < 0 || lv->iSubItem >= std::max(1, columnCount())) return FALSE;
        // The mask matters to LVM_SETITEM only; without LVIF_TEXT it changes nothing and still
        // answers TRUE.
        if (message == LVM_SETITEMTEXT || (lv->mask & LVIF_TEXT)) {
          row->setText(lv->iSubItem, FromGbk(lv->pszText ? lv->pszText : ""));
        }
        return TRUE;
      }
      case LVM_GETITEMTEXT: {
        LVITEM* lv = reinterpret_cast<LVITEM*>(lParam);
        QTreeWidgetItem* row = topLevelItem(static_cast<int>(wParam));
        std::string gbk = row ? ToGbk(row->text(lv->iSubItem)) : std::string();
        if (!lv->pszText || lv->cchTextMax <= 0) return 0;
        // The copy is cut to leave room for the terminator: with cchTextMax 8, a text of 10 bytes
        // gives 7 and the answer 7. The test before it keeps the subtraction from going below
        // zero.
        size_t n = std::min(gbk.size(), static_cast<size_t>(lv->cchTextMax - 1));
        std::memcpy(lv->pszText, gbk.data(), n);
        lv->pszText[n] = '\0';
        return static_cast<LRESULT>(n);
      }
      case LVM_DELETEITEM: {
        QTreeWidgetItem* row = topLevelItem(static_cast<int>(wParam));
        if (!row) return FALSE;
        // The row is gone after the next line, so its state is taken first.
        const bool was_chosen = row->isSelected();
        delete takeTopLevelItem(static_cast<int>(wParam));
        // Qt hands the choice on to a neighbouring row; a list view leaves
        // none chosen when the chosen row goes.
        if (was_chosen) {
          clearSelection();
          setCurrentItem(nullptr);
        }
        return TRUE;
      }
      case LVM_DELETEALLITEMS:
        // Removes the rows only; the columns and their header stay.
        clear();
        return TRUE;
      case LVM_GETITEMCOUNT:
        return topLevelItemCount();
      case LVM_GETNEXTITEM: {
        // Signed, because -1 asks for a search from the top. Passing the last answer back in walks
        // through all matching rows until -1 comes back.
        int start = static_cast<int>(static_cast<LONG>(wParam));
        for (int i = start + 1; i < topLevelItemCount(); ++i) {
          QTreeWidgetItem* row = topLevelItem(i);
          // A flag that is absent counts as met, so LVNI_SELECTED alone ignores which row is
          // current.
          bool wanted = ((lParam & LVNI_SELECTED) ? row->isSelected() : true) &&
                        ((lParam & LVNI_FOCUSED) ? row == currentItem() : true);
          if (wanted) return i;
        }
        return -1;
      }
      case LVM_SETITEMSTATE: {
        const LVITEM* lv = reinterpret_cast<const LVITEM*>(lParam);
        int at = static_cast<int>(static_cast<LONG>(wParam));
        for (int i = 0; i < topLevelItemCount(); ++i) {
          // Only -1 reaches every row; an index that names no row changes nothing, and the answer
          // is TRUE all the same.
          if (at != -1 && i != at) continue;
          // Only states named in the mask are touched; a mask bit with its state bit clear
          // deselects the row.
          if (lv->stateMask & LVIS_SELECTED)
            topLevelItem(i)->setSelected(lv->state & LVIS_SELECTED);
          if ((lv->stateMask & LVIS_FOCUSED) && (lv->state & LVIS_FOCUSED))
            setCurrentItem(topLevelItem(i));
        }
        return TRUE;
      }
      case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        DWORD previous = extended_;
        // Zero means that all bits are replaced. With 0x21 held, mask 0x20 and value 0, only 0x20
        // is cleared and 0x1 stays.
        DWORD mask = wParam ? static_cast<DWORD>(wParam) : ~0u;
        extended_ = (extended_ & ~mask) | (static_cast<DWORD>(lParam) & mask);
        return previous;
      }
      case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return extended_;
      case LVM_HITTEST: {
        LVHITTESTINFO* hit = reinterpret_cast<LVHITTESTINFO*>(lParam);
        hit->iItem = RowAt(QPoint(hit->pt.x, hit->pt.y));
        // A hit anywhere along a row counts as one on its label, with no finer distinction.
        hit->flags = hit->iItem < 0 ? LVHT_NOWHERE : LVHT_ONITEMLABEL;
        return hit->iItem;
      }
      default:
        return Window::DefaultProc(message, wParam, lParam);
    }
  }

  UINT DialogCode(const MSG*) const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    // The base class goes first, so a parent that asks for the selection on NM_CLICK finds it
    // already changed.
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) SendClick(NM_CLICK, event->position().toPoint());
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QTreeWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) SendClick(NM_DBLCLK, event->position().toPoint());
  }

 private:
  // Row under a point of the control's client area (below the header).
  int RowAt(QPoint client) const {
    // itemAt counts from the viewport, whose top lies below a visible header; without the mapping
    // the row found would be too low by the header's height.
    QPoint in_viewport = viewport()->mapFrom(this, client);
    QTreeWidgetItem* row = itemAt(in_viewport);
    return row ? indexOfTopLevelItem(row) : -1;
  }

  void SendClick(UINT code, QPoint viewport_point) {
    QTreeWidgetItem* row = itemAt(viewport_point);
    NMITEMACTIVATE activate{};
    activate.hdr.code = code;
    // Empty space gives -1 with subitem 0, and the parent is still told of the click.
    activate.iItem = row ? indexOfTopLevelItem(row) : -1;
    activate.iSubItem = row ? columnAt(viewport_point.x()) : 0;
    // The row and column are looked up with the viewport's point, but the parent gets the
    // control's own coordinates, the kind LVM_HITTEST takes.
    QPoint client = viewport()->mapTo(this, viewport_point);
    activate.ptAction = POINT{client.x(), client.y()};
    NotifyParent(&activate.hdr);
  }

  DWORD extended_ = 0;
};

}  // namespace

Window* NewListBox(QWidget* parent, DWORD dw_style, DWORD dw_ex_style) {
  return new ListBoxWindow(parent, dw_style, dw_ex_style);
}
Window* NewComboBox(QWidget* parent, DWORD dw_style) {
  return new ComboBoxWindow(parent, dw_style);
}
Window* NewListView(QWidget* parent, DWORD dw_style, DWORD dw_ex_style) {
  return new ListViewWindow(parent, dw_style, dw_ex_style);
}
void SetComboDroppedHeight(HWND combo, int pixels) {
  // A window of another kind, or null, fails the cast and is left alone.
  if (auto* box = dynamic_cast<ComboBoxWindow*>(combo)) box->setDroppedHeight(pixels);
}

}  // namespace mfc::native
