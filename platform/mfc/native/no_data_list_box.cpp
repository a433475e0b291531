// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/no_data_list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <cstring>

#include "platform/mfc/native/cell_text.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/native/window_classes.h"

namespace mfc::native {
namespace {

// The gap between the list's left edge and its text, as the list box draws it.
constexpr int kTextMargin = 2;

}  // namespace

// Scroll bars, frame and focus policy are fixed here from the creation styles. A vertical bar with
// LBS_DISABLENOSCROLL stays shown even when all lines fit; otherwise it comes and goes as needed.
NoDataListBoxWindow::NoDataListBoxWindow(QWidget* parent, DWORD dw_style, DWORD dw_ex_style)
    : QAbstractScrollArea(parent), Window(this, "ListBox") {
  InstallNoDataListBoxAccessibility();
  setVerticalScrollBarPolicy(
      (dw_style & WS_VSCROLL)
          ? ((dw_style & LBS_DISABLENOSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded)
          : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy((dw_style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded
                                                       : Qt::ScrollBarAlwaysOff);
  if (!((dw_style & WS_BORDER) || (dw_ex_style & WS_EX_CLIENTEDGE))) setFrameStyle(QFrame::NoFrame);
  setFocusPolicy((dw_style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
  viewport()->setBackgroundRole(QPalette::Base);
  // The viewport clears itself to the base colour, so paintEvent fills only the selected line.
  viewport()->setAutoFillBackground(true);
  viewport()->setMouseTracking(true);
  itemHeight_ = QFontMetrics(font()).height();
}

// The registered row objects are held by Qt under their ids, not as children of this widget, so
// they are deleted here while the hash of ids still exists.
NoDataListBoxWindow::~NoDataListBoxWindow() {
  ForgetAccessibleRows();
}

// The count, caret and selection stay as they are; only the texts may differ, so the accessible
// rows are dropped and the shown lines drawn again.
void NoDataListBoxWindow::SetRowSource(ListRowSource source) {
  source_ = std::move(source);
  ForgetAccessibleRows();
  viewport()->update();
}

// The scroll bar's value is the only record of the top line, which works because its range is
// counted in lines, not pixels.
int NoDataListBoxWindow::TopIndex() const {
  return verticalScrollBar()->value();
}

// Counts whole lines only: a viewport 100 high with lines of 12 gives 8, and the remaining 4
// pixels are left to paintEvent. It is at least 1, so paging and scrolling still move in a tiny
// window.
int NoDataListBoxWindow::VisibleRows() const {
  return std::max(1, viewport()->height() / std::max(1, itemHeight_));
}

std::string NoDataListBoxWindow::RowText(int row) const {
  if (!source_ || row < 0 || row >= count_) return {};
  return source_(row);
}

QRect NoDataListBoxWindow::RowRect(int row) const {
  return QRect(0, (row - TopIndex()) * itemHeight_, viewport()->width(), itemHeight_);
}

int NoDataListBoxWindow::RowAt(QPoint viewport_point) const {
  // Division rounds toward zero, so without this test a y of -5 would count as the top line.
  if (viewport_point.y() < 0) return -1;
  int row = TopIndex() + viewport_point.y() / std::max(1, itemHeight_);
  return row < count_ ? row : -1;
}

void NoDataListBoxWindow::applyFont(const QFont& font) {
  setFont(font);
  // The height must be new before UpdateScrollBars, which works out the page from it through
  // VisibleRows.
  itemHeight_ = QFontMetrics(font).height();
  UpdateScrollBars();
  viewport()->update();
}

LRESULT NoDataListBoxWindow::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Narrowed to a signed 32-bit value first, so that -1 arrives as -1 whether the program passed
  // it as 32 or 64 bits.
  const int at = static_cast<int>(static_cast<LONG>(wParam));
  const bool valid = at >= 0 && at < count_;
  switch (message) {
    case LB_SETCOUNT:
      SetCount(std::max(0, at));
      return 0;
    case LB_RESETCONTENT:
      SetCount(0);
      return 0;
    case LB_GETCOUNT:
      return count_;
    case LB_GETTEXT: {
      if (!valid) return LB_ERR;
      std::string text = RowText(at);
      // The terminating zero is copied too, so the caller's buffer needs one byte more than
      // LB_GETTEXTLEN answers.
      std::memcpy(reinterpret_cast<char*>(lParam), text.c_str(), text.size() + 1);
      return static_cast<LRESULT>(text.size());
    }
    case LB_GETTEXTLEN:
      return valid ? static_cast<LRESULT>(RowText(at).size()) : LB_ERR;
    case LB_GETCURSEL:
      return selected_ >= 0 ? selected_ : LB_ERR;
    case LB_SETCURSEL:
      if (!Selects()) return LB_ERR;
      // An index outside the list, such as -1, clears the selection, leaves the caret where it was
      // and answers LB_ERR. No LBN_SELCHANGE is sent from here; that is kept for moves made by the
      // user.
      selected_ = valid ? at : -1;
      if (valid) {
        caret_ = at;
        ScrollIntoView(at);
      }
      viewport()->update();
      return valid ? at : LB_ERR;
    case LB_GETCARETINDEX:
      return caret_ >= 0 ? caret_ : 0;
    case LB_SETCARETINDEX:
      if (!valid) return LB_ERR;
      // Only the caret moves; the selection stays, unlike in MoveCaretByUser.
      caret_ = at;
      ScrollIntoView(at);
      viewport()->update();
      return 0;
    case LB_GETTOPINDEX:
      return TopIndex();
    case LB_SETTOPINDEX:
      if (!valid) return LB_ERR;
      verticalScrollBar()->setValue(at);
      return 0;
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
    case LB_DELETESTRING:
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
    case LB_SELECTSTRING:
      return LB_ERR;  // it has no strings to keep or search
    case LB_GETITEMHEIGHT:
      return itemHeight_;
    case LB_GETHORIZONTALEXTENT:
      return horizontalExtent_;
    case LB_SETHORIZONTALEXTENT:
      horizontalExtent_ = std::max(0, at);
      UpdateScrollBars();
      return 0;
    default:
      return Window::DefaultProc(message, wParam, lParam);
  }
}

// Starts the list afresh even when the count is unchanged, since the texts behind the row numbers
// may be new. The old accessible rows go before the reorder event, so a reader that answers it by
// asking for children gets new objects.
void NoDataListBoxWindow::SetCount(int count) {
  count_ = count;
  caret_ = count > 0 ? 0 : -1;
  selected_ = -1;
  ForgetAccessibleRows();
  verticalScrollBar()->setValue(0);
  UpdateScrollBars();
  viewport()->update();
  QAccessibleEvent changed(this, QAccessible::ObjectReorder);
  QAccessible::updateAccessibility(&changed);
}

void NoDataListBoxWindow::UpdateScrollBars() {
  const int rows = VisibleRows();
  // The last top line still fills the page: 100 lines with 8 visible give a range of 0 to 92, and
  // a list that fits gives 0 to 0.
  verticalScrollBar()->setRange(0, std::max(0, count_ - rows));
  verticalScrollBar()->setPageStep(rows);
  verticalScrollBar()->setSingleStep(1);
  const int width = viewport()->width();
  horizontalScrollBar()->setRange(0, std::max(0, horizontalExtent_ - width));
  horizontalScrollBar()->setPageStep(width);
  horizontalScrollBar()->setSingleStep(std::max(1, fontMetrics().horizontalAdvance(QChar('0'))));
}

void NoDataListBoxWindow::ScrollIntoView(int row) {
  const int top = TopIndex();
  const int rows = VisibleRows();
  if (row < top) {
    verticalScrollBar()->setValue(row);
  } else if (row >= top + rows) {
    verticalScrollBar()->setValue(row - rows + 1);
  }
}

void NoDataListBoxWindow::MoveCaretByUser(int row) {
  if (count_ == 0) return;
  // Callers may pass a row beyond either end, such as the caret less one at the top; it stops at
  // the edge.
  row = std::clamp(row, 0, count_ - 1);
  caret_ = row;
  ScrollIntoView(row);
  viewport()->update();
  if (Selects() && selected_ != row) {
    selected_ = row;
    // Sent after caret and selection are set, so a parent that asks LB_GETCURSEL in its handler
    // gets the new line.
    if (dwStyle & LBS_NOTIFY) NotifyParent(LBN_SELCHANGE);
  }
  // Reads the caret again rather than using row, because the parent's handler may have changed the
  // list meanwhile.
  TellFocusedRow();
}

void NoDataListBoxWindow::TellFocusedRow() {
  if (!hasFocus() || caret_ < 0) return;
  // A caret that is not -1 is below the count, since SetCount resets it, so AccessibleRow gives an
  // object here.
  QAccessibleEvent focus(AccessibleRow(caret_), QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

void NoDataListBoxWindow::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.setFont(font());
  const bool cells = LaysOutInCells(font());
  const int left = kTextMargin - horizontalScrollBar()->value();
  // One line more than the whole ones, for the line cut off at the bottom.
  const int last = std::min(count_, TopIndex() + VisibleRows() + 1);
  for (int row = TopIndex(); row < last; ++row) {
    const QRect line = RowRect(row);
    const bool selected = row == selected_;
    if (selected) painter.fillRect(line, palette().color(QPalette::Highlight));
    painter.setPen(palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled,
                                   selected ? QPalette::HighlightedText : QPalette::Text));
    const QString text = FromGbk(RowText(row).c_str());
    // Text starts left of the viewport when scrolled sideways (a scroll of 30 gives -28), while
    // the highlight and the focus frame keep to the viewport's width.
    QRect area(left, line.top(), std::max(horizontalExtent_, line.width()), line.height());
    if (cells) {
      DrawInCells(painter, area, text);
    } else {
      painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
    if (row == caret_ && hasFocus()) {
      QStyleOptionFocusRect frame;
      frame.initFrom(this);
      frame.rect = line;
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
  }
}

// Both ranges and page steps depend on the viewport's size.
void NoDataListBoxWindow::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
}

// The keys move the caret as the list box moves it: Left and Right as Up and
// Down, a page key first to the far edge of the shown lines, then a page on.
void NoDataListBoxWindow::keyPressEvent(QKeyEvent* event) {
  if (count_ == 0) return QAbstractScrollArea::keyPressEvent(event);
  const int top = TopIndex();
  const int bottom = std::min(count_, top + VisibleRows()) - 1;
  const int page = std::max(1, VisibleRows() - 1);
  const int caret = std::max(0, caret_);
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right: {
      // With nothing selected, the first step selects the caret's own line.
      const bool down = event->key() == Qt::Key_Down || event->key() == Qt::Key_Right;
      const bool first_step = Selects() && selected_ < 0;
      MoveCaretByUser(first_step ? caret : caret + (down ? 1 : -1));
      return;
    }
    case Qt::Key_PageUp:
      MoveCaretByUser(caret == top ? caret - page : top);
      return;
    case Qt::Key_PageDown:
      MoveCaretByUser(caret == bottom ? caret + page : bottom);
      return;
    case Qt::Key_Home:
      MoveCaretByUser(0);
      return;
    case Qt::Key_End:
      MoveCaretByUser(count_ - 1);
      return;
    default:
      QAbstractScrollArea::keyPressEvent(event);
  }
}

void NoDataListBoxWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  int row = RowAt(event->position().toPoint());
  // A click below the last line gives -1 and changes nothing.
  if (row >= 0) MoveCaretByUser(row);
}

// Qt sends the second press of a double click here instead of to mousePressEvent; the first has
// already moved the caret, so only the notification is left to do.
void NoDataListBoxWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && RowAt(event->position().toPoint()) >= 0 &&
      (dwStyle & LBS_NOTIFY)) {
    NotifyParent(LBN_DBLCLK);
  }
}

void NoDataListBoxWindow::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
  // A reader hears of the caret's line on entry, not just when the caret moves.
  TellFocusedRow();
}

void NoDataListBoxWindow::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

// Deletes the objects and their ids together; an id left in the hash would make AccessibleRow look
// up an object that is gone.
void NoDataListBoxWindow::ForgetAccessibleRows() {
  for (QAccessible::Id id : std::as_const(accessibleRows_))
    QAccessible::deleteAccessibleInterface(id);
  accessibleRows_.clear();
}

Window* NewNoDataListBox(QWidget* parent, DWORD dw_style, DWORD dw_ex_style) {
  return new NoDataListBoxWindow(parent, dw_style, dw_ex_style);
}

void SetListRowSource(HWND list, ListRowSource source) {
  // A null handle or another kind of window is passed over silently.
  if (auto* box = dynamic_cast<NoDataListBoxWindow*>(list)) box->SetRowSource(std::move(source));
}

}  // namespace mfc::native
