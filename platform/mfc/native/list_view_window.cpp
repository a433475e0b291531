// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/list_windows.h"

namespace mfc::native {
namespace {

// Shows a report-view list control as a flat Qt tree: each row is a top-level item and each
// subitem a column of it. DefaultProc turns the LVM messages into calls on the tree, reading and
// filling the caller's structures through lParam, with texts converted between GBK and QString. In
// the other direction, the left button's mouse events reach the parent as NM_CLICK and NM_DBLCLK
// through SendClick. Points in messages and notifications count from the whole control, while Qt
// looks up rows from the viewport below the header, so both RowAt and SendClick convert between
// the two.
class ListViewWindow : public QTreeWidget, public Window {
 public:
  ListViewWindow(QWidget* parent, DWORD dw_style, DWORD dw_ex_style)
      : QTreeWidget(parent), Window(this, "SysListView32") {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    // A QTreeWidget starts with one column; here columns come only from LVM_INSERTCOLUMN.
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
        // A position past the last column appends, and the answer is the position really used.
        int at = std::clamp(static_cast<int>(wParam), 0, columnCount());
        QStringList labels;
        // The labels are collected, extended and set again as a whole: "A", "C" with "B" inserted
        // at 1 becomes "A", "B", "C".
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
        // With 3 rows, an iItem of 100 is brought down to 3 and the row is appended; the caller
        // must use the returned index.
        int at = std::clamp(lv->iItem, 0, topLevelItemCount());
        auto* row = new QTreeWidgetItem();
        if ((lv->mask & LVIF_TEXT) && lv->pszText) row->setText(0, FromGbk(lv->pszText));
        insertTopLevelItem(at, row);
        return at;
      }
      case LVM_SETITEM:
      case LVM_SETITEMTEXT: {
        const LVITEM* lv = reinterpret_cast<const LVITEM*>(lParam);
        // LVM_SETITEM names the row inside the structure, LVM_SETITEMTEXT in wParam.
        int at = message == LVM_SETITEM ? lv->iItem : static_cast<int>(wParam);
        QTreeWidgetItem* row = topLevelItem(at);
        // topLevelItem gives null for an index out of range. Subitem 0 is accepted even before the
        // first column exists, as LVM_INSERTITEM also writes its text there.
        if (!row || lv->iSubItem < 0 || lv->iSubItem >= std::max(1, columnCount())) return FALSE;
        // LVM_SETITEMTEXT always sets the text, whatever the mask says; a null text empties the
        // cell.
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
        // One byte is kept for the terminator: a cchTextMax of 5 lets through at most 4 bytes of a
        // longer text.
        size_t n = std::min(gbk.size(), static_cast<size_t>(lv->cchTextMax - 1));
        std::memcpy(lv->pszText, gbk.data(), n);
        lv->pszText[n] = '\0';
        return static_cast<LRESULT>(n);
      }
      case LVM_DELETEITEM: {
        QTreeWidgetItem* row = topLevelItem(static_cast<int>(wParam));
        if (!row) return FALSE;
        // Must be read before the row is deleted.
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
        clear();
        return TRUE;
      case LVM_GETITEMCOUNT:
        return topLevelItemCount();
      case LVM_GETNEXTITEM: {
        // The search begins after start, so -1 takes in row 0.
        int start = static_cast<int>(static_cast<LONG>(wParam));
        for (int i = start + 1; i < topLevelItemCount(); ++i) {
          QTreeWidgetItem* row = topLevelItem(i);
          // Each flag given adds a condition, and both must hold when both are given; with
          // neither, the next row is the answer.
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
          // An index of -1 applies the state to every row.
          if (at != -1 && i != at) continue;
          if (lv->stateMask & LVIS_SELECTED)
            topLevelItem(i)->setSelected(lv->state & LVIS_SELECTED);
          // Focus is only ever given: a mask with the state bit clear leaves the current row
          // alone.
          if ((lv->stateMask & LVIS_FOCUSED) && (lv->state & LVIS_FOCUSED))
            setCurrentItem(topLevelItem(i));
        }
        return TRUE;
      }
      case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        DWORD previous = extended_;
        // A wParam of 0 stands for all bits. Otherwise bits outside it survive: 0x1 held, with
        // 0x20 as mask and value, becomes 0x21, and the answer is the former 0x1.
        DWORD mask = wParam ? static_cast<DWORD>(wParam) : ~0u;
        extended_ = (extended_ & ~mask) | (static_cast<DWORD>(lParam) & mask);
        return previous;
      }
      case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return extended_;
      case LVM_HITTEST: {
        LVHITTESTINFO* hit = reinterpret_cast<LVHITTESTINFO*>(lParam);
        hit->iItem = RowAt(QPoint(hit->pt.x, hit->pt.y));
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
    // Qt handles the event first, so the selection is up to date when the parent is told.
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
    QPoint in_viewport = viewport()->mapFrom(this, client);
    QTreeWidgetItem* row = itemAt(in_viewport);
    return row ? indexOfTopLevelItem(row) : -1;
  }

  // The point comes in viewport coordinates, as Qt's mouse events give it. A click on empty space
  // is sent too, with iItem -1.
  void SendClick(UINT code, QPoint viewport_point) {
    QTreeWidgetItem* row = itemAt(viewport_point);
    NMITEMACTIVATE activate{};
    activate.hdr.code = code;
    activate.iItem = row ? indexOfTopLevelItem(row) : -1;
    activate.iSubItem = row ? columnAt(viewport_point.x()) : 0;
    QPoint client = viewport()->mapTo(this, viewport_point);
    activate.ptAction = POINT{client.x(), client.y()};
    NotifyParent(&activate.hdr);
  }

  DWORD extended_ = 0;
};

}  // namespace

Window* NewListView(QWidget* parent, DWORD dw_style, DWORD dw_ex_style) {
  return new ListViewWindow(parent, dw_style, dw_ex_style);
}

}  // namespace mfc::native
