// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/text_view_accessible.h"

#include <QAccessibleWidget>
#include <algorithm>

#include "platform/mfc/native/text_view.h"

namespace mfc::native {
namespace {

// Presents a ReadOnlyTextView to screen readers as a read-only, multi-line text. It keeps no state
// of its own: each query reads the view's text, caret or geometry, and requests to select or to
// move the caret change the view through Select, which also scrolls. Character, word and line
// queries go through Unit, which looks only around the offset; the before and after forms find the
// unit at the offset first and then ask for its neighbour. A factory registered with Qt creates
// the object when a view is asked for its interface.
class TextViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TextViewAccessible(ReadOnlyTextView* view)
      : QAccessibleWidget(view, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast matters because the result is a void pointer: the text interface is the second base
    // and has another address than the object's start.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return view()->text();
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // The role given to the constructor is that of an editable text, so this state is what tells a
    // reader that typing has no effect.
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
  }

  // The text interface.
  void selection(int index, int* start, int* end) const override {
    const bool there = index == 0 && view()->hasSelectedText();
    *start = there ? view()->selectionStart() : 0;
    *end = there ? view()->selectionEnd() : 0;
  }
  int selectionCount() const override { return view()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { Select(start, end); }
  void removeSelection(int index) override {
    // Collapses the selection onto the caret, without scrolling.
    if (index == 0) view()->setSelection(view()->cursorPosition(), view()->cursorPosition());
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0) Select(start, end);
  }
  int cursorPosition() const override { return view()->cursorPosition(); }
  void setCursorPosition(int position) override { Select(position, position); }
  QString text(int start, int end) const override {
    const int length = characterCount();
    start = std::clamp(start, 0, length);
    // The end is limited from the already limited start, so a reversed range gives an empty text:
    // 8 to 3 becomes 8 to 8.
    end = std::clamp(end, start, length);
    return view()->text().mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(view()->text().size()); }
  QRect characterRect(int offset) const override {
    const QRect rect = view()->characterRect(offset);
    // The view answers in viewport pixels and accessibility works in screen pixels. Only the
    // corner is mapped; the size stays.
    return QRect(view()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return view()->positionAt(view()->viewport()->mapFromGlobal(point));
  }
  void scrollToSubstring(int start, int end) override {
    // The start is shown last, so it wins when the range is too large to show both ends.
    view()->ScrollToShow(end);
    view()->ScrollToShow(start);
  }
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return QString();
  }

  // Lines, words and characters are found around the offset; other units
  // are left to Qt, which looks through the whole text.
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                       int* end) const override {
    if (!Local(type)) return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
    return Unit(offset, type, start, end);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                           int* end) const override {
    if (!Local(type)) return QAccessibleTextInterface::textBeforeOffset(offset, type, start, end);
    int unit_start = 0, unit_end = 0;
    Unit(offset, type, &unit_start, &unit_end);
    // Nothing comes before the first unit. A failed lookup leaves -1 here, and Unit then turns
    // down -2.
    if (unit_start == 0) return Nothing(start, end);
    return Unit(unit_start - 1, type, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                          int* end) const override {
    if (!Local(type)) return QAccessibleTextInterface::textAfterOffset(offset, type, start, end);
    int unit_start = 0, unit_end = 0;
    Unit(offset, type, &unit_start, &unit_end);
    if (unit_end >= characterCount()) return Nothing(start, end);
    // Going at least one past offset keeps the search moving forward even if the unit found ends
    // at or before it.
    return Unit(std::max(unit_end, offset + 1), type, start, end);
  }

 private:
  // The cast holds because ForTextView creates this object only for such a view.
  ReadOnlyTextView* view() const { return static_cast<ReadOnlyTextView*>(widget()); }

  // The start becomes the anchor and the end the caret, which is then scrolled into view because
  // setSelection does not scroll.
  void Select(int start, int end) {
    view()->setSelection(start, end);
    view()->scrollToCaret();
  }

  static bool Local(QAccessible::TextBoundaryType type) {
    return type == QAccessible::CharBoundary || type == QAccessible::WordBoundary ||
           type == QAccessible::LineBoundary;
  }
  QString Nothing(int* start, int* end) const {
    *start = *end = -1;
    return QString();
  }

  // The line (with its line break), word or character at offset.
  QString Unit(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const {
    const int length = characterCount();
    if (length == 0 || offset < 0 || offset > length) return Nothing(start, end);
    // The place after the last character is a valid caret position and answers with the last unit:
    // offset 3 in "abc" gives "c".
    offset = std::min(offset, length - 1);
    if (type == QAccessible::LineBoundary) {
      const int line = view()->lineOf(offset);
      *start = view()->lineStart(line);
      *end = line + 1 < view()->lineCount() ? view()->lineStart(line + 1) : length;
    } else if (type == QAccessible::WordBoundary) {
      std::tie(*start, *end) = view()->wordAt(offset);
      // An empty word range is widened to one position, so a reader stepping by words does not get
      // stuck on it.
      if (*end <= *start) *end = std::min(*start + 1, length);
    } else {
      // A surrogate pair is one character to the reader, so both halves are returned together.
      const bool pair = offset + 1 < length && view()->text()[offset].isHighSurrogate() &&
                        view()->text()[offset + 1].isLowSurrogate();
      *start = offset;
      *end = offset + (pair ? 2 : 1);
    }
    return text(*start, *end);
  }
};

QAccessibleInterface* ForTextView(const QString&, QObject* object) {
  auto* view = dynamic_cast<ReadOnlyTextView*>(object);
  // Qt may ask about other kinds of object too; null leaves those to other factories.
  return view ? new TextViewAccessible(view) : nullptr;
}

}  // namespace

void InstallTextViewAccessibility() {
  // The static is initialized once, so the factory is installed a single time however many views
  // are constructed.
  static const bool installed = [] {
    QAccessible::installFactory(ForTextView);
    return true;
  }();
  (void)installed;
}

}  // namespace mfc::native
