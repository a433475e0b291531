// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/list_string_messages.h"
#include "platform/mfc/native/list_windows.h"

namespace mfc::native {
namespace {

// The rows of a combo box's dropped list, a line of the combo's font high.
class ComboRowDelegate : public QStyledItemDelegate {
 public:
  // The combo is also the delegate's QObject parent and deletes it, so combo_ stays valid for the
  // delegate's life.
  explicit ComboRowDelegate(QComboBox* combo) : QStyledItemDelegate(combo), combo_(combo) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(ComboRowHeightOf(combo_->font()));
    return size;
  }

 private:
  QComboBox* combo_;
};

// String messages go to AnswerStringMessage, and the private overrides below carry out the work on
// Qt's list. They make their changes under programChanges_, which keeps those changes from being
// reported to the parent as a selection.
class ComboBoxWindow : public QComboBox, public Window, private StringItems {
 public:
  ComboBoxWindow(QWidget* parent, DWORD dw_style) : QComboBox(parent), Window(this, "ComboBox") {
    // The low two bits hold the type; CBS_DROPDOWNLIST (3) is the one that gets no edit field.
    DWORD type = dw_style & 0x3;
    setEditable(type == CBS_DROPDOWN || type == CBS_SIMPLE);
    setFocusPolicy((dw_style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    // Otherwise Enter in the edit field would add the typed text to the list.
    setInsertPolicy(QComboBox::NoInsert);
    setItemDelegate(new ComboRowDelegate(this));
    // Qt emits this for changes by the user and by code alike; Underway tells them apart.
    QObject::connect(this, &QComboBox::currentIndexChanged, [this](int) {
      if (!programChanges_.Underway()) NotifyParent(CBN_SELCHANGE);
    });
  }

  // The template height is that of the dropped-down list.
  void setDroppedHeight(int pixels) {
    int item = ComboRowHeightOf(font());
    // The height includes the closed box: 120 pixels with a box of 20 and rows of 16 show (120 -
    // 20) / 16 = 6 rows. The inner max keeps a zero row height from dividing, the outer one leaves
    // at least one row.
    setMaxVisibleItems(std::max(1, (pixels - sizeHint().height()) / std::max(1, item)));
  }

  QString text() const override { return currentText(); }
  void setText(const QString& text) override {
    if (isEditable()) setEditText(text);
  }

  LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (auto answer = AnswerStringMessage(*this, kComboBoxStringMessages, message, wParam, lParam))
      return *answer;
    switch (message) {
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
  int Count() const override { return count(); }
  QString TextAt(int index) const override { return itemText(index); }
  bool IsSorted() const override { return (dwStyle & CBS_SORT) != 0; }
  // Qt chooses the first item put into an empty list by itself, which is
  // taken back here; an item inserted before the chosen one moves the choice
  // along with its item.
  void Insert(int index, const QString& text) override {
    // Read before the insertion, since afterwards Qt may already have chosen the new item.
    const bool nothing_chosen = currentIndex() < 0;
    programChanges_.Make([&] { insertItem(index, text); });
    if (nothing_chosen) programChanges_.Make([&] { setCurrentIndex(-1); });
  }
  void Remove(int index) override {
    // Removing the chosen item makes Qt choose a neighbour; the choice is set back to none
    // instead. The comparison must come before the removal, which shifts the indexes.
    const bool was_chosen = index == currentIndex();
    programChanges_.Make([&] { removeItem(index); });
    if (was_chosen) programChanges_.Make([&] { setCurrentIndex(-1); });
  }
  void RemoveAll() override {
    programChanges_.Make([&] { clear(); });
  }
  int Chosen() const override { return currentIndex(); }
  void Choose(int index) override {
    programChanges_.Make([&] { setCurrentIndex(index); });
  }

  ProgramChanges programChanges_;
};

}  // namespace

Window* NewComboBox(QWidget* parent, DWORD dw_style) {
  return new ComboBoxWindow(parent, dw_style);
}

void SetComboDroppedHeight(HWND combo, int pixels) {
  // A null handle or a window of another kind is left alone.
  if (auto* box = dynamic_cast<ComboBoxWindow*>(combo)) box->setDroppedHeight(pixels);
}

}  // namespace mfc::native
