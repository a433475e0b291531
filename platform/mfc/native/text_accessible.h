// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers see of an edit control's text, answered alike for the
// single-line editor, the multi-line edit and the rich edit: each control
// tells a TextSource what it holds (its text, selection, caret and the
// characters' places), and TextAccessible answers the bus's text interface
// from it, offsets clamped to the text. EditableTextAccessible also lets the
// reader change the text.
#ifndef PLATFORM_MFC_NATIVE_TEXT_ACCESSIBLE_H
#define PLATFORM_MFC_NATIVE_TEXT_ACCESSIBLE_H

#include <QAccessibleWidget>
#include <memory>

namespace mfc::native {

// What one control answers about its text, in the positions a reader counts
// in (a multi-line edit's long-line pieces left out).
class TextSource {
 public:
  virtual ~TextSource() = default;

  // The whole text as a reader is given it: a password's as its mask.
  virtual QString Text() const = 0;
  virtual bool IsReadOnly() const = 0;
  virtual bool IsMultiLine() const = 0;
  virtual bool IsPassword() const { return false; }

  virtual bool HasSelection() const = 0;
  virtual int SelectionStart() const = 0;
  virtual int SelectionEnd() const = 0;
  virtual int Caret() const = 0;
  // Selects from anchor to caret (both within the text) and shows the caret.
  virtual void Select(int anchor, int caret) = 0;

  // In the screen's pixels.
  virtual QRect CharacterRect(int offset) const = 0;
  virtual int OffsetAt(const QPoint& global) const = 0;

  // The format of the stretch around offset, and where it starts and ends;
  // a control without formats has none.
  virtual QString Attributes(int offset, int* start, int* end) const;
};

// A TextSource whose text the reader may also change.
class EditableTextSource : public TextSource {
 public:
  // Replaces start to end (both within the text) as the control takes
  // a change of its user.
  virtual void Replace(int start, int end, const QString& text) = 0;
};

class TextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  TextAccessible(QWidget* widget, std::unique_ptr<TextSource> source);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text kind) const override;
  QAccessible::State state() const override;

  // The text interface.
  void selection(int index, int* start, int* end) const override;
  int selectionCount() const override;
  void addSelection(int start, int end) override;
  void removeSelection(int index) override;
  void setSelection(int index, int start, int end) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int start, int end) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int start, int end) override;
  QString attributes(int offset, int* start, int* end) const override;

 protected:
  TextSource& Source() const;

 private:
  // Within the text: start and end clamped to it.
  void Select(int start, int end);

  std::unique_ptr<TextSource> source_;
};

class EditableTextAccessible : public TextAccessible, public QAccessibleEditableTextInterface {
 public:
  EditableTextAccessible(QWidget* widget, std::unique_ptr<EditableTextSource> source);

  void* interface_cast(QAccessible::InterfaceType type) override;

  // The editable text interface.
  void deleteText(int start, int end) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int start, int end, const QString& text) override;

 protected:
  // Within the text: start and end clamped to it.
  void Replace(int start, int end, const QString& text);
};

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_TEXT_ACCESSIBLE_H
