// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/text_accessible.h"

#include <algorithm>
#include <utility>

namespace mfc::native {

// Answers Qt's accessibility questions about a widget's text from the TextSource it owns, asking
// the source anew on each call and caching nothing. Selection and caret changes go through Select
// and text changes through Replace; both clamp to the text's present length before the source sees
// them. EditableTextAccessible reaches that same source through Source(). The default Attributes
// below reports no format and an empty stretch at offset.
QString TextSource::Attributes(int offset, int* start, int* end) const {
  *start = *end = offset;
  return QString();
}

TextAccessible::TextAccessible(QWidget* widget, std::unique_ptr<TextSource> source)
    : QAccessibleWidget(widget, QAccessible::EditableText), source_(std::move(source)) {}

// The cast to the interface comes before the conversion to void*: with two base classes the
// interface part lies at another address than the object itself.
void* TextAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString TextAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return source_->Text();
  return QAccessibleWidget::text(kind);
}

QAccessible::State TextAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = source_->IsReadOnly();
  state.editable = !source_->IsReadOnly();
  state.multiLine = source_->IsMultiLine();
  state.passwordEdit = source_->IsPassword();
  state.selectableText = true;
  return state;
}

// There is at most one selection, numbered 0; another index, or no selection, gives 0 and 0.
void TextAccessible::selection(int index, int* start, int* end) const {
  const bool there = index == 0 && source_->HasSelection();
  *start = there ? source_->SelectionStart() : 0;
  *end = there ? source_->SelectionEnd() : 0;
}

int TextAccessible::selectionCount() const {
  return source_->HasSelection() ? 1 : 0;
}

// With room for a single selection, adding one replaces the one before.
void TextAccessible::addSelection(int start, int end) {
  Select(start, end);
}

// Collapses the selection onto the caret, so the caret stays where it was.
void TextAccessible::removeSelection(int index) {
  if (index == 0) Select(cursorPosition(), cursorPosition());
}

void TextAccessible::setSelection(int index, int start, int end) {
  if (index == 0) Select(start, end);
}

int TextAccessible::cursorPosition() const {
  return source_->Caret();
}

void TextAccessible::setCursorPosition(int position) {
  Select(position, position);
}

QString TextAccessible::text(int start, int end) const {
  const QString all = source_->Text();
  // start is clamped first and is then the lower bound for end, so a reversed range gives an empty
  // string. In "hello", 2 to 99 gives "llo" and 3 to 1 gives "".
  start = std::clamp(start, 0, static_cast<int>(all.size()));
  end = std::clamp(end, start, static_cast<int>(all.size()));
  return all.mid(start, end - start);
}

int TextAccessible::characterCount() const {
  return static_cast<int>(source_->Text().size());
}

QRect TextAccessible::characterRect(int offset) const {
  return source_->CharacterRect(offset);
}

int TextAccessible::offsetAtPoint(const QPoint& point) const {
  return source_->OffsetAt(point);
}

// The caret goes to the end and then back to the start, so that the whole
// stretch comes into view where it fits.
void TextAccessible::scrollToSubstring(int start, int end) {
  Select(end, end);
  Select(start, start);
}

QString TextAccessible::attributes(int offset, int* start, int* end) const {
  return source_->Attributes(offset, start, end);
}

// The order is kept: 5 to 2 puts the anchor at 5 and the caret at 2. A negative position becomes
// 0, not the end.
void TextAccessible::Select(int start, int end) {
  const int length = characterCount();
  source_->Select(std::clamp(start, 0, length), std::clamp(end, 0, length));
}

TextSource& TextAccessible::Source() const {
  return *source_;
}

EditableTextAccessible::EditableTextAccessible(QWidget* widget,
                                               std::unique_ptr<EditableTextSource> source)
    : TextAccessible(widget, std::move(source)) {}

void* EditableTextAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::EditableTextInterface)
    return static_cast<QAccessibleEditableTextInterface*>(this);
  return TextAccessible::interface_cast(type);
}

// Deleting is replacing with nothing, and inserting is replacing an empty range, so the three
// edits share Replace.
void EditableTextAccessible::deleteText(int start, int end) {
  Replace(start, end, QString());
}

void EditableTextAccessible::insertText(int offset, const QString& text) {
  Replace(offset, offset, text);
}

void EditableTextAccessible::replaceText(int start, int end, const QString& text) {
  Replace(start, end, text);
}

void EditableTextAccessible::Replace(int start, int end, const QString& text) {
  // In a text of 5 characters, an insertion at 9 becomes 5 to 5 and so appends.
  const int length = characterCount();
  // Built only from an EditableTextSource.
  static_cast<EditableTextSource&>(Source()).Replace(std::clamp(start, 0, length),
                                                     std::clamp(end, 0, length), text);
}

}  // namespace mfc::native
