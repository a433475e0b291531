// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/line_editor_accessible.h"

#include "platform/mfc/native/line_editor.h"
#include "platform/mfc/native/text_accessible.h"

namespace mfc::native {
namespace {

// A password is read as its mask; the reader's changes are taken as the
// user's would be.
class LineEditorText : public EditableTextSource {
 public:
  explicit LineEditorText(LineEditor* editor) : editor_(editor) {}

  QString Text() const override {
    // The range is counted in the stored text, while the characters come from shownText, so a
    // password's length is known here but its letters are not passed on.
    return editor_->shownText(0, static_cast<int>(editor_->text().size()));
  }
  bool IsReadOnly() const override { return editor_->isReadOnly(); }
  bool IsMultiLine() const override { return false; }
  bool IsPassword() const override { return editor_->isPassword(); }

  bool HasSelection() const override { return editor_->hasSelectedText(); }
  int SelectionStart() const override { return editor_->selectionStart(); }
  int SelectionEnd() const override { return editor_->selectionEnd(); }
  int Caret() const override { return editor_->cursorPosition(); }
  void Select(int anchor, int caret) override { editor_->setSelection(anchor, caret); }

  QRect CharacterRect(int offset) const override {
    // The editor answers in its own coordinates. Only the corner is mapped to the screen, because
    // moving a rectangle leaves its size alone.
    const QRect rect = editor_->characterRect(offset);
    return QRect(editor_->mapToGlobal(rect.topLeft()), rect.size());
  }
  int OffsetAt(const QPoint& global) const override {
    return editor_->positionAt(editor_->mapFromGlobal(global));
  }

  void Replace(int start, int end, const QString& text) override {
    editor_->replaceByUser(start, end, text);
  }

 private:
  // Borrowed: nothing here deletes the editor, so it must outlive this source.
  LineEditor* editor_;
};

// The value, set as a whole, is a change of the user's too.
class LineEditorAccessible : public EditableTextAccessible {
 public:
  explicit LineEditorAccessible(LineEditor* editor)
      : EditableTextAccessible(editor, std::make_unique<LineEditorText>(editor)) {}

  void setText(QAccessible::Text kind, const QString& text) override {
    // Other kinds, such as the name or the description, are not the content and stay with the base
    // class.
    if (kind != QAccessible::Value) return EditableTextAccessible::setText(kind, text);
    Replace(0, characterCount(), text);
  }
};

// The class name is ignored and the cast decides, so classes derived from LineEditor are served
// too. Null tells Qt to ask its other factories; an interface returned becomes Qt's to manage.
QAccessibleInterface* ForLineEditor(const QString&, QObject* object) {
  auto* editor = dynamic_cast<LineEditor*>(object);
  return editor ? new LineEditorAccessible(editor) : nullptr;
}

}  // namespace

void InstallLineEditorAccessibility() {
  // A local static is initialised on the first call only, so later calls do nothing.
  static const bool installed = [] {
    QAccessible::installFactory(ForLineEditor);
    return true;
  }();
  (void)installed;
}

}  // namespace mfc::native
