// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/line_editor_accessible.h"

#include <QAccessibleWidget>

#include "platform/mfc/native/line_editor.h"

namespace mfc::native {
namespace {

// Translates between Qt's accessibility interfaces and a LineEditor; it holds no state of its own
// and reads text, caret and selection from the editor at each query. Text goes out through Shown,
// which takes what the editor displays, so a password line yields its password characters. Changes
// come in through replaceByUser, which puts them under the same read-only and owner checks as
// typed keys. ForLineEditor creates the adapter when Qt asks, once InstallLineEditorAccessibility
// has registered it.
class LineEditorAccessible : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
 public:
  explicit LineEditorAccessible(LineEditor* editor)
      : QAccessibleWidget(editor, QAccessible::EditableText) {}

  // Each interface is a separate base at its own address inside this object, so the pointer must
  // be cast to that base before it becomes a void*.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return Shown(0, characterCount());
    return QAccessibleWidget::text(kind);
  }
  void setText(QAccessible::Text kind, const QString& text) override {
    if (kind != QAccessible::Value) return QAccessibleWidget::setText(kind, text);
    // The result is dropped: when the editor refuses the text, the line just stays as it was.
    editor()->replaceByUser(0, characterCount(), text);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (editor()->isReadOnly())
      state.readOnly = true;
    else
      state.editable = true;
    state.passwordEdit = editor()->isPassword();
    state.selectableText = true;
    return state;
  }

  // The text interface.
  void selection(int index, int* start, int* end) const override {
    // There is at most one selection, index 0; for another index, or with nothing selected, both
    // ends are 0.
    const bool there = index == 0 && editor()->hasSelectedText();
    *start = there ? editor()->selectionStart() : 0;
    *end = there ? editor()->selectionEnd() : 0;
  }
  int selectionCount() const override { return editor()->hasSelectedText() ? 1 : 0; }
  // The editor holds a single selection, so adding one replaces the one before.
  void addSelection(int start, int end) override { editor()->setSelection(start, end); }
  void removeSelection(int index) override {
    if (index == 0) editor()->deselect();
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0) editor()->setSelection(start, end);
  }
  int cursorPosition() const override { return editor()->cursorPosition(); }
  void setCursorPosition(int position) override { editor()->setSelection(position, position); }
  QString text(int start, int end) const override { return Shown(start, end); }
  int characterCount() const override { return static_cast<int>(editor()->text().size()); }
  QRect characterRect(int offset) const override {
    const QRect rect = editor()->characterRect(offset);
    // Screen readers want screen coordinates: the corner is mapped and the size kept.
    return QRect(editor()->mapToGlobal(rect.topLeft()), rect.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return editor()->positionAt(editor()->mapFromGlobal(point));
  }
  void scrollToSubstring(int start, int end) override {
    // The caret visits the end first and the start last, so it finishes at start with nothing
    // selected.
    editor()->setSelection(end, end);
    editor()->setSelection(start, start);
  }
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return QString();
  }

  // The editable text interface: changes as the user would make them.
  void deleteText(int start, int end) override { editor()->replaceByUser(start, end, QString()); }
  void insertText(int offset, const QString& text) override {
    editor()->replaceByUser(offset, offset, text);
  }
  void replaceText(int start, int end, const QString& text) override {
    editor()->replaceByUser(start, end, text);
  }

 private:
  LineEditor* editor() const { return static_cast<LineEditor*>(widget()); }
  QString Shown(int start, int end) const {
    const int length = characterCount();
    // start is clamped first because it is the lower bound for end: with 5 characters, -1..99
    // becomes 0..5 and 4..2 becomes the empty 4..4.
    start = std::clamp(start, 0, length);
    end = std::clamp(end, start, length);
    return editor()->shownText(start, end);
  }
};

QAccessibleInterface* ForLineEditor(const QString&, QObject* object) {
  // Qt offers the factory objects of other kinds too; null leaves those to other factories.
  auto* editor = dynamic_cast<LineEditor*>(object);
  return editor ? new LineEditorAccessible(editor) : nullptr;
}

}  // namespace

void InstallLineEditorAccessibility() {
  // The static's initializer runs on the first call only, so the factory is not registered twice.
  static const bool installed = [] {
    QAccessible::installFactory(ForLineEditor);
    return true;
  }();
  (void)installed;
}

}  // namespace mfc::native
