// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/line_editor.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <algorithm>

#include "platform/mfc/native/caret_announcement.h"
#include "platform/mfc/native/edit_menu.h"
#include "platform/mfc/native/line_editor_accessible.h"
#include "platform/mfc/native/word_bounds.h"

namespace mfc::native {
namespace {

// Pixels between the content's edge and the line, as the platform leaves them.
constexpr int kHorizontalMargin = 2;
// Used only when the line is aligned to the top or bottom; a vertically centred line is placed
// from the content's height alone.
constexpr int kVerticalMargin = 1;

// Tells typed text from command keys. Enter, Tab and Escape carry a control character or nothing
// as their text, so they fail the printable check and are left to the window.
bool IsTyped(const QKeyEvent* event) {
  const QString typed = event->text();
  if (typed.isEmpty() || !typed.front().isPrint()) return false;
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  // Ctrl with Alt is AltGr on some keyboards, which types.
  return !(modifiers & Qt::ControlModifier) || (modifiers & Qt::AltModifier);
}

bool MatchesAny(QKeyEvent* event, std::initializer_list<QKeySequence::StandardKey> keys) {
  return std::any_of(keys.begin(), keys.end(), [&](auto key) { return event->matches(key); });
}

}  // namespace

// Key compression lets Qt merge keys that arrive quickly into one event, so a single key press may
// carry several characters. The widths get their font here, before the first edit measures
// anything with it.
LineEditor::LineEditor(QWidget* parent) : QWidget(parent) {
  InstallLineEditorAccessibility();
  setAttribute(Qt::WA_InputMethodEnabled);
  setAttribute(Qt::WA_KeyCompression);
  setBackgroundRole(QPalette::Base);
  setCursor(Qt::IBeamCursor);
  widths_.SetFont(font(), text_);
}

QString LineEditor::selectedText() const {
  return text_.mid(selectionStart(), selectionEnd() - selectionStart());
}

// A password shows one mask character for each UTF-16 unit of the text, so a position in the shown
// line is also a position in text_, and carets, selections and widths need no conversion.
QString LineEditor::shownText(int from, int to) const {
  if (password_) return QString(to - from, passwordCharacter_);
  return text_.mid(from, to - from);
}

void LineEditor::setText(const QString& text) {
  // Setting the same text again skips the edit, and with it the call to TextReplaced, but the
  // caret, scroll and undo state below are still reset.
  if (text != text_) Replace(0, static_cast<int>(text_.size()), text, ChangeKind::Other);
  // A line the program sets is shown from its first character, as the
  // platform's edit shows it, so a long result keeps its sign in view; a
  // right-aligned line keeps showing its end.
  const int caret = (alignment_ & Qt::AlignLeft) ? 0 : static_cast<int>(text_.size());
  // Line() starts from the last scroll and moves it only as far as it must, so the scroll of the
  // former line has to be dropped here.
  scrolled_ = 0;
  setSelection(caret, caret);
  // Replace() has just stored the former line as the undo state. Overwriting it with the present
  // one also disables Undo in the context menu, which compares the two texts.
  undo_ = {text_, anchor_, cursor_};  // a new line has nothing to take back
}

// Both ends are clamped to the line, so callers may pass positions beyond it. The view is not
// asked to show the caret here; MoveCursor() adds that for the user's moves.
void LineEditor::setSelection(int anchor, int cursor) {
  const int length = static_cast<int>(text_.size());
  anchor = std::clamp(anchor, 0, length);
  cursor = std::clamp(cursor, 0, length);
  // Compares the ranges without regard to direction: going from anchor 2, cursor 5 to anchor 5,
  // cursor 2 moves the caret but leaves the selection unchanged.
  const bool selection_changed = std::minmax(anchor, cursor) != std::minmax(anchor_, cursor_);
  const int old_cursor = cursor_;
  anchor_ = anchor;
  cursor_ = cursor;
  // Placing the caret ends a run of typing, so the next typed character starts a new undo step.
  lastChange_ = ChangeKind::Other;
  AnnounceCaret(old_cursor, selection_changed);
  update();
}

void LineEditor::insert(const QString& text) {
  Replace(selectionStart(), selectionEnd(), text, ChangeKind::Other);
}

void LineEditor::del() {
  if (hasSelectedText()) Replace(selectionStart(), selectionEnd(), QString(), ChangeKind::Other);
}

void LineEditor::undo() {
  // The copy is needed because Replace() overwrites undo_ with the line as it is now. That
  // exchange is what makes a second undo redo the change.
  const Snapshot before = undo_;
  Replace(0, static_cast<int>(text_.size()), before.text, ChangeKind::Other);
  // Replace() leaves the caret after the inserted text, so the old selection is restored
  // afterwards.
  setSelection(before.anchor, before.cursor);
}

bool LineEditor::replaceByUser(int from, int to, const QString& text) {
  return ReplaceByUser(from, to, text, ChangeKind::Other);
}

// The range is clamped before the owner is asked, so AcceptsUserEdit sees only positions within
// the line. A reversed range becomes empty: from 3, to 1 turns into 3..3.
bool LineEditor::ReplaceByUser(int from, int to, const QString& text, ChangeKind kind) {
  from = std::clamp(from, 0, static_cast<int>(text_.size()));
  to = std::clamp(to, from, static_cast<int>(text_.size()));
  if (readOnly_ || !AcceptsUserEdit(from, to, text)) return false;
  Replace(from, to, text, kind);
  return true;
}

// Every change of text_ passes through here, which keeps the widths, caret, undo state and screen
// reader in step with it. The range must already lie within the line, with from not after to.
// Nothing is checked against read-only or the owner; ReplaceByUser() does that.
void LineEditor::Replace(int from, int to, const QString& inserted, ChangeKind kind) {
  const QString removed = text_.mid(from, to - from);
  // Typing "abc" into an empty line stores the empty line at "a"; "b" at 1 and "c" at 2 each begin
  // where the last change ended, so they store nothing and one undo removes all three. Typing over
  // a selection, or after the caret was placed anew, starts a new step.
  const bool continues_typing = kind == ChangeKind::Typing && lastChange_ == ChangeKind::Typing &&
                                from == to && from == lastChangeEnd_;
  if (!continues_typing) undo_ = {text_, anchor_, cursor_};
  const int old_cursor = cursor_;
  const bool had_selection = hasSelectedText();
  text_.replace(from, to - from, inserted);
  // The widths must measure what is drawn, so a password passes mask characters instead of its
  // text. The range is the one before the edit, while the string is the new part.
  widths_.Replace(from, to,
                  password_ ? shownText(from, from + static_cast<int>(inserted.size()))
                            : QStringView(inserted));
  anchor_ = cursor_ = from + static_cast<int>(inserted.size());
  lastChange_ = kind;
  lastChangeEnd_ = cursor_;
  // The events are built only while an accessibility client is active. A replacement is reported
  // as a removal followed by an insertion at the same position.
  if (QAccessible::isActive()) {
    if (!removed.isEmpty()) {
      QAccessibleTextRemoveEvent event(this, from, removed);
      QAccessible::updateAccessibility(&event);
    }
    if (!inserted.isEmpty()) {
      QAccessibleTextInsertEvent event(this, from, inserted);
      QAccessible::updateAccessibility(&event);
    }
  }
  AnnounceCaret(old_cursor, had_selection);
  ShowCaret();
  update();
  // Called last, when text, widths and caret agree, so an owner that reads the line from here
  // meets a finished state. Replacing a piece with identical text is not reported.
  if (removed != inserted) TextReplaced(from, removed, inserted);
}

// Extending keeps the anchor and moves only the caret end; otherwise both ends meet at position
// and the selection is gone.
void LineEditor::MoveCursor(int position, bool extend) {
  setSelection(extend ? anchor_ : position, position);
  ShowCaret();
}

void LineEditor::AnnounceCaret(int old_cursor, bool selection_changed) {
  // Makes the input method ask again for the caret's rectangle and the surrounding text, which
  // matters only while the editor has the focus.
  if (hasFocus()) updateMicroFocus();
  // The qualifier is needed: inside the class the plain name finds this member and hides the free
  // function.
  native::AnnounceCaret(this, old_cursor, cursor_, selectionStart(), selectionEnd(),
                        selection_changed);
}

void LineEditor::setReadOnly(bool read_only) {
  readOnly_ = read_only;
  setAttribute(Qt::WA_InputMethodEnabled, !read_only);
  if (QAccessible::isActive()) {
    QAccessible::State changed;
    // In this event a set flag means that the state changed, not that it now holds; the client
    // asks for the new value.
    changed.readOnly = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
  }
  update();
}

void LineEditor::setPassword(bool password) {
  password_ = password;
  // The mask character belongs to the style, so it is fetched at each call; changeEvent() calls
  // again after a style change for this reason. It must be set before shownText() is measured
  // below.
  passwordCharacter_ = QChar(static_cast<char16_t>(
      style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, this)));
  setInputMethodHints(password ? Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase |
                                     Qt::ImhNoPredictiveText
                               : Qt::ImhNone);
  widths_.SetFont(font(), shownText(0, static_cast<int>(text_.size())));
  update();
}

void LineEditor::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  // A repaint is enough, because Line() works out the placement from the alignment each time it is
  // asked.
  update();
}

void LineEditor::setSelectionAlwaysShown(bool shown) {
  keepsSelectionShown_ = shown;
  update();
}

void LineEditor::setFrame(bool frame) {
  frame_ = frame;
  update();
}

void LineEditor::setTextMargins(const QMargins& margins) {
  margins_ = margins;
  update();
}

// Painting and contentsRectInFrame() both build their option here, so the frame drawn and the
// content area inside it agree. A line width of 0 stands for no frame.
void LineEditor::initStyleOption(QStyleOptionFrame* option) const {
  option->initFrom(this);
  option->rect = contentsRect();
  option->lineWidth = frame_ ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this) : 0;
  option->midLineWidth = 0;
  option->state |= QStyle::State_Sunken;
  if (readOnly_) option->state |= QStyle::State_ReadOnly;
  option->features = QStyleOptionFrame::None;
}

QRect LineEditor::contentsRectInFrame() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  return style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
}

// Where the line lies, and how far it is scrolled: as little as keeps the
// caret in view, a line that fits placed by its alignment.
LineEditor::LineBox LineEditor::Line() const {
  const QRect content = contentsRectInFrame().marginsRemoved(margins_);
  const int height = QFontMetrics(font()).height();
  int top = content.y() + (content.height() - height + 1) / 2;
  if (alignment_ & Qt::AlignTop) top = content.y() + kVerticalMargin;
  if (alignment_ & Qt::AlignBottom) top = content.bottom() + 1 - height - kVerticalMargin;
  const QRect rect(content.x() + kHorizontalMargin, top, content.width() - 2 * kHorizontalMargin,
                   height);

  const int caret = qRound(widths_.X(cursor_));
  // One pixel more than the text, so that a caret after the last character has room.
  const int used = qRound(widths_.Width()) + 1;
  const int room = rect.width();
  // The scroll is remembered between calls even though the method is const. Caret moves inside the
  // view therefore leave the line where it is.
  int& scrolled = scrolled_;
  // A line that fits may get a negative scroll, which shifts it to the right. With room 100 and
  // used 41, right alignment gives 41 - 100 + 1 = -58 and centring gives -59 / 2 = -29.
  if (used <= room) {
    scrolled = (alignment_ & Qt::AlignRight)     ? used - room + 1
               : (alignment_ & Qt::AlignHCenter) ? (used - room) / 2
                                                 : 0;
  } else if (caret - scrolled >= room) {
    // The caret ran out on the right and becomes the last visible pixel: caret 150 in room 100
    // gives scroll 51, so it is drawn at 99.
    scrolled = caret - room + 1;
  } else if (caret - scrolled < 0 && scrolled < used) {
    // The caret ran out on the left and becomes the first visible pixel.
    scrolled = caret;
  } else if (used - scrolled < room) {
    // The line grew shorter and left a gap on the right, which is closed: used 120, scroll 60 and
    // room 100 give scroll 21.
    scrolled = used - room + 1;
  } else {
    // Drops a negative scroll left over from when the line still fitted.
    scrolled = std::max(0, scrolled);
  }
  return {rect, scrolled};
}

int LineEditor::VisibleX(int position) const {
  const LineBox line = Line();
  return line.rect.x() - line.scrolled + qRound(widths_.X(position));
}

QRect LineEditor::cursorRect() const {
  const LineBox line = Line();
  const int x = line.rect.x() - line.scrolled + qRound(widths_.X(cursor_));
  // One pixel wider than the caret's position on either side; the blink timer repaints just this
  // rectangle.
  return QRect(x - 1, line.rect.y(), 3, line.rect.height());
}

QRect LineEditor::characterRect(int position) const {
  const int left = VisibleX(position);
  // At the end of the line both edges coincide, and the result is widened to one pixel below so
  // that the rectangle is not empty.
  const int right = VisibleX(std::min(position + 1, static_cast<int>(text_.size())));
  const LineBox line = Line();
  return QRect(left, line.rect.y(), std::max(right - left, 1), line.rect.height());
}

int LineEditor::positionAt(QPoint point) const {
  const LineBox line = Line();
  // The reverse of VisibleX(): with the line at x 4 and scrolled by 51, a click at 30 is pixel 77
  // of the whole line. A position inside a surrogate pair is moved before it.
  return OnBoundary(widths_.NearestPosition(point.x() - line.rect.x() + line.scrolled));
}

void LineEditor::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
  const QRect content = contentsRectInFrame().marginsRemoved(margins_);
  // Text lifted into the frame's inner edge still shows down to the frame.
  painter.setClipRect(content.united(contentsRectInFrame()));

  const LineBox line = Line();
  const qreal origin = line.rect.x() - line.scrolled;
  // Only the characters the content shows are laid out and drawn.
  const int first = OnBoundary(widths_.CharacterAt(content.left() - origin));
  // An exclusive end: one boundary past the character at the right edge, so a partly visible
  // character is drawn too. Both ends avoid cutting a surrogate pair.
  const int last = NextBoundary(std::max(widths_.CharacterAt(content.right() + 1 - origin), first));
  // The shown part is laid out as one line, placed where the whole line
  // would put it.
  QTextLayout layout(shownText(first, last), widths_.font());
  layout.beginLayout();
  const QTextLine laid_out = layout.createLine();
  layout.endLayout();
  // Characters taken from another font can raise the layout's ascent. With 14 against the font's
  // 12, the text is drawn 2 pixels higher and its baseline stays where the font puts it.
  const int ascent_shift = qRound(laid_out.ascent()) - QFontMetrics(font()).ascent();
  const QPointF at(origin + widths_.X(first), line.rect.y() - ascent_shift);
  QList<QTextLayout::FormatRange> selections;
  // The selection is cut to the shown part and counted from its start: selection 5..15 with
  // characters 10..30 shown becomes start 0, length 5.
  const int selected_from = std::max(selectionStart(), first);
  const int selected_to = std::min(selectionEnd(), last);
  if (selected_from < selected_to && (hasFocus() || keepsSelectionShown_)) {
    QTextLayout::FormatRange selected;
    selected.start = selected_from - first;
    selected.length = selected_to - selected_from;
    selected.format.setBackground(panel.palette.brush(QPalette::Highlight));
    selected.format.setForeground(panel.palette.brush(QPalette::HighlightedText));
    selections.append(selected);
  }
  painter.setPen(panel.palette.color(QPalette::Text));
  layout.draw(&painter, at, selections, content);
  // A caret scrolled out of the shown part is skipped, since the layout knows only the characters
  // from first to last; one right after the last of them still counts.
  if (caret_.shown() && !readOnly_ && cursor_ >= first && cursor_ <= last) {
    layout.drawCursor(&painter, at, cursor_ - first,
                      style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
  }
}

int LineEditor::OnBoundary(int position) const {
  position = std::clamp(position, 0, static_cast<int>(text_.size()));
  const bool inside_pair = position > 0 && position < text_.size() &&
                           text_[position].isLowSurrogate() &&
                           text_[position - 1].isHighSurrogate();
  return inside_pair ? position - 1 : position;
}

int LineEditor::PreviousBoundary(int position) const {
  // Stepping back from behind a surrogate pair lands between its halves, and OnBoundary() then
  // moves on to its start. From 0 the result stays 0.
  return OnBoundary(position - 1);
}

int LineEditor::NextBoundary(int position) const {
  const int length = static_cast<int>(text_.size());
  // In "a" followed by a surrogate pair, stepping from 1 reaches 2, the pair's second half, and
  // goes on to 3. At the end of the line the position stays.
  position = std::clamp(position + 1, 0, length);
  if (position < length && text_[position].isLowSurrogate() &&
      text_[position - 1].isHighSurrogate())
    ++position;
  return position;
}

// Selects the word at position, without the spaces after it.
void LineEditor::SelectWordAt(int position) {
  const auto [start, end] = WordAround(text_, position);
  setSelection(start, end);
}

// Takes the keys that leave the text unchanged, so they work in a read-only line too. With a
// single line, the start or end of line, block and document are the same place. The result tells
// whether the key was taken.
bool LineEditor::HandleCaretKey(QKeyEvent* event) {
  using K = QKeySequence;
  const int length = static_cast<int>(text_.size());
  if (event->matches(K::SelectAll)) {
    selectAll();
  } else if (MatchesAny(event,
                        {K::MoveToStartOfLine, K::MoveToStartOfBlock, K::MoveToStartOfDocument})) {
    MoveCursor(0, false);
  } else if (MatchesAny(event,
                        {K::SelectStartOfLine, K::SelectStartOfBlock, K::SelectStartOfDocument})) {
    MoveCursor(0, true);
  } else if (MatchesAny(event, {K::MoveToEndOfLine, K::MoveToEndOfBlock, K::MoveToEndOfDocument})) {
    MoveCursor(length, false);
  } else if (MatchesAny(event, {K::SelectEndOfLine, K::SelectEndOfBlock, K::SelectEndOfDocument})) {
    MoveCursor(length, true);
  } else if (event->matches(K::MoveToNextChar)) {
    // With a selection, a plain arrow key only collapses it to the side of the arrow and goes no
    // further.
    MoveCursor(hasSelectedText() ? selectionEnd() : NextBoundary(cursor_), false);
  } else if (event->matches(K::MoveToPreviousChar)) {
    MoveCursor(hasSelectedText() ? selectionStart() : PreviousBoundary(cursor_), false);
  } else if (event->matches(K::SelectNextChar)) {
    MoveCursor(NextBoundary(cursor_), true);
  } else if (event->matches(K::SelectPreviousChar)) {
    MoveCursor(PreviousBoundary(cursor_), true);
  } else if (event->matches(K::MoveToNextWord)) {
    MoveCursor(WordEndAfter(text_, cursor_), false);
  } else if (event->matches(K::MoveToPreviousWord)) {
    MoveCursor(WordStartBefore(text_, cursor_), false);
  } else if (event->matches(K::SelectNextWord)) {
    MoveCursor(WordEndAfter(text_, cursor_), true);
  } else if (event->matches(K::SelectPreviousWord)) {
    MoveCursor(WordStartBefore(text_, cursor_), true);
  } else if (event->matches(K::Copy)) {
    CopyToClipboard();
  } else {
    return false;
  }
  return true;
}

// Takes the keys that change the text. A key is reported as taken even when the edit is refused,
// so a character typed into a read-only line does not travel on to the parent.
bool LineEditor::HandleEditKey(QKeyEvent* event) {
  using K = QKeySequence;
  const int from = selectionStart(), to = selectionEnd();
  const bool selected = hasSelectedText();
  const bool control = event->modifiers() & Qt::ControlModifier;
  if (event->matches(K::Undo)) {
    // undo() goes straight to Replace(), past the read-only check of ReplaceByUser(), so the check
    // is made here.
    if (!readOnly_) undo();
  } else if (event->matches(K::Cut)) {
    CutToClipboard();
  } else if (event->matches(K::Paste)) {
    PasteFromClipboard();
  } else if (event->matches(K::DeleteStartOfWord)) {
    // Without a selection from and to both equal the caret, so only the far end has to be found;
    // with one, exactly the selection is deleted.
    replaceByUser(selected ? from : WordStartBefore(text_, cursor_), to, QString());
  } else if (event->matches(K::DeleteEndOfWord)) {
    replaceByUser(from, selected ? to : WordEndAfter(text_, cursor_), QString());
  } else if (event->key() == Qt::Key_Backspace && !control) {
    // Tested by key code, so Backspace with Shift also deletes. Ctrl is left out, as that
    // combination belongs to the word deletion above where the platform binds it.
    replaceByUser(selected ? from : PreviousBoundary(cursor_), to, QString());
  } else if (event->matches(K::Delete)) {
    replaceByUser(from, selected ? to : NextBoundary(cursor_), QString());
  } else if (IsTyped(event)) {
    // Marked as typing so that Replace() can join it to the run before it for undo.
    ReplaceByUser(from, to, event->text(), ChangeKind::Typing);
  } else {
    return false;
  }
  return true;
}

void LineEditor::keyPressEvent(QKeyEvent* event) {
  if (HandleCaretKey(event) || HandleEditKey(event)) {
    event->accept();
    ShowCaret();
  } else {
    // An ignored key goes on to the parent widget, which lets the window act on keys such as Enter
    // or Escape.
    event->ignore();
  }
}

// Keys the editor takes for itself even where a shortcut is bound to them.
bool LineEditor::IsEditorShortcut(QKeyEvent* event) {
  using K = QKeySequence;
  if (MatchesAny(event, {K::Copy, K::Paste, K::Cut, K::Undo, K::SelectAll, K::MoveToNextWord,
                         K::MoveToPreviousWord, K::SelectNextWord, K::SelectPreviousWord,
                         K::MoveToStartOfLine, K::MoveToEndOfLine, K::SelectStartOfLine,
                         K::SelectEndOfLine, K::Delete, K::DeleteStartOfWord, K::DeleteEndOfWord}))
    return true;
  // Beyond the combinations above, a key with Ctrl, Alt or Meta is left to the window's shortcuts.
  if (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return false;
  switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Backspace:
    case Qt::Key_Left:
    case Qt::Key_Right:
      return true;
    default:
      // Qt numbers its non-character keys from Key_Escape upwards, so a smaller code is a
      // character to type.
      return event->key() < Qt::Key_Escape;
  }
}

bool LineEditor::event(QEvent* event) {
  // Qt asks with this event before it tries its shortcuts; accepting it makes the key arrive as an
  // ordinary key press instead.
  if (event->type() == QEvent::ShortcutOverride &&
      IsEditorShortcut(static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return QWidget::event(event);
}

void LineEditor::StartTripleClickWait(QPoint at) {
  tripleClick_.start(QApplication::doubleClickInterval(), this);
  tripleClickAt_ = at;
}

void LineEditor::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  // Qt delivers the second press as a double click, so a press while the timer runs is the third.
  // It must also land near the second to select the whole line.
  if (tripleClick_.isActive() &&
      (at - tripleClickAt_).manhattanLength() < QApplication::startDragDistance()) {
    selectAll();
    return;
  }
  // Shift keeps the anchor, so the click extends the selection to the point.
  MoveCursor(positionAt(at), event->modifiers() & Qt::ShiftModifier);
}

void LineEditor::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) MoveCursor(positionAt(event->position().toPoint()), true);
}

void LineEditor::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  SelectWordAt(positionAt(event->position().toPoint()));
  StartTripleClickWait(event->position().toPoint());
}

void LineEditor::focusInEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  // Arriving by keyboard selects the whole line, ready to be typed over, unless a selection was
  // kept from before. A mouse click places its own caret instead.
  if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
       reason == Qt::ShortcutFocusReason) &&
      !hasSelectedText())
    selectAll();
  ShowCaret();
  QWidget::focusInEvent(event);
}

// The selection stays when the focus leaves, as the platform's edit keeps it
// (only its highlight is hidden), so a key of the window that edits the line
// afterwards still finds it.
void LineEditor::focusOutEvent(QFocusEvent* event) {
  caret_.Hide();
  update();
  QWidget::focusOutEvent(event);
}

// The caret shows at once after a change and blinks while the editor has
// the focus.
void LineEditor::ShowCaret() {
  // Changes made by the program while the focus is elsewhere must not start a blinking caret here.
  if (!hasFocus()) return;
  caret_.Show(this);
  update();
}

void LineEditor::timerEvent(QTimerEvent* event) {
  if (caret_.Toggle(event)) {
    update(cursorRect());
  } else if (event->timerId() == tripleClick_.timerId()) {
    // A QBasicTimer repeats until stopped, so the wait for a third click is ended at its first
    // timeout.
    tripleClick_.stop();
  }
}

void LineEditor::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    // The stored widths belong to the old font, so the whole shown line is measured again.
    widths_.SetFont(font(), shownText(0, static_cast<int>(text_.size())));
  }
  if (event->type() == QEvent::StyleChange && password_) setPassword(true);
  update();
  QWidget::changeEvent(event);
}

void LineEditor::contextMenuEvent(QContextMenuEvent* event) {
  const bool selected = hasSelectedText();
  const bool editable = !readOnly_;
  EditMenu menu;
  // Undo is offered only if it would change the text. A password can be neither cut nor copied
  // from this menu, though it may be deleted or pasted over.
  menu.undo = {editable && undo_.text != text_, [this] { undo(); }};
  menu.cut = {editable && selected && !password_, [this] { CutToClipboard(); }};
  menu.copy = {selected && !password_, [this] { CopyToClipboard(); }};
  menu.paste = {editable, [this] { PasteFromClipboard(); }};
  menu.del = {editable && selected,
              [this] { replaceByUser(selectionStart(), selectionEnd(), QString()); }};
  menu.selectAll = {!text_.isEmpty(), [this] { selectAll(); }};
  ShowEditMenu(this, event->globalPos(), menu);
}

void LineEditor::inputMethodEvent(QInputMethodEvent* event) {
  if (readOnly_) return event->ignore();
  int from = selectionStart(), to = selectionEnd();
  // The replacement start counts from the caret: with the caret at 5, start -2 and length 2
  // replace 3..5. Otherwise the committed text takes the place of the selection.
  if (event->replacementLength() > 0) {
    from = std::clamp(cursor_ + event->replacementStart(), 0, static_cast<int>(text_.size()));
    to = std::min(from + event->replacementLength(), static_cast<int>(text_.size()));
  }
  // An event that carries only text still being composed has neither a commit nor a replacement,
  // and must leave the selection alone.
  if (!event->commitString().isEmpty() || event->replacementLength() > 0)
    ReplaceByUser(from, to, event->commitString(), ChangeKind::Typing);
  event->accept();
}

QVariant LineEditor::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImEnabled:
      return !readOnly_;
    case Qt::ImCursorRectangle:
      return cursorRect();
    case Qt::ImFont:
      return font();
    case Qt::ImCursorPosition:
      return cursor_;
    case Qt::ImAnchorPosition:
      return anchor_;
    case Qt::ImSurroundingText:
      // The input method gets the positions in a password but not its characters, here and for the
      // selection below.
      return password_ ? QString() : text_;
    case Qt::ImCurrentSelection:
      return password_ ? QString() : selectedText();
    default:
      return QWidget::inputMethodQuery(query);
  }
}

}  // namespace mfc::native
