// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/list_windows.h"

namespace mfc::native {
namespace {

// The rows of a combo box's dropped list, a line of the combo's font high.
class ComboRowDelegate : public QStyledItemDelegate {
 public:
  explicit ComboRowDelegate(QComboBox* combo) : QStyledItemDelegate(combo), combo_(combo) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(ComboRowHeightOf(combo_->font()));
    return size;
  }

 private:
  QComboBox* combo_;
};

class ComboBoxWindow : public QComboBox, public Window {
 public:
  ComboBoxWindow(QWidget* parent, DWORD dw_style) : QComboBox(parent), Window(this, "ComboBox") {
    DWORD type = dw_style & 0x3;
    setEditable(type == CBS_DROPDOWN || type == CBS_SIMPLE);
    setFocusPolicy((dw_style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    setInsertPolicy(QComboBox::NoInsert);
    setItemDelegate(new ComboRowDelegate(this));
    QObject::connect(this, &QComboBox::currentIndexChanged, [this](int) {
      if (!programmatic_) NotifyParent(CBN_SELCHANGE);
    });
  }

  // The template height is that of the dropped-down list.
  void setDroppedHeight(int pixels) {
    int item = ComboRowHeightOf(font());
    setMaxVisibleItems(std::max(1, (pixels - sizeHint().height()) / std::max(1, item)));
  }

  QString text() const override { return currentText(); }
  void setText(const QString& text) override {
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
        if (at > count()) return CB_ERR;
        return Insert(at < 0 ? count() : at, text);
      }
      case CB_DELETESTRING: {
        int at = static_cast<int>(wParam);
        if (at < 0 || at >= count()) return CB_ERR;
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
        return currentIndex();
      case CB_SETCURSEL: {
        int at = static_cast<int>(static_cast<LONG>(wParam));
        bool valid = at >= 0 && at < count();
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
    const bool nothing_chosen = currentIndex() < 0;
    Quietly([&] { insertItem(at, FromGbk(text ? text : "")); });
    if (nothing_chosen) Quietly([&] { setCurrentIndex(-1); });
    return at;
  }

  template <typename Change>
  void Quietly(Change change) {
    programmatic_ = true;
    change();
    programmatic_ = false;
  }
  bool programmatic_ = false;
};

}  // namespace

Window* NewComboBox(QWidget* parent, DWORD dw_style) {
  return new ComboBoxWindow(parent, dw_style);
}

void SetComboDroppedHeight(HWND combo, int pixels) {
  if (auto* box = dynamic_cast<ComboBoxWindow*>(combo)) box->setDroppedHeight(pixels);
}

}  // namespace mfc::native
